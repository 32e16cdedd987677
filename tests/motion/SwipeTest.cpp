// The sideways carousel: the start item from the device preference "mm",
// the pull towards the item whose band holds the bar, the focused button's
// growth, and the ready latch a selection sets and waits on.
#include <gtest/gtest.h>

#include <vector>

#include "engine/platform/DevicePreferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "model/GameFlags.h"
#include "motion/MotionTestWorld.h"
#include "motion/Swipe.h"

namespace {

// Build leaves scroll and swipe pointing at the components it has just added, so a test that
// replaces world must call Build again before it uses them. Each test then steps one frame before
// it reads or moves the bar.
class SwipeTest : public testsupport::MotionTestWorld {
protected:
    // A carousel of `count` items in a view 1000 wide over a strip 5000 wide.
    void Build(int count) {
        engine::SceneObject* view = Make("Carousel");
        view->size = engine::Vec2{1000.0f, 400.0f};
        scroll = view->AddComponent<engine::ScrollView>();
        scroll->horizontal = true;
        scroll->vertical = false;
        engine::SceneObject* strip = Make("Strip", view);
        strip->size = engine::Vec2{5000.0f, 400.0f};
        scroll->content = engine::Ref<engine::SceneObject>(strip);
        swipe = view->AddComponent<Swipe>();
        swipe->scrollView = engine::Ref<engine::ScrollView>(scroll);
        for (int i = 0; i < count; ++i) {
            auto* button = Make("Item", strip)->AddComponent<engine::Button>();
            swipe->items.push_back(engine::Ref<engine::Button>(button));
        }
    }
    engine::ScrollView* scroll = nullptr;
    Swipe* swipe = nullptr;
};

TEST_F(SwipeTest, StartsOnTheItemStoredUnderMmElseTheFirst) {
    struct Case {
        const char* name;
        int stored;  // -1: nothing stored
        int expected;
    };
    // The stored value counts from one and the item index from zero, so 3 gives item 2; 9 is past
    // the five items and falls back to item 0, not to the last.
    const std::vector<Case> cases = {
        {"nothing stored: the first", -1, 0},
        {"mm 3 is the third item", 3, 2},
        {"mm 5 is the last item", 5, 4},
        {"mm beyond the items: the first", 9, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case gets a new world and empty preferences and stores its value before Build, so
        // nothing carries over from the case before.
        world = std::make_unique<engine::Engine>();
        engine::DevicePreferences::DeleteAll();
        if (c.stored >= 0) engine::DevicePreferences::SetInt("mm", c.stored);
        Build(5);
        world->Step(0.01f);
        EXPECT_EQ(swipe->SelectedItem(), c.expected);
        EXPECT_NEAR(swipe->Position(), swipe->ItemPosition(c.expected), 1e-4f);
        EXPECT_EQ(swipe->FocusedItem(), c.expected);
    }
}

TEST_F(SwipeTest, ALeftBarIsPulledATenthAFrameToTheNearestItemsBand) {
    Build(5);  // items at 0, 0.25, 0.5, 0.75, 1
    world->Step(0.01f);
    struct Case {
        const char* name;
        float from;
        int nearest;
    };
    // With items 0.25 apart a band ends halfway to the next item: between 0.25 and 0.5 that is
    // 0.375, so 0.37 belongs to item 1 and 0.38 to item 2.
    const std::vector<Case> cases = {
        {"just past the second item", 0.3f, 1},
        {"just short of the band's edge", 0.37f, 1},
        {"just over the band's edge", 0.38f, 2},
        {"near the end", 0.9f, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scroll->SetNormalizedPosition(engine::Vec2{c.from, 0.0f});
        EXPECT_EQ(swipe->FocusedItem(), c.nearest);
        world->Step(0.01f);
        const float target = swipe->ItemPosition(c.nearest);
        // One frame closes a tenth of the gap: from 0.3 towards 0.25 the bar moves 0.005 and
        // stands at 0.295.
        EXPECT_NEAR(swipe->Position(), c.from + (target - c.from) * Swipe::kPull, 1e-4f);
        Seconds(1.0f);
        EXPECT_NEAR(swipe->Position(), target, 1e-3f);
    }
}

TEST_F(SwipeTest, TheFocusedButtonGrowsToOnePointOneAndAloneTakesTaps) {
    Build(3);
    world->Step(0.01f);
    Seconds(1.0f);
    for (size_t i = 0; i < swipe->items.size(); ++i) {
        SCOPED_TRACE(i);
        engine::Button* button = swipe->items[i].Get();
        // Nothing has moved the bar, so the first item keeps the focus; the wait above gives the
        // sizes time to settle.
        const bool focused = i == 0;
        EXPECT_EQ(button->interactable, focused);
        EXPECT_NEAR(button->Object().localScale.x, focused ? Swipe::kFocusScale : Swipe::kRestScale, 1e-3f);
    }
}

TEST_F(SwipeTest, WhileThePointerIsDownTheBarStaysWhereTheFingerLeftIt) {
    Build(5);
    world->Step(0.01f);
    world->PointerDown(engine::Vec2{0.0f, 0.0f});
    // 0.3 lies in the band of item 1, so a free bar would be pulled to 0.25; that happens only
    // after the release below.
    scroll->SetNormalizedPosition(engine::Vec2{0.3f, 0.0f});
    Seconds(0.2f);
    EXPECT_NEAR(swipe->Position(), 0.3f, 1e-3f);
    world->PointerUp(engine::Vec2{0.0f, 0.0f});
    Seconds(1.0f);
    EXPECT_NEAR(swipe->Position(), 0.25f, 1e-3f);
}

TEST_F(SwipeTest, SelectingEasesToTheItemInOneSecondSetsTheLatchAndIsIgnoredWhileItIsSet) {
    Build(5);
    world->Step(0.01f);
    // The latch lives outside the carousel; if it were already set, the Select below would return
    // false.
    ASSERT_FALSE(GameFlags::iSLockDiOpne);
    EXPECT_TRUE(swipe->Select(3));
    EXPECT_TRUE(GameFlags::iSLockDiOpne);
    Seconds(0.5f);
    // Halfway through, the bar must be on its way, past 0.3 but short of item 3 at 0.75, so a jump
    // would fail here.
    EXPECT_GT(swipe->Position(), 0.3f);
    EXPECT_LT(swipe->Position(), 0.75f);
    Seconds(0.55f);
    EXPECT_NEAR(swipe->Position(), 0.75f, 1e-3f);
    EXPECT_EQ(swipe->SelectedItem(), 3);

    // The latch is still set (nobody cleared it): the next selection is ignored.
    EXPECT_FALSE(swipe->Select(0));
    // Waiting out a full move shows that the refused selection was dropped, not kept for later.
    Seconds(1.1f);
    EXPECT_EQ(swipe->SelectedItem(), 3);
    EXPECT_NEAR(swipe->Position(), 0.75f, 1e-3f);

    GameFlags::iSLockDiOpne = false;  // the popup queue took it
    EXPECT_TRUE(swipe->Select(0));
    Seconds(1.1f);
    EXPECT_NEAR(swipe->Position(), 0.0f, 1e-3f);
}

}  // namespace
