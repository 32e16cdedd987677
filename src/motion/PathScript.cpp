/*
 * Turns a list of nodes into evenly stepped curve samples and answers where a follower stands at a
 * given distance. Sample fills the points, their angles and the total length together; PoseAt
 * reads only these, so edited nodes have no effect until Sample runs again. Distances are measured
 * along the straight lines between samples, not on the exact curve.
 */
#include "motion/PathScript.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/platform/Random.h"

namespace {

constexpr float kDegreesToRadians = 3.14159265358979f / 180.0f;

PathPoint Cubic(PathPoint a, PathPoint b, PathPoint c, PathPoint d, float t) {
    const float u = 1.0f - t;
    return a * (u * u * u) + b * (3.0f * u * u * t) + c * (3.0f * u * t * t) + d * (t * t * t);
}

PathPoint Cross(PathPoint a, PathPoint b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
float Dot(PathPoint a, PathPoint b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// `v` turned by `degrees` around the unit `axis` (Rodrigues).
PathPoint Turn(PathPoint v, PathPoint axis, float degrees) {
    const float r = degrees * kDegreesToRadians;
    const float c = std::cos(r);
    const float s = std::sin(r);
    // For example, up (0, 1, 0) turned by 90 degrees around (0, 0, 1) becomes (-1, 0, 0).
    return v * c + Cross(axis, v) * s + axis * (Dot(axis, v) * (1.0f - c));
}

}  // namespace

float PathPoint::Length() const { return std::sqrt(x * x + y * y + z * z); }

PathPoint PathPoint::Normalized() const {
    const float length = Length();
    // A zero vector stays zero instead of dividing by zero; PoseAt relies on this to spot a
    // missing direction.
    return length > 0.0f ? *this * (1.0f / length) : PathPoint{};
}

Node Node::At(PathPoint position) {
    Node node;
    node.position = position;
    // Handles are positions in path space, not offsets, so moving a node means moving its handles
    // too.
    node.leftHandle = position + PathPoint{-1.0f, 0.0f, 0.0f};
    node.rightHandle = position + PathPoint{1.0f, 0.0f, 0.0f};
    return node;
}

void PathScript::Sample() {
    samples_.clear();
    angles_.clear();
    pathDistance_ = 0.0f;
    const size_t n = nodes.size();
    if (n == 0) return;
    // Three nodes give 2 segments and 40 samples when open, 3 segments and 60 samples when closed.
    const size_t segments = closeLoop ? n : n - 1;
    for (size_t s = 0; s < segments; ++s) {
        const Node& a = nodes[s];
        const Node& b = nodes[(s + 1) % n];
        for (int i = 0; i < kSamplesPerSegment; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(kSamplesPerSegment);
            samples_.push_back(Cubic(a.position, a.rightHandle, b.leftHandle, b.position, t));
            // One angle goes in for each sample, since PoseAt uses the same index for both lists.
            angles_.push_back(a.orientation + (b.orientation - a.orientation) * t);
        }
    }
    if (samples_.empty()) {
        // A single node is a path of one point.
        samples_.push_back(nodes.front().position);
        angles_.push_back(nodes.front().orientation);
    }
    for (size_t i = 1; i < samples_.size(); ++i) pathDistance_ += (samples_[i] - samples_[i - 1]).Length();
}

void PathScript::AddNode() {
    const PathPoint last = nodes.empty() ? PathPoint{} : nodes.back().position;
    const PathPoint at{last.x + engine::Random::Range(-kAddSpread, kAddSpread), last.y,
                       last.z + engine::Random::Range(-kAddSpread, kAddSpread)};
    nodes.push_back(Node::At(at));
    Sample();
}

PathPose PathScript::PoseAt(float distance) const {
    PathPose pose;
    if (samples_.empty()) return pose;
    const engine::Vec2 origin = Object().WorldPosition();
    const PathPoint world{origin.x, origin.y, 0.0f};
    const size_t count = samples_.size();
    // A zero length must stop here, as fmod by zero below would give no usable number.
    if (count == 1 || pathDistance_ <= 0.0f) {
        pose.position = samples_.front() + world;
        pose.up = PathPoint{0.0f, 1.0f, 0.0f};
        return pose;
    }
    // The very end of the path stays the end; anything beyond wraps.
    float left = distance;
    if (left < 0.0f || left > pathDistance_) {
        // fmod keeps the sign of its first argument. On a path of length 10, 23 becomes 3, and -3
        // stays -3 until the next line makes it 7.
        left = std::fmod(left, pathDistance_);
        if (left < 0.0f) left += pathDistance_;
    }
    size_t index = 0;
    float fraction = 0.0f;
    for (; index + 1 < count; ++index) {
        const float step = (samples_[index + 1] - samples_[index]).Length();
        if (left <= step) {
            // Two samples at the same point give a zero step, which must not be divided by.
            fraction = step > 0.0f ? left / step : 0.0f;
            break;
        }
        left -= step;
    }
    // Rounding in the subtractions can leave a small rest after the last step; the pose is then
    // the last sample. At least two samples exist here, so count - 2 is valid.
    if (index + 1 >= count) {
        index = count - 2;
        fraction = 1.0f;
    }
    const PathPoint here = samples_[index];
    const PathPoint next = samples_[index + 1];
    pose.position = here + (next - here) * fraction + world;
    pose.forward = (next - here).Normalized();
    const PathPoint previous = index > 0 ? samples_[index - 1] : here;
    PathPoint axis = (here - previous).Normalized();
    // The first sample has no previous one, so its up turns around the forward direction instead.
    if (axis.Length() == 0.0f) axis = pose.forward;
    pose.up = Turn(PathPoint{0.0f, 1.0f, 0.0f}, axis, angles_[index]);
    return pose;
}
