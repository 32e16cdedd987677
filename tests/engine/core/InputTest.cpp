/*
 * Lays out buttons, blockers and scroll views around the origin, sends taps or separate pointer
 * events through the engine, and counts the clicks that arrive. MakeButton gives a target an Image
 * that takes raycasts and a Button whose listener raises the test's counter. Later siblings and
 * children lie above what came before, so the order of creation decides what covers what.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputBlocker.h"
#include "engine/ui/ScrollView.h"

using namespace engine;

namespace {
class InputTest : public enginetest::EngineTest {
protected:
    // The position is the centre, relative to the parent. The listener keeps the counter's
    // address, so the counter must outlive any click on the button.
    Button* MakeButton(const std::string& name, Vec2 pos, Vec2 size, int* counter, SceneObject* parent = nullptr) {
        auto* o = world->CreateObject(name, parent);
        o->localPosition = pos;
        o->size = size;
        o->AddComponent<Image>()->raycastTarget = true;
        auto* b = o->AddComponent<Button>();
        b->AddListener([counter] { ++*counter; });
        return b;
    }
};
}  // namespace

TEST_F(InputTest, TapGoesToTheTopmostTargetOnly) {
    int below = 0, above = 0;
    MakeButton("below", {0, 0}, {200, 200}, &below);
    MakeButton("above", {50, 0}, {200, 200}, &above);
    // "below" spans x from -100 to 100 and "above" from -50 to 150, so 60 lies in both and -90 in
    // the first alone.
    world->TapAt({60, 0});   // both overlap here; "above" is drawn later
    world->TapAt({-90, 0});  // only "below"
    EXPECT_EQ(above, 1);
    EXPECT_EQ(below, 1);
}

TEST_F(InputTest, InputBlockerSwallowsTapsBelowIt) {
    int taps = 0;
    MakeButton("play", {0, 0}, {200, 100}, &taps);
    auto* backdrop = world->CreateObject("backdrop");
    backdrop->size = {1920, 1080};
    // Created after the button and larger than it, so it is hit first. It takes the tap without
    // having a listener.
    backdrop->AddComponent<InputBlocker>();
    world->TapAt({0, 0});
    EXPECT_EQ(taps, 0);
    backdrop->SetActive(false);
    world->TapAt({0, 0});
    EXPECT_EQ(taps, 1);
}

TEST_F(InputTest, ButtonAbovePopupBackdropStillWorks) {
    int popupTaps = 0, hidden = 0;
    MakeButton("hud", {0, 0}, {100, 100}, &hidden);
    auto* popup = world->CreateObject("popup");
    popup->size = {1920, 1080};
    popup->AddComponent<InputBlocker>();
    // As a child of the popup this button lies above the blocker, while "hud" at the same spot
    // lies below it.
    MakeButton("close", {0, 0}, {100, 100}, &popupTaps, popup);
    world->TapAt({0, 0});
    EXPECT_EQ(popupTaps, 1);
    EXPECT_EQ(hidden, 0);
}

TEST_F(InputTest, TapOnAChildWithoutHandlerReachesTheParentHandler) {
    int taps = 0;
    Button* b = MakeButton("plate", {0, 0}, {100, 100}, &taps);
    auto* topping = world->CreateObject("topping", b->Owner());
    topping->size = {40, 40};
    // The topping is the topmost hit but has no Button, so the tap has to climb to the plate.
    topping->AddComponent<Image>()->raycastTarget = true;
    world->TapAt({0, 0});
    EXPECT_EQ(taps, 1);
}

TEST_F(InputTest, PressAndReleaseOnDifferentTargetsIsNoTap) {
    int a = 0, b = 0;
    MakeButton("a", {-200, 0}, {100, 100}, &a);
    MakeButton("b", {200, 0}, {100, 100}, &b);
    world->PointerDown({-200, 0});
    world->PointerUp({200, 0});
    EXPECT_EQ(a + b, 0);
}

TEST_F(InputTest, NonInteractableOrInactiveButtonIgnoresTaps) {
    int taps = 0;
    Button* b = MakeButton("b", {0, 0}, {100, 100}, &taps);
    b->interactable = false;
    world->TapAt({0, 0});
    // Restored so that the second tap is refused for inactivity alone.
    b->interactable = true;
    b->Owner()->SetActive(false);
    world->TapAt({0, 0});
    EXPECT_EQ(taps, 0);
    EXPECT_FALSE(world->TapObject(b->Owner()));
}

TEST_F(InputTest, TapObjectTapsItsCentreThroughTheSamePath) {
    int taps = 0;
    Button* b = MakeButton("b", {300, -200}, {80, 80}, &taps);
    EXPECT_TRUE(world->TapObject(b->Owner()));
    EXPECT_EQ(taps, 1);
}

TEST_F(InputTest, DragMovesAScrollViewAndIsNoTap) {
    auto* view = world->CreateObject("list");
    view->size = {400, 400};
    auto* scroll = view->AddComponent<ScrollView>();
    auto* content = world->CreateObject("content", view);
    content->size = {400, 1400};
    scroll->content = content;
    // A y of 1 is the top of the list. The content is 1400 high in a view of 400, which leaves
    // 1000 to scroll, so ending 500 above the press brings y down to 0.5.
    scroll->SetNormalizedPosition({0, 1});
    int taps = 0;
    MakeButton("item", {0, 150}, {300, 80}, &taps, content);
    world->PointerDown({0, 0});
    world->PointerMove({0, 100});
    world->PointerMove({0, 500});
    world->PointerUp({0, 500});
    EXPECT_EQ(taps, 0);
    EXPECT_NEAR(scroll->NormalizedPosition().y, 0.5f, 0.01f) << "500 px of a 1000 px range";
}

TEST_F(InputTest, ItemsScrolledOutOfAListCannotBeTapped) {
    auto* view = world->CreateObject("list");
    view->size = {400, 200};
    auto* scroll = view->AddComponent<ScrollView>();
    auto* content = world->CreateObject("content", view);
    content->size = {400, 1000};
    scroll->content = content;
    // At the top the content's centre sits at y -400. "first" then lies at 50, inside the view's
    // -100 to 100, and "last" at -850, well outside.
    scroll->SetNormalizedPosition({0, 1});  // the top of the list shows
    int shown = 0, hidden = 0;
    MakeButton("first", {0, 450}, {300, 80}, &shown, content);   // at the top: inside the view
    MakeButton("last", {0, -450}, {300, 80}, &hidden, content);  // far below the view
    world->TapObject(world->Find("list/content/first"));
    world->TapObject(world->Find("list/content/last"));
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(hidden, 0);
}

TEST(CanvasTest, CanvasAndWorldCoordinatesRoundTrip) {
    EXPECT_EQ(Engine::CanvasToWorld({960, 540}), (Vec2{0, 0}));
    // Canvas coordinates start at the top left with y pointing down; world ones start at the
    // centre with y pointing up. So x becomes x - 960 and y becomes 540 - y.
    EXPECT_EQ(Engine::CanvasToWorld({0, 0}), (Vec2{-960, 540}));
    EXPECT_EQ(Engine::WorldToCanvas({960, -540}), (Vec2{1920, 1080}));
}
