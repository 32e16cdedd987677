// A panel that pops open with its buttons coming in after it, and closes
// with them; popups moved by the popup motion get the same button motion.
#include <gtest/gtest.h>

#include <vector>

#include "motion/MotionTestWorld.h"
#include "motion/PanelAnimation.h"
#include "motion/PopUpMotion.h"

namespace {

// Opens and closes a panel with two buttons and reads the scales along the way. SetUp puts the
// panel under a backdrop and hides both, so a test can see that opening shows the parent too. The
// panel is moved either by its own OpenPanel and ClosePanel or by PopUpMotion, and in both cases
// the buttons grow once the panel has grown. The tests also cover which clock the motion follows
// and who holds the shared instance.
class PanelAnimationTest : public testsupport::MotionTestWorld {
protected:
    void SetUp() override {
        MotionTestWorld::SetUp();
        backdrop = Make("Backdrop");
        panel = Make("Panel", backdrop);
        ok = Make("Ok", panel);
        close = Make("Close", panel);
        motion = panel->AddComponent<PanelAnimation>();
        motion->buttons = {engine::Ref<engine::SceneObject>(ok), engine::Ref<engine::SceneObject>(close)};
        backdrop->SetActive(false);
        panel->SetActive(false);
    }
    float ButtonScale() const { return ok->localScale.x; }

    engine::SceneObject* backdrop = nullptr;
    engine::SceneObject* panel = nullptr;
    engine::SceneObject* ok = nullptr;
    engine::SceneObject* close = nullptr;
    PanelAnimation* motion = nullptr;
};

TEST_F(PanelAnimationTest, TheFirstCreatedIsTheSharedInstanceUntilItIsDestroyed) {
    EXPECT_EQ(PanelAnimation::instance, motion);
    auto* second = Make("Other")->AddComponent<PanelAnimation>();
    EXPECT_EQ(PanelAnimation::instance, motion);
    // The second panel does not take over: the instance becomes null although that one was never
    // destroyed.
    world->Destroy(&motion->Object());
    world->Step(0.01f);
    EXPECT_EQ(PanelAnimation::instance, nullptr);
    EXPECT_NE(second, nullptr);
}

struct PanelMoment {
    const char* name;
    float at;
    bool panelShown;
    // A floor rather than an exact value: the check accepts anything from here up to 1.2, which
    // lets the panel overshoot 1 as it grows. The button scale is matched to within 1e-4.
    float panelScale;
    float buttonScale;
};

TEST_F(PanelAnimationTest, OpenGrowsThePanelThenItsButtonsAndCloseHidesPanelAndParent) {
    // Starting from 1 makes the 0 read after the first frame proof that the panel shrank its
    // buttons.
    ok->localScale = close->localScale = engine::Vec2{1.0f, 1.0f};
    motion->OpenPanel(panel);
    EXPECT_TRUE(backdrop->ActiveSelf());
    EXPECT_TRUE(panel->ActiveSelf());
    world->Step(0.01f);
    EXPECT_FLOAT_EQ(ButtonScale(), 0.0f);  // shrunk on the panel's first run
    const float grown = motion->animationDelay;
    const float buttons = motion->buttonSeconds;
    const std::vector<PanelMoment> open = {
        {"panel nearly grown, buttons still at 0", grown - 0.03f, true, 0.9f, 0.0f},
        {"buttons grown to 1", grown + buttons + 0.03f, true, 1.0f, 1.0f},
    };
    // Starts at 0.01 because one frame has already been stepped since the panel was opened.
    float elapsed = 0.01f;
    for (const PanelMoment& m : open) {
        SCOPED_TRACE(m.name);
        for (; elapsed < m.at - 1e-4f; elapsed += 0.01f) world->Step(0.01f);
        EXPECT_EQ(panel->ActiveSelf(), m.panelShown);
        EXPECT_GE(panel->localScale.x, m.panelScale - 1e-4f);
        EXPECT_LE(panel->localScale.x, 1.2f);
        EXPECT_NEAR(ButtonScale(), m.buttonScale, 1e-4f);
        EXPECT_NEAR(close->localScale.x, m.buttonScale, 1e-4f);
    }
    motion->ClosePanel(panel);
    // The two waits straddle the end of the closing: 0.05 s before animationDelay the panel is
    // still shown, and 0.05 s after it both panel and backdrop are hidden.
    Seconds(motion->animationDelay - 0.05f);
    EXPECT_TRUE(panel->ActiveSelf());
    Seconds(0.1f);
    EXPECT_FALSE(panel->ActiveSelf());
    EXPECT_FALSE(backdrop->ActiveSelf());
    EXPECT_NEAR(panel->localScale.x, 0.0f, 1e-4f);
    EXPECT_NEAR(ButtonScale(), 0.0f, 1e-4f);
}

TEST_F(PanelAnimationTest, RunsInGameTimeUnlessToldRealTime) {
    world->SetTimeScale(0.0f);
    motion->OpenPanel(panel);
    Seconds(1.0f);
    EXPECT_FLOAT_EQ(panel->localScale.x, 0.0f);  // frozen with play
    motion->realtime = true;
    // The first opening is still stuck at scale 0. Opening again with the flag set starts a run
    // that finishes although the time scale is still 0.
    motion->OpenPanel(panel);
    Seconds(motion->animationDelay + motion->buttonSeconds + 0.05f);
    EXPECT_NEAR(panel->localScale.x, 1.0f, 1e-4f);
    EXPECT_NEAR(ButtonScale(), 1.0f, 1e-4f);
}

TEST_F(PanelAnimationTest, APopUpMovedByThePopUpMotionPopsItsButtonsInAfterItAndOutWithIt) {
    // Popups move in real time while play is stopped.
    world->SetTimeScale(0.0f);
    int opened = 0;
    // The panel's realtime flag is not set here, yet its buttons grow with the time scale at 0, so
    // under the popup motion they follow real time as well.
    PopUpMotion::Open(panel, PopUpMotion::Options{}.WithParent(), [&] { ++opened; });
    Seconds(PopUpMotion::kPopUpSeconds + 0.02f);
    EXPECT_EQ(opened, 1);
    EXPECT_NEAR(panel->localScale.x, 1.0f, 1e-4f);
    EXPECT_LT(ButtonScale(), 0.5f);  // only now starting to grow
    Seconds(motion->buttonSeconds + 0.02f);
    EXPECT_NEAR(ButtonScale(), 1.0f, 1e-4f);
    PopUpMotion::Close(panel, PopUpMotion::Options{}.WithParent());
    Seconds(PopUpMotion::kPopUpSeconds + 0.02f);
    EXPECT_FALSE(panel->ActiveSelf());
    EXPECT_NEAR(ButtonScale(), 0.0f, 1e-4f);
}

}  // namespace
