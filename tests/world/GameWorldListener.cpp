// The game's test world is reset around every test of the game's test binary.
#include "support/WorldListener.h"
#include "world/GameTestWorld.h"

namespace {
const bool kRegistered = testsupport::ResetAroundEveryTest(&testsupport::ResetGameWorld);
}  // namespace
