// The popup motion: grows in with an overshoot and shrinks out in real time,
// then hides what it was asked to hide; a restart stops a close that would
// hide a popup opened again.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/ButtonShortcut.h"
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

// A popup on its way out takes no second press of its close button, by tap
// or by key (which it still swallows, so nothing below gets it); once it is
// closed, opened again part way or its close stopped, its buttons answer again.
TEST_F(PopUpMotionTest, AClosingPopUpsButtonsDoNothingUntilItIsShownAgain) {
    engine::SceneObject* close = world->CreateObject("Close", popUp);
    close->size = {200.0f, 100.0f};
    auto* button = close->AddComponent<engine::Button>();
    close->AddComponent<engine::ButtonShortcut>()->action = engine::InputAction::Back;
    int presses = 0;
    button->AddListener([&] {
        ++presses;
        PopUpMotion::Close(popUp, PopUpMotion::Options{}.WithParent().Restart());
    });
    engine::SceneObject* below = world->CreateObject("Below");
    below->SetSiblingIndex(0);  // drawn under the backdrop
    int belowPresses = 0;
    below->AddComponent<engine::Button>()->AddListener([&] { ++belowPresses; });
    below->AddComponent<engine::ButtonShortcut>()->action = engine::InputAction::Back;

    PopUpMotion::Open(popUp, PopUpMotion::Options{}.WithParent().Restart());
    Seconds(PopUpMotion::kPopUpSeconds + 0.05f);
    EXPECT_TRUE(world->SendAction(engine::InputAction::Back));
    EXPECT_EQ(presses, 1);
    Seconds(0.1f);
    EXPECT_TRUE(world->SendAction(engine::InputAction::Back)) << "the closing popup keeps the key";
    button->Click();
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(belowPresses, 0);

    // Opened again before the close ends: its buttons answer at once.
    PopUpMotion::Open(popUp, PopUpMotion::Options{}.WithParent().Restart());
    button->Click();
    EXPECT_EQ(presses, 2);
    // Closed all the way: hidden, and shown again later, it answers.
    Seconds(PopUpMotion::kPopUpSeconds + 0.05f);
    EXPECT_FALSE(popUp->ActiveSelf());
    popUp->SetActive(true);
    backdrop->SetActive(true);
    button->Click();
    EXPECT_EQ(presses, 3);
    // A close stopped part way (its tween killed, the popup kept) frees them too.
    Seconds(0.1f);
    engine::Tweens::Kill(popUp);
    popUp->localScale = {1.0f, 1.0f};
    button->Click();
    EXPECT_EQ(presses, 4);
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
