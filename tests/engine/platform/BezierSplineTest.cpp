/*
 * Checks spline evaluation against points worked out by hand from the Bernstein weights, which for
 * a cubic are 1, 3, 3 and 1 eighths at the middle. Curves are built from points, by Quadratic and
 * Arc, or grown with AddSegment, then read back through Point and Tangent.
 */
#include "engine/platform/BezierSpline.h"

#include <gtest/gtest.h>

#include <cmath>

using engine::BezierSpline;
using engine::Vec2;

namespace {
void ExpectNear(Vec2 actual, Vec2 expected, const char* what = "") {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}
}  // namespace

TEST(BezierSplineTest, CubicRunsFromStartToEnd) {
    BezierSpline curve({0, 0}, {0, 100}, {100, 100}, {100, 0});
    ExpectNear(curve.Point(0), {0, 0});
    ExpectNear(curve.Point(1), {100, 0});
    ExpectNear(curve.Point(0.5f), {50, 75});  // (0 + 3*0 + 3*100 + 100)/8, (0 + 300 + 300 + 0)/8
    // A parameter outside 0 to 1 is clamped to the nearer end, and NaN counts as 0.
    ExpectNear(curve.Point(-3), {0, 0});
    ExpectNear(curve.Point(7), {100, 0});
    ExpectNear(curve.Point(std::nanf("")), {0, 0});
    EXPECT_EQ(curve.SegmentCount(), 1);
}

TEST(BezierSplineTest, QuadraticAndStraightCurves) {
    BezierSpline quad = BezierSpline::Quadratic({0, 0}, {50, 100}, {100, 0});
    ExpectNear(quad.Point(0.5f), {50, 50});  // 0.25 p0 + 0.5 c + 0.25 p2
    // The weights at a quarter are 0.5625, 0.375 and 0.0625, so y = 0.375*100 = 37.5.
    ExpectNear(quad.Point(0.25f), {25, 37.5f});

    BezierSpline line({0, 0}, {10, 0}, {20, 0}, {30, 0});
    for (float t : {0.1f, 0.33f, 0.8f}) ExpectNear(line.Point(t), {30 * t, 0});
    EXPECT_NEAR(line.ApproximateLength(), 30.0f, 1e-3f);
    // The tangent is the raw derivative, not a unit vector: points 10 apart give 3*10 = 30.
    ExpectNear(line.Tangent(0.5f), {30, 0});
}

TEST(BezierSplineTest, SegmentsShareTheWholeRangeEvenly) {
    BezierSpline curve({0, 0}, {0, 0}, {10, 0}, {10, 0});
    // The new segment starts at the old end, so two controls and an end are enough. t = 0.75 is
    // then the middle of the second segment: y = (0 + 0 + 3*10 + 10)/8 = 5.
    curve.AddSegment({10, 0}, {10, 10}, {10, 10});
    EXPECT_EQ(curve.SegmentCount(), 2);
    ExpectNear(curve.Point(0.5f), {10, 0}, "the joint");
    ExpectNear(curve.Point(1.0f), {10, 10});
    ExpectNear(curve.Point(0.75f), {10, 5});
    EXPECT_LT(curve.Point(0.25f).x, 10.0f);
    EXPECT_EQ(curve.End(), Vec2(10, 10));
}

TEST(BezierSplineTest, MovingTheEndsKeepsTheShape) {
    BezierSpline curve({0, 0}, {0, 50}, {100, 50}, {100, 0});
    // The bulge is how far the middle lies off the chord, here (0, 37.5). Both ends move by (-200,
    // 300), so it stays the same if the controls move along.
    Vec2 bulgeBefore = curve.Point(0.5f) - Vec2::Lerp(curve.Start(), curve.End(), 0.5f);
    curve.SetStart({-200, 300});
    curve.SetEnd({-100, 300});
    EXPECT_EQ(curve.Start(), Vec2(-200, 300));
    EXPECT_EQ(curve.End(), Vec2(-100, 300));
    Vec2 bulgeAfter = curve.Point(0.5f) - Vec2::Lerp(curve.Start(), curve.End(), 0.5f);
    ExpectNear(bulgeAfter, bulgeBefore);
}

TEST(BezierSplineTest, ArcBowsToTheLeftOfTravel) {
    BezierSpline up = BezierSpline::Arc({0, 0}, {100, 0}, 0.5f);
    EXPECT_GT(up.Point(0.5f).y, 10.0f);
    BezierSpline down = BezierSpline::Arc({0, 0}, {100, 0}, -0.5f);
    EXPECT_LT(down.Point(0.5f).y, -10.0f);
    ExpectNear(BezierSpline::Arc({0, 0}, {100, 0}, 0).Point(0.5f), {50, 0});
}

TEST(BezierSplineTest, EmptyAndSinglePointCurvesAreSafe) {
    BezierSpline empty;
    EXPECT_TRUE(empty.Empty());
    ExpectNear(empty.Point(0.5f), {0, 0});
    ExpectNear(empty.Tangent(0.5f), {0, 0});
    EXPECT_EQ(empty.ApproximateLength(), 0.0f);
    BezierSpline single;
    single.SetStart({5, 6});
    ExpectNear(single.Point(0.7f), {5, 6});
    single.SetEnd({8, 9});  // with one point start and end are the same point
    ExpectNear(single.Point(0.0f), {8, 9});
}
