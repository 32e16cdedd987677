// The flying icon's curve and its grow, shrink and hide after arrival; the
// scroll helpers that open a list at its top and keep a mark lined up.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "motion/CurveMover.h"
#include "motion/MotionTestWorld.h"
#include "motion/ResetScrolView.h"
#include "motion/ScrolViewPos.h"

namespace {

// Flies an icon between two marks and follows its position, scale and alpha through one whole
// trip, then checks two components that move a list's content. The mover tests build their scene
// with Icon(), and showing the icon is what launches it unless callInEnable is off. The scroll
// tests build a view with List() and add the helper under test to it. Time passes only when a test
// steps the world, so each check reads a known moment.
class CurveMoverTest : public testsupport::MotionTestWorld {
protected:
    // The icon is hidden before the mover is added, so both ends and the kind are set by the time
    // a test shows it and the flight begins. Alpha starts at 0 so that a test can see the mover
    // make the picture opaque.
    CurveMover* Icon(bool life, float scale = 1.0f) {
        start = Make("Start");
        start->localPosition = engine::Vec2{-400.0f, 0.0f};
        end = Make("End");
        end->localPosition = engine::Vec2{400.0f, 300.0f};
        icon = Make("Icon");
        icon->SetActive(false);
        icon->localScale = engine::Vec2{scale, scale};
        image = icon->AddComponent<engine::Image>();
        image->SetAlpha(0.0f);
        auto* mover = icon->AddComponent<CurveMover>();
        mover->startPos = engine::Ref<engine::SceneObject>(start);
        mover->endPos = engine::Ref<engine::SceneObject>(end);
        mover->isLifeObject = life;
        return mover;
    }
    engine::SceneObject* start = nullptr;
    engine::SceneObject* end = nullptr;
    engine::SceneObject* icon = nullptr;
    engine::Image* image = nullptr;
};

TEST_F(CurveMoverTest, FliesOnACurveGrowsShrinksAndGoesHomeHidden) {
    struct Case {
        const char* name;
        bool life;
        float grownTo;
    };
    for (const Case& c : {Case{"a life grows to 1", true, 1.0f}, Case{"a key grows to 2", false, 2.0f}}) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh world, which destroys the previous case's objects; Icon() then
        // points start, end, icon and image at new ones.
        world = std::make_unique<engine::Engine>();
        CurveMover* mover = Icon(c.life, 0.6f);
        icon->SetActive(true);  // starts itself
        EXPECT_FLOAT_EQ(image->color.a, 1.0f);
        Seconds(0.5f);
        const engine::Vec2 half = icon->WorldPosition();
        EXPECT_GT(half.x, -400.0f);
        EXPECT_LT(half.x, 400.0f);
        // The ends lie at heights 0 and 300, so a straight flight would pass 150 at its middle.
        EXPECT_GT(std::fabs(half.y - 150.0f), 1.0f);  // bowed, not the straight line
        Seconds(0.52f);
        EXPECT_NEAR(icon->WorldPosition().x, 400.0f, 1e-2f);
        EXPECT_NEAR(icon->WorldPosition().y, 300.0f, 1e-2f);
        EXPECT_NEAR(icon->localScale.x, 0.6f, 1e-4f);
        Seconds(0.4f + CurveMover::kGrowSeconds);  // settled, paused, grown
        EXPECT_NEAR(icon->localScale.x, c.grownTo, 2e-2f);
        Seconds(CurveMover::kHoldSeconds + CurveMover::kShrinkSeconds + 0.03f);
        EXPECT_FALSE(icon->ActiveSelf());
        EXPECT_FLOAT_EQ(image->color.a, 0.0f);
        // After the trip the icon waits at the start mark, still at the shrunken scale; that scale
        // is not put back until it is shown again.
        EXPECT_NEAR(icon->WorldPosition().x, -400.0f, 1e-3f);
        EXPECT_NEAR(icon->localScale.x, CurveMover::kShrunkScale, 2e-2f);
        // Shown again, it takes its remembered scale and flies again.
        icon->SetActive(true);
        // The scale was kShrunkScale a moment ago, so 0.6 can only be the value remembered from
        // before the flight.
        EXPECT_NEAR(icon->localScale.x, 0.6f, 1e-4f);
        EXPECT_GT(mover->TotalSeconds(), 1.9f);
    }
}

TEST_F(CurveMoverTest, WithoutCallInEnableItWaitsToBeToldToFly) {
    CurveMover* mover = Icon(true);
    mover->callInEnable = false;
    icon->SetActive(true);
    Seconds(0.5f);
    // Still at 0, where it was made; a flight that had begun would have moved it towards the start
    // at -400.
    EXPECT_FLOAT_EQ(icon->WorldPosition().x, 0.0f);
    mover->Fly();
    Seconds(0.5f);
    EXPECT_GT(icon->WorldPosition().x, -400.0f);
    EXPECT_NE(icon->WorldPosition().x, 0.0f);
}

class ScrollHelpersTest : public testsupport::MotionTestWorld {
protected:
    // The content is 2000 tall in a view of 400, so 1600 units are out of sight and there is room
    // to scroll.
    engine::ScrollView* List(engine::SceneObject*& content) {
        engine::SceneObject* view = Make("List");
        view->size = engine::Vec2{600.0f, 400.0f};
        auto* scroll = view->AddComponent<engine::ScrollView>();
        content = Make("Content", view);
        content->size = engine::Vec2{600.0f, 2000.0f};
        scroll->content = engine::Ref<engine::SceneObject>(content);
        return scroll;
    }
};

TEST_F(ScrollHelpersTest, ResetScrolViewTakesTheListToItsTopOneFrameAfterItShows) {
    engine::SceneObject* content = nullptr;
    engine::ScrollView* scroll = List(content);
    scroll->Object().AddComponent<ResetScrolView>();
    // Lets the reset from the first showing pass, so that it cannot overwrite the 0.2 set next.
    world->Step(0.01f);
    scroll->SetNormalizedPosition(engine::Vec2{0.0f, 0.2f});
    scroll->Object().SetActive(false);
    scroll->Object().SetActive(true);
    EXPECT_NEAR(scroll->NormalizedPosition().y, 0.2f, 1e-4f);  // not yet
    world->Step(0.01f);
    EXPECT_NEAR(scroll->NormalizedPosition().y, 1.0f, 1e-4f);
}

TEST_F(ScrollHelpersTest, ScrolViewPosKeepsTheMarkLevelWithTheViewsOrigin) {
    engine::SceneObject* content = nullptr;
    engine::ScrollView* scroll = List(content);
    scroll->SetEnabled(false);  // only the helper moves the content here
    engine::SceneObject* mark = Make("Mark", content);
    mark->localPosition = engine::Vec2{0.0f, 350.0f};
    auto* keep = scroll->Object().AddComponent<ScrolViewPos>();
    keep->content = engine::Ref<engine::SceneObject>(content);
    keep->canvas = engine::Ref<engine::SceneObject>(mark);
    world->Step(0.01f);
    EXPECT_NEAR(mark->WorldPosition().y, scroll->Object().WorldPosition().y, 1e-3f);
    // The mark drops by 470, from 350 to -120, so the content has to rise by 470 within one frame
    // to keep the mark level.
    mark->localPosition = engine::Vec2{0.0f, -120.0f};
    world->Step(0.01f);
    EXPECT_NEAR(mark->WorldPosition().y, scroll->Object().WorldPosition().y, 1e-3f);
}

}  // namespace
