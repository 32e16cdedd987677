// Resets the engine's test world around every test of the engine's test
// binary, the plain TEST()s without a fixture included.
#include <gtest/gtest.h>

#include "support/EngineTestWorld.h"

namespace {

class EngineWorldListener : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { testsupport::ResetEngineWorld(); }
    void OnTestEnd(const ::testing::TestInfo&) override { testsupport::ResetEngineWorld(); }
};

const bool kRegistered = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new EngineWorldListener);
    return true;
}();

}  // namespace
