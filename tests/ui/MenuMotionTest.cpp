// The title screens' motions: a pulsing picture, drifting clouds and rising
// steam, each on real or game time as set, and each leaving its object as it
// found it where that matters.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "ui/ShellTestWorld.h"
#include "ui/ImageAnimation.h"
#include "ui/MenuAmbience.h"

namespace {

class MenuMotionTest : public shelltest::ShellTest {};

TEST_F(MenuMotionTest, APulseGrowsByItsFactorAndBackOnRealOrGameTimeAsSet) {
    struct Case {
        const char* what;
        bool realtime;
        float timeScale;
        bool moves;
    };
    const Case cases[] = {
        {"real time, play running", true, 1.0f, true},
        {"real time, play stopped", true, 0.0f, true},
        {"game time, play running", false, 1.0f, true},
        {"game time, play stopped", false, 0.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets a new engine, so neither the object nor the time scale of the case before
        // carries over.
        Restart();
        world->SetTimeScale(c.timeScale);
        engine::SceneObject* play = world->CreateObject("Play");
        // A start other than 1 tells adding from multiplying: 0.5 + 0.1 gives the expected 0.6,
        // while 0.5 * 1.1 would give 0.55.
        play->localScale = {0.5f, 0.5f};
        auto* pulse = play->AddComponent<ImageAnimation>();
        pulse->scaleFactor = 0.1f;
        pulse->animationDuration = 0.5f;
        pulse->realtime = c.realtime;

        // The duration covers one direction only, so growing takes 0.5 s and a whole beat 1 s.
        Seconds(0.5f);
        EXPECT_NEAR(play->localScale.x, c.moves ? 0.6f : 0.5f, 0.01f) << "grown from its own scale";
        Seconds(0.5f);
        EXPECT_NEAR(play->localScale.x, 0.5f, 0.01f) << "and back";
        // Half of the next growth: 0.5 + 0.1 / 2 = 0.55.
        Seconds(0.25f);
        const float halfway = play->localScale.x;
        EXPECT_NEAR(halfway, c.moves ? 0.55f : 0.5f, 0.01f) << "again, for ever";
        world->SetTimeScale(1.0f);
    }
}

TEST_F(MenuMotionTest, AHiddenPulseGoesBackToItsScaleAndStartsAgainWhenShown) {
    engine::SceneObject* play = world->CreateObject("Play");
    auto* pulse = play->AddComponent<ImageAnimation>();
    pulse->scaleFactor = 0.2f;
    pulse->animationDuration = 1.0f;
    pulse->realtime = true;
    Seconds(0.5f);
    // Makes sure the pulse is caught in mid-growth, near 1 + 0.2 / 2 = 1.1; hiding it at scale 1
    // would test nothing.
    ASSERT_GT(play->localScale.x, 1.05f);

    // No frame runs between hiding and the check, so the scale has to be restored by the
    // deactivation itself.
    play->SetActive(false);
    EXPECT_FLOAT_EQ(play->localScale.x, 1.0f) << "never hidden half-grown";
    Seconds(1.0f);
    EXPECT_FLOAT_EQ(play->localScale.x, 1.0f);

    play->SetActive(true);
    // Half a growth from the start gives 1.1 again. A pulse that resumed where it was hidden would
    // have reached 1.2.
    Seconds(0.5f);
    EXPECT_NEAR(play->localScale.x, 1.1f, 0.02f) << "the pulse starts again from its own scale";
}

TEST_F(MenuMotionTest, ACloudDriftsOnRealTimeAndComesBackInAtTheOtherSide) {
    world->SetTimeScale(0.0f);
    engine::SceneObject* cloud = world->CreateObject("Cloud");
    cloud->localPosition = {900.0f, 400.0f};
    auto* drift = cloud->AddComponent<CloudDrift>();
    drift->speed = 60.0f;
    drift->leftEdge = -1000.0f;
    drift->rightEdge = 1000.0f;

    Seconds(1.0f);
    // At speed 60 a frame moves the cloud by 1, so the tolerance of 1.5 allows for one frame more
    // or less.
    EXPECT_NEAR(cloud->localPosition.x, 960.0f, 1.5f) << "moves while play is stopped";
    EXPECT_FLOAT_EQ(cloud->localPosition.y, 400.0f);
    // After 3 s the cloud would be at 900 + 180 = 1080, which is 80 past the right edge. That
    // overshoot is kept: -1000 + 80 = -920, not a jump to the edge itself.
    Seconds(2.0f);
    EXPECT_NEAR(cloud->localPosition.x, -920.0f, 1.5f) << "out on the right, in on the left";
}

TEST_F(MenuMotionTest, SteamRisesSwellsAndFadesThenStartsAgainFromTheBottom) {
    engine::SceneObject* wisp = world->CreateObject("Steam");
    wisp->localPosition = {100.0f, -150.0f};
    auto* image = wisp->AddComponent<engine::Image>();
    auto* puff = wisp->AddComponent<SteamPuff>();
    puff->height = 100.0f;
    puff->duration = 2.0f;
    puff->grow = 2.0f;
    puff->alpha = 0.8f;

    Frames(1);
    EXPECT_NEAR(wisp->localPosition.y, -150.0f, 2.0f);
    EXPECT_LT(image->color.a, 0.1f) << "it comes in faded";
    // Half of the 2 s duration: the height is -150 + 100 / 2 = -100 and the scale is midway
    // between 1 and `grow`, 1.5.
    Seconds(1.0f);
    EXPECT_NEAR(wisp->localPosition.y, -100.0f, 2.0f) << "half way up";
    EXPECT_NEAR(wisp->localScale.x, 1.5f, 0.02f);
    EXPECT_GT(image->color.a, 0.3f);
    EXPECT_LT(image->color.a, 0.8f) << "fading as it rises";
    // Together with the frames before, this makes 118 of the 120 frames in a cycle, just short of
    // the restart.
    Seconds(0.95f);
    EXPECT_LT(image->color.a, 0.05f) << "gone at the top";
    // Six more frames end four frames into the next cycle, at about -150 + 100 * 4 / 120 = -146.7.
    Seconds(0.1f);
    EXPECT_LT(wisp->localPosition.y, -140.0f) << "a new puff at the bottom";
    EXPECT_NEAR(wisp->localScale.x, 1.0f, 0.05f);

    // A puff that starts half way through is half way up at once.
    engine::SceneObject* second = world->CreateObject("Steam2");
    second->localPosition = {100.0f, -150.0f};
    second->AddComponent<engine::Image>();
    auto* late = second->AddComponent<SteamPuff>();
    late->height = 100.0f;
    // The phase is a fraction of the cycle, so 0.5 puts the first frame at -150 + 50 = -100
    // whatever the duration.
    late->phase = 0.5f;
    Frames(1);
    EXPECT_NEAR(second->localPosition.y, -100.0f, 2.0f);
}

}  // namespace
