// A designer's path sampled 20 times a segment: the sample count, the closed
// loop's extra segment, the length, and the pose at distances with wrap.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "motion/MotionTestWorld.h"
#include "motion/PathScript.h"

namespace {

class PathScriptTest : public testsupport::MotionTestWorld {
protected:
    // A straight path from (0,0,0) to (10,0,0) whose handles sit at thirds,
    // so a sample at t lies exactly at x = 10 t (and back on the way home).
    PathScript* Straight(bool loop) {
        engine::SceneObject* holder = Make("Path");
        holder->localPosition = engine::Vec2{100.0f, 50.0f};
        auto* path = holder->AddComponent<PathScript>();
        Node a = Node::At(PathPoint{0.0f, 0.0f, 0.0f});
        Node b = Node::At(PathPoint{10.0f, 0.0f, 0.0f});
        a.rightHandle = PathPoint{10.0f / 3.0f, 0.0f, 0.0f};
        a.leftHandle = PathPoint{10.0f / 3.0f, 0.0f, 0.0f};
        b.leftHandle = PathPoint{20.0f / 3.0f, 0.0f, 0.0f};
        b.rightHandle = PathPoint{20.0f / 3.0f, 0.0f, 0.0f};
        path->nodes = {a, b};
        path->closeLoop = loop;
        path->Sample();
        return path;
    }
};

TEST_F(PathScriptTest, ANewNodesHandlesAreOneUnitEitherSide) {
    const Node n = Node::At(PathPoint{2.0f, 3.0f, 4.0f});
    EXPECT_FLOAT_EQ(n.leftHandle.x, 1.0f);
    EXPECT_FLOAT_EQ(n.rightHandle.x, 3.0f);
    EXPECT_FLOAT_EQ(n.leftHandle.z, 4.0f);
}

TEST_F(PathScriptTest, SampleCountAndLengthOpenAndClosed) {
    struct Case {
        const char* name;
        bool loop;
        size_t samples;
        float distance;
    };
    const std::vector<Case> cases = {
        // 0 .. 9.5 in steps of 0.5; the end point belongs to no segment.
        {"open: one segment", false, 20, 9.5f},
        // Out to 9.5, on to 10 (the return's first sample) and back to 0.5.
        {"closed: the way home is a second segment", true, 40, 19.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PathScript* path = Straight(c.loop);
        EXPECT_EQ(path->Samples().size(), c.samples);
        EXPECT_NEAR(path->PathDistance(), c.distance, 1e-3f);
        EXPECT_NEAR(path->Samples()[1].x, 0.5f, 1e-4f);
    }
}

TEST_F(PathScriptTest, PositionsAtDistancesWrapAroundThePathInWorldSpace) {
    PathScript* path = Straight(false);  // 9.5 long, placed at (100, 50)
    struct Case {
        const char* name;
        float distance;
        float x;
    };
    const std::vector<Case> cases = {
        {"start", 0.0f, 0.0f},
        {"between two samples", 4.75f, 4.75f},
        {"the end", 9.5f, 9.5f},
        {"past the end wraps to the start", 11.5f, 2.0f},
        {"negative counts back from the end", -1.0f, 8.5f},
        {"many laps", 9.5f * 3.0f + 1.25f, 1.25f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PathPose pose = path->PoseAt(c.distance);
        EXPECT_NEAR(pose.position.x, 100.0f + c.x, 1e-3f);
        EXPECT_NEAR(pose.position.y, 50.0f, 1e-4f);
        EXPECT_NEAR(pose.forward.x, 1.0f, 1e-4f);  // looks along the path
    }
}

TEST_F(PathScriptTest, TheUpVectorTurnsWithTheNodesOrientation) {
    PathScript* path = Straight(false);
    path->nodes[0].orientation = 90.0f;
    path->nodes[1].orientation = 90.0f;
    path->Sample();
    const PathPose pose = path->PoseAt(5.0f);
    // Up (0,1,0) turned a quarter around +x is (0,0,1).
    EXPECT_NEAR(pose.up.y, 0.0f, 1e-4f);
    EXPECT_NEAR(pose.up.z, 1.0f, 1e-4f);
    path->nodes[0].orientation = path->nodes[1].orientation = 0.0f;
    path->Sample();
    EXPECT_NEAR(path->PoseAt(5.0f).up.y, 1.0f, 1e-4f);
}

TEST_F(PathScriptTest, AddNodeLandsWithinThreeUnitsOfTheLastInXAndZ) {
    PathScript* path = Straight(false);
    for (int i = 0; i < 20; ++i) {
        const PathPoint last = path->nodes.back().position;
        path->AddNode();
        const PathPoint added = path->nodes.back().position;
        EXPECT_LE(std::fabs(added.x - last.x), PathScript::kAddSpread);
        EXPECT_LE(std::fabs(added.z - last.z), PathScript::kAddSpread);
        EXPECT_FLOAT_EQ(added.y, last.y);
    }
    EXPECT_EQ(path->Samples().size(), 21u * PathScript::kSamplesPerSegment);
}

}  // namespace
