#pragma once
// Runs a world reset around every test of the binary, the plain TEST()s
// without a fixture included: before the fixture is made and after it is gone.
#include <gtest/gtest.h>

namespace testsupport {

class WorldListener : public ::testing::EmptyTestEventListener {
public:
    explicit WorldListener(void (*reset)()) : reset_(reset) {}
    void OnTestStart(const ::testing::TestInfo&) override { reset_(); }
    void OnTestEnd(const ::testing::TestInfo&) override { reset_(); }

private:
    void (*reset_)();
};

// Registers the listener; call once from a namespace-scope initialiser.
inline bool ResetAroundEveryTest(void (*reset)()) {
    ::testing::UnitTest::GetInstance()->listeners().Append(new WorldListener(reset));
    return true;
}

}  // namespace testsupport
