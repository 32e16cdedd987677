#pragma once
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// A 2D curve made of cubic Bezier segments joined end to end. The control
// points are stored flat: p0, c0, c1, p1, c2, c3, p2, ... (each segment
// shares its first point with the end of the previous one). t runs from 0 at
// the first point to 1 at the last, split evenly between the segments.
class BezierSpline {
public:
    BezierSpline() = default;
    // One cubic segment.
    BezierSpline(Vec2 start, Vec2 control1, Vec2 control2, Vec2 end);

    // One quadratic segment (raised to the same cubic).
    static BezierSpline Quadratic(Vec2 start, Vec2 control, Vec2 end);
    // A curve from `start` to `end` that bows sideways by `bend` times the
    // distance between them (positive: to the left of the direction of travel).
    static BezierSpline Arc(Vec2 start, Vec2 end, float bend);

    // Adds a segment from the current last point.
    void AddSegment(Vec2 control1, Vec2 control2, Vec2 end);

    int SegmentCount() const;
    bool Empty() const { return points_.empty(); }
    const std::vector<Vec2>& ControlPoints() const { return points_; }

    // The first and last points; moving one drags its neighbouring control
    // point along so the curve keeps its shape (the flying icons re-aim their
    // curve at the moment they start).
    void SetStart(Vec2 start);
    void SetEnd(Vec2 end);
    Vec2 Start() const;
    Vec2 End() const;

    // t is clamped into [0, 1]. An empty curve is the origin; a single point
    // stays that point.
    Vec2 Point(float t) const;
    // Direction of travel at t (not normalised).
    Vec2 Tangent(float t) const;
    // Sum of `samples` chords, a close estimate of the curve's length.
    float ApproximateLength(int samples = 64) const;

private:
    std::vector<Vec2> points_;
};

}  // namespace engine
