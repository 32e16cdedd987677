/*
 * Builds and evaluates a chain of cubic curves over one flat point array. Quadratic and arc shapes
 * are converted to cubics on construction, so evaluation needs a single formula. Point and Tangent
 * map the global t to a segment and a local parameter; the length estimate just walks Point. The
 * array holds nothing, a lone point, or 3n + 1 points, and the indexing relies on that.
 */
#include "engine/platform/BezierSpline.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

Vec2 Cubic(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float t) {
    float u = 1.0f - t;
    return p0 * (u * u * u) + p1 * (3.0f * u * u * t) + p2 * (3.0f * u * t * t) + p3 * (t * t * t);
}

Vec2 CubicDerivative(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float t) {
    float u = 1.0f - t;
    return (p1 - p0) * (3.0f * u * u) + (p2 - p1) * (6.0f * u * t) + (p3 - p2) * (3.0f * t * t);
}

}  // namespace

BezierSpline::BezierSpline(Vec2 start, Vec2 control1, Vec2 control2, Vec2 end)
    : points_{start, control1, control2, end} {}

BezierSpline BezierSpline::Quadratic(Vec2 start, Vec2 control, Vec2 end) {
    return BezierSpline(start, start + (control - start) * (2.0f / 3.0f),
                        end + (control - end) * (2.0f / 3.0f), end);
}

// The control point sits beside the midpoint: (0,0) to (10,0) with bend 0.5 gives control (5,5),
// and the curve's middle passes through (5,2.5).
BezierSpline BezierSpline::Arc(Vec2 start, Vec2 end, float bend) {
    Vec2 along = end - start;
    Vec2 left{-along.y, along.x};
    return Quadratic(start, Vec2::Lerp(start, end, 0.5f) + left * bend, end);
}

void BezierSpline::AddSegment(Vec2 control1, Vec2 control2, Vec2 end) {
    // The first segment of an empty spline starts at the origin unless SetStart placed a point
    // before.
    if (points_.empty()) points_.push_back(Vec2{});
    points_.push_back(control1);
    points_.push_back(control2);
    points_.push_back(end);
}

int BezierSpline::SegmentCount() const {
    return points_.size() < 4 ? 0 : static_cast<int>((points_.size() - 1) / 3);
}

void BezierSpline::SetStart(Vec2 start) {
    if (points_.empty()) {
        points_.push_back(start);
        return;
    }
    Vec2 delta = start - points_[0];
    points_[0] = start;
    if (points_.size() > 1) points_[1] += delta;
}

void BezierSpline::SetEnd(Vec2 end) {
    if (points_.empty()) {
        points_.push_back(end);
        return;
    }
    // Index of the last point: 6 for two segments, 0 for a lone point, which has no control point
    // to drag.
    std::size_t last = static_cast<std::size_t>(SegmentCount()) * 3;
    Vec2 delta = end - points_[last];
    points_[last] = end;
    if (last > 0) points_[last - 1] += delta;
}

Vec2 BezierSpline::Start() const { return points_.empty() ? Vec2{} : points_.front(); }

Vec2 BezierSpline::End() const {
    return points_.empty() ? Vec2{} : points_[static_cast<std::size_t>(SegmentCount()) * 3];
}

Vec2 BezierSpline::Point(float t) const {
    int segments = SegmentCount();
    if (segments == 0) return Start();
    // NaN would pass through clamp, and converting it to int below is undefined.
    t = std::isnan(t) ? 0.0f : std::clamp(t, 0.0f, 1.0f);
    float scaled = t * static_cast<float>(segments);
    // With three segments, t = 0.5 scales to 1.5: segment 1, local 0.5. At t = 1 the cap keeps
    // segment 2 with local 1.
    int index = std::min(static_cast<int>(scaled), segments - 1);
    float local = scaled - static_cast<float>(index);
    const Vec2* p = &points_[static_cast<std::size_t>(index) * 3];
    return Cubic(p[0], p[1], p[2], p[3], local);
}

Vec2 BezierSpline::Tangent(float t) const {
    int segments = SegmentCount();
    if (segments == 0) return Vec2{};
    t = std::isnan(t) ? 0.0f : std::clamp(t, 0.0f, 1.0f);
    float scaled = t * static_cast<float>(segments);
    int index = std::min(static_cast<int>(scaled), segments - 1);
    float local = scaled - static_cast<float>(index);
    const Vec2* p = &points_[static_cast<std::size_t>(index) * 3];
    // This is the derivative by the local parameter, so its length leaves out the segment count.
    return CubicDerivative(p[0], p[1], p[2], p[3], local);
}

float BezierSpline::ApproximateLength(int samples) const {
    samples = std::max(1, samples);
    float length = 0.0f;
    Vec2 previous = Point(0.0f);
    for (int i = 1; i <= samples; ++i) {
        Vec2 next = Point(static_cast<float>(i) / static_cast<float>(samples));
        length += (next - previous).Length();
        previous = next;
    }
    return length;
}

}  // namespace engine
