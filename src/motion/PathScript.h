#pragma once
#include <vector>

#include "engine/core/Component.h"

// A point or direction of a designer's path, in the path's own space (x
// sideways, y up, z into the scene).
struct PathPoint {
    float x = 0.0f, y = 0.0f, z = 0.0f;
    PathPoint operator+(PathPoint o) const { return {x + o.x, y + o.y, z + o.z}; }
    PathPoint operator-(PathPoint o) const { return {x - o.x, y - o.y, z - o.z}; }
    PathPoint operator*(float s) const { return {x * s, y * s, z * s}; }
    float Length() const;
    PathPoint Normalized() const;
};

// One node of a path: its position, the handles that shape the curve to its
// left and right, and the angle (degrees) the path's up turns by around the
// direction of travel. A new node's handles sit one unit left and right of it.
struct Node {
    enum class TangentType { Aligned, Free };

    PathPoint position;
    PathPoint leftHandle{-1.0f, 0.0f, 0.0f};
    PathPoint rightHandle{1.0f, 0.0f, 0.0f};
    float orientation = 0.0f;
    TangentType tangentType = TangentType::Aligned;

    static Node At(PathPoint position);
};

// Where the path puts a follower: a position (world space) and a rotation
// given as the direction it looks along and its up.
struct PathPose {
    PathPoint position;
    PathPoint forward;
    PathPoint up;
};

// A path of nodes: each pair of neighbours is a cubic Bezier segment
// (position, right handle of the first, left handle of the second, position),
// sampled at t = 0, 1/kSamplesPerSegment, ... (kSamplesPerSegment samples,
// the end left to the next segment); the node orientations are interpolated
// over the same samples. With `closeLoop` a last segment joins the last node
// to the first. PathDistance is the sum of the distances between consecutive
// samples. The path's world space is the object's world position (x, y).
//
// Hooks: OnCreated samples the path; Sample() again after editing nodes.
class PathScript : public engine::Component {
    ENGINE_COMPONENT(PathScript)
public:
    static constexpr int kSamplesPerSegment = 20;
    // AddNode places a node at a random point within this distance of the
    // last node in x and z.
    static constexpr float kAddSpread = 3.0f;

    std::vector<Node> nodes;
    bool closeLoop = false;

    void OnCreated() override { Sample(); }
    void Sample();
    void AddNode();

    const std::vector<PathPoint>& Samples() const { return samples_; }
    float PathDistance() const { return pathDistance_; }
    // The follower's pose `distance` along the path (wrapped into
    // 0 .. PathDistance, so a negative distance counts back from the end).
    PathPose PoseAt(float distance) const;
    PathPoint PositionAt(float distance) const { return PoseAt(distance).position; }

private:
    std::vector<PathPoint> samples_;
    std::vector<float> angles_;
    float pathDistance_ = 0.0f;
};
