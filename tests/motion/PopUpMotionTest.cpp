// The popup motion: grows in with an overshoot and shrinks out in real time,
// then hides what it was asked to hide; a restart stops a close that would
// hide a popup opened again.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "motion/PopUpMotion.h"
#include "world/GameTestWorld.h"

namespace {

class PopUpMotionTest : public testsupport::GameTestWorld {
protected:
    void SetUp() override {
        world = std::make_unique<engine::Engine>();
        backdrop = world->CreateObject("Backdrop");
        popUp = world->CreateObject("PopUp", backdrop);
        backdrop->SetActive(false);
        popUp->SetActive(false);
        // Popups move while play is stopped.
        world->SetTimeScale(0.0f);
    }
    void TearDown() override { world.reset(); }
    void Seconds(float seconds) {
        for (float t = 0.0f; t < seconds - 1e-4f; t += 0.01f) world->Step(0.01f);
    }

    std::unique_ptr<engine::Engine> world;
    engine::SceneObject* backdrop = nullptr;
    engine::SceneObject* popUp = nullptr;
};

TEST_F(PopUpMotionTest, OpenGrowsFromNothingPastFullSizeAndSettlesAtOneInRealTime) {
    int opened = 0;
    PopUpMotion::Open(popUp, PopUpMotion::Options{}.WithParent(), [&] { ++opened; });
    EXPECT_TRUE(backdrop->ActiveSelf());
    EXPECT_TRUE(popUp->ActiveSelf());
    EXPECT_FLOAT_EQ(popUp->localScale.x, 0.0f);

    float largest = 0.0f;
    for (int i = 0; i < 45; ++i) {
        world->Step(0.01f);
        largest = std::max(largest, popUp->localScale.x);
    }
    EXPECT_GT(largest, 1.0f);  // OutBack overshoots before it settles
    EXPECT_EQ(opened, 0);
    Seconds(0.1f);
    EXPECT_FLOAT_EQ(popUp->localScale.x, 1.0f);
    EXPECT_FLOAT_EQ(popUp->localScale.y, 1.0f);
    EXPECT_EQ(opened, 1);
}

TEST_F(PopUpMotionTest, OpenWithoutTheParentLeavesTheBackdropAlone) {
    PopUpMotion::Open(popUp);
    EXPECT_TRUE(popUp->ActiveSelf());
    EXPECT_FALSE(backdrop->ActiveSelf());
}

TEST_F(PopUpMotionTest, CloseShrinksThenHidesThePopUpAndWithTheParentItsBackdrop) {
    PopUpMotion::Open(popUp, PopUpMotion::Options{}.WithParent());
    Seconds(PopUpMotion::kPopUpSeconds + 0.05f);
    int closed = 0;
    PopUpMotion::Close(popUp, PopUpMotion::Options{}.WithParent(), [&] { ++closed; });
    Seconds(PopUpMotion::kPopUpSeconds - 0.05f);
    EXPECT_TRUE(popUp->ActiveSelf());
    EXPECT_EQ(closed, 0);
    Seconds(0.1f);
    EXPECT_FALSE(popUp->ActiveSelf());
    EXPECT_FALSE(backdrop->ActiveSelf());
    EXPECT_FLOAT_EQ(popUp->localScale.x, 0.0f);
    EXPECT_EQ(closed, 1);
}

TEST_F(PopUpMotionTest, CloseWithoutTheParentKeepsTheBackdropAndCanStopAtHalfSize) {
    PopUpMotion::Open(popUp, PopUpMotion::Options{}.WithParent());
    Seconds(PopUpMotion::kPopUpSeconds + 0.05f);
    PopUpMotion::Close(popUp, PopUpMotion::Options{}.ShrinkTo(0.5f));
    Seconds(PopUpMotion::kPopUpSeconds + 0.05f);
    EXPECT_FALSE(popUp->ActiveSelf());
    EXPECT_TRUE(backdrop->ActiveSelf());
    EXPECT_FLOAT_EQ(popUp->localScale.x, 0.5f);
}

TEST_F(PopUpMotionTest, ACloseThatLeavesTheHidingToTheCallerHidesNothing) {
    PopUpMotion::Open(popUp, PopUpMotion::Options{}.WithParent());
    Seconds(PopUpMotion::kPopUpSeconds + 0.05f);
    bool visibleAtTheEnd = false;
    PopUpMotion::Close(popUp, PopUpMotion::Options{}.KeepShown(), [&] { visibleAtTheEnd = popUp->ActiveSelf(); });
    Seconds(PopUpMotion::kPopUpSeconds + 0.05f);
    EXPECT_TRUE(visibleAtTheEnd);
    EXPECT_TRUE(popUp->ActiveSelf());
}

TEST_F(PopUpMotionTest, APanelInsideThePopUpMovesWhileThePopUpIsShownAndHidden) {
    engine::SceneObject* panel = world->CreateObject("Panel", popUp);
    PopUpMotion::Open(popUp, PopUpMotion::Options{}.Panel(panel));
    EXPECT_TRUE(popUp->ActiveSelf());
    EXPECT_FLOAT_EQ(panel->localScale.x, 0.0f);
    Seconds(PopUpMotion::kPopUpSeconds + 0.05f);
    EXPECT_FLOAT_EQ(panel->localScale.x, 1.0f);
    EXPECT_FLOAT_EQ(popUp->localScale.x, 1.0f);  // the popup itself never moved

    PopUpMotion::Close(popUp, PopUpMotion::Options{}.Panel(panel));
    Seconds(PopUpMotion::kPopUpSeconds + 0.05f);
    EXPECT_FALSE(popUp->ActiveSelf());
    EXPECT_TRUE(panel->ActiveSelf());
}

TEST_F(PopUpMotionTest, ReopeningWithRestartStopsTheCloseThatWouldHideIt) {
    PopUpMotion::Open(popUp, PopUpMotion::Options{}.Restart());
    Seconds(PopUpMotion::kPopUpSeconds + 0.05f);
    PopUpMotion::Close(popUp, PopUpMotion::Options{}.Restart());
    Seconds(0.2f);
    PopUpMotion::Open(popUp, PopUpMotion::Options{}.Restart());
    Seconds(PopUpMotion::kPopUpSeconds + 0.05f);
    EXPECT_TRUE(popUp->ActiveSelf());
    EXPECT_FLOAT_EQ(popUp->localScale.x, 1.0f);
}

TEST_F(PopUpMotionTest, NothingHappensForAMissingPopUp) {
    bool ran = false;
    PopUpMotion::Open(nullptr, {}, [&] { ran = true; });
    PopUpMotion::Close(nullptr, {}, [&] { ran = true; });
    Seconds(PopUpMotion::kPopUpSeconds + 0.05f);
    EXPECT_FALSE(ran);
    EXPECT_EQ(engine::Tweens::ActiveCount(), 0u);
}

}  // namespace
