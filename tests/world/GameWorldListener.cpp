// Resets the game's test world around every test of the game's test
// binary, the plain TEST()s without a fixture included.
#include <gtest/gtest.h>

#include "world/GameTestWorld.h"

namespace {

class GameWorldListener : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { testsupport::ResetGameWorld(); }
    void OnTestEnd(const ::testing::TestInfo&) override { testsupport::ResetGameWorld(); }
};

const bool kRegistered = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new GameWorldListener);
    return true;
}();

}  // namespace
