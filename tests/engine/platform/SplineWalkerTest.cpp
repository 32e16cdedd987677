/*
 * Drives a walker along a straight 300-unit spline by stepping the engine frame by frame, then
 * checks where its object stands and how often the completion callback has fired. The fixture
 * gives each test a fresh object, walker and counter. A test starts a walk, advances some frames
 * at 60 to the second, and reads the position, the progress or the counter.
 */
#include "engine/platform/SplineWalker.h"

#include <gtest/gtest.h>

#include "../core/EngineFixture.h"
#include "engine/core/Engine.h"

using namespace engine;

namespace {
class SplineWalkerTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        icon = world->CreateObject("icon");
        walker = icon->AddComponent<SplineWalker>();
        // Control points spaced at equal thirds reduce the cubic to x = 300t, so half the travel
        // time must give x = 150.
        walker->spline = BezierSpline({0, 0}, {100, 0}, {200, 0}, {300, 0});  // straight, even speed
        walker->onCompleted = [this] { ++completions; };
    }
    SceneObject* icon = nullptr;
    SplineWalker* walker = nullptr;
    int completions = 0;
};
}  // namespace

TEST_F(SplineWalkerTest, TravelsTheCurveInTheTravelTimeAndStops) {
    walker->Walk(1.0f);
    EXPECT_EQ(icon->WorldPosition(), Vec2(0, 0));
    Frames(30);  // half a second
    EXPECT_NEAR(icon->WorldPosition().x, 150.0f, 1.0f);
    EXPECT_NEAR(walker->Progress(), 0.5f, 0.01f);
    EXPECT_EQ(completions, 0);
    // 61 frames in all, one more than the second needs, so rounding in the summed frame times
    // cannot leave the walk just short.
    Frames(31);
    EXPECT_FALSE(walker->IsWalking());
    EXPECT_EQ(icon->WorldPosition(), Vec2(300, 0));
    EXPECT_EQ(completions, 1);
    Frames(60);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(icon->WorldPosition(), Vec2(300, 0));
}

TEST_F(SplineWalkerTest, ScaledTimeFreezesUnlessRealtime) {
    struct Case {
        bool realtime;
        bool expectArrived;
    };
    for (Case c : {Case{false, false}, Case{true, true}}) {
        completions = 0;
        walker->useRealtime = c.realtime;
        walker->Walk(0.5f);
        // A 0.5 s walk needs 30 frames, so after 60 only a walker that follows the scaled time can
        // still be short of the end.
        world->SetTimeScale(0.0f);
        Frames(60);
        EXPECT_EQ(completions == 1, c.expectArrived) << c.realtime;
        EXPECT_EQ(icon->WorldPosition() == Vec2(300, 0), c.expectArrived) << c.realtime;
        world->SetTimeScale(1.0f);
    }
}

TEST_F(SplineWalkerTest, StopSkipsTheCallbackAndWalkRestarts) {
    walker->Walk(1.0f);
    Frames(30);
    walker->Stop();
    Vec2 stoppedAt = icon->WorldPosition();
    Frames(60);
    EXPECT_EQ(icon->WorldPosition(), stoppedAt);
    EXPECT_EQ(completions, 0);
    walker->Walk(0.0f);  // zero time: at the end on the next frame
    EXPECT_EQ(icon->WorldPosition(), Vec2(0, 0));
    Frame();
    EXPECT_EQ(icon->WorldPosition(), Vec2(300, 0));
    EXPECT_EQ(completions, 1);
}

TEST_F(SplineWalkerTest, DisabledWalkerPausesAndGoesOn) {
    walker->Walk(1.0f);
    Frames(30);
    walker->SetEnabled(false);
    Frames(120);
    EXPECT_TRUE(walker->IsWalking());
    walker->SetEnabled(true);
    // 30 + 20 = 50 walking frames, short of the 60 needed. The 120 disabled ones must not count,
    // and the next 12 bring the total to 62.
    Frames(20);
    EXPECT_EQ(completions, 0);
    Frames(12);
    EXPECT_EQ(completions, 1);
}

TEST_F(SplineWalkerTest, CallbackMayChainAnotherWalkOrDestroyTheObject) {
    int legs = 0;
    walker->onCompleted = [this, &legs] {
        if (++legs == 1) {
            walker->spline = BezierSpline({300, 0}, {300, 100}, {300, 200}, {300, 300});
            walker->Walk(0.25f);
        } else {
            // The walker is still inside its own callback here, so finishing a walk has to cope
            // with its object being destroyed.
            world->Destroy(icon);
        }
    };
    walker->Walk(0.25f);
    // Two legs of 0.25 s take about 15 frames each, so 40 leave room for both.
    Frames(40);
    EXPECT_EQ(legs, 2);
    EXPECT_EQ(world->Find("icon"), nullptr);
}

TEST_F(SplineWalkerTest, ACopyWalksOnItsOwn) {
    walker->Walk(1.0f);
    Frames(30);
    SceneObject* copy = world->Instantiate(icon);
    auto* copied = copy->GetComponent<SplineWalker>();
    ASSERT_NE(copied, nullptr);
    EXPECT_TRUE(copied->IsWalking());
    walker->Stop();
    Frames(40);
    EXPECT_FALSE(copied->IsWalking());
    EXPECT_EQ(copy->WorldPosition(), Vec2(300, 0));
    EXPECT_EQ(completions, 1);  // the copy carried the callback
    EXPECT_NEAR(icon->WorldPosition().x, 150.0f, 1.0f);
}
