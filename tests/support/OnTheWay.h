#pragma once
#include <cmath>

#include <gtest/gtest.h>

#include "engine/core/Math.h"

namespace testsupport {

// A flying picture part way between `from` and `to`: well clear of both
// ends and, on a curve, at least `bow` off the straight line between them.
inline ::testing::AssertionResult OnACurveBetween(engine::Vec2 from, engine::Vec2 to, engine::Vec2 at, float clear,
                                                  float bow) {
    const engine::Vec2 line = to - from;
    const float offLine = std::fabs(line.x * (at.y - from.y) - line.y * (at.x - from.x)) / line.Length();
    if ((at - from).Length() <= clear) return ::testing::AssertionFailure() << "still at its start";
    if ((to - at).Length() <= clear) return ::testing::AssertionFailure() << "already at its end";
    if (offLine <= bow) return ::testing::AssertionFailure() << "on the straight line (" << offLine << " off it)";
    return ::testing::AssertionSuccess();
}

}  // namespace testsupport
