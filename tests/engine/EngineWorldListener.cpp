// The engine's test world is reset around every test of the engine's test binary.
#include "support/EngineTestWorld.h"
#include "support/WorldListener.h"

namespace {
const bool kRegistered = testsupport::ResetAroundEveryTest(&testsupport::ResetEngineWorld);
}  // namespace
