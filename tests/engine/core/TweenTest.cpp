/*
 * Checks the easing curves as plain functions, then runs tweens on a scene object over simulated
 * time. A Tweens or UiTweens call starts a tween, chained calls adjust its curve, delay, clock or
 * completion, and Seconds moves it along. The tests then read the animated field and see whether
 * the completion ran. A tween is tied to its target, so it can be killed through the target and
 * must end when the target is destroyed.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"

using namespace engine;

namespace {
class TweenTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        object = world->CreateObject("popup");
    }
    SceneObject* object = nullptr;
};
}  // namespace

TEST(EaseTest, EveryEaseStartsAtZeroAndEndsAtOne) {
    // Walks the enum by number, so it covers just the values from Linear to OutElastic. An ease
    // added outside that range would not be tested.
    for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::OutElastic); ++e) {
        const auto ease = static_cast<Ease>(e);
        EXPECT_FLOAT_EQ(Evaluate(ease, 0.0f), 0.0f) << EaseName(ease);
        EXPECT_FLOAT_EQ(Evaluate(ease, 1.0f), 1.0f) << EaseName(ease);
    }
}

TEST(EaseTest, MidpointsHaveTheShapeOfTheirCurve) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // The In and Out curves mirror each other, Out(t) = 1 - In(1 - t), so at 0.5 each pair adds up
    // to 1: 0.25 and 0.75 for the quadratic one. Linear is sampled at 0.25 because many symmetric
    // curves also give 0.5 in the middle.
    const Case cases[] = {
        {Ease::Linear, 0.25f, 0.25f},         {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},         {Ease::InOutQuad, 0.5f, 0.5f},
        {Ease::InCubic, 0.5f, 0.125f},        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCirc, 0.5f, 0.5f},        {Ease::InSine, 0.5f, 0.29289f},
        {Ease::InBack, 0.5f, -0.0876975f},    {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::OutBounce, 0.5f, 0.765625f},   {Ease::InCirc, 0.5f, 0.133975f},
    };
    for (const auto& c : cases) EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-4) << EaseName(c.ease);
    EXPECT_LT(Evaluate(Ease::InBack, 0.2f), 0.0f) << "InBack pulls back first";
    EXPECT_GT(Evaluate(Ease::OutBack, 0.8f), 1.0f) << "OutBack overshoots";
}

TEST_F(TweenTest, ScaleReachesItsTargetAndCompletesOnce) {
    object->localScale = {0, 0};
    int done = 0;
    Tweens::Scale(object, 1.0f, 0.5f).SetEase(Ease::OutBack).OnComplete([&] { ++done; });
    Seconds(0.25f);
    // Halfway through, OutBack is already past its target at about 1.09, whereas a linear tween
    // would be near 0.5.
    EXPECT_GT(object->localScale.x, 0.5f);
    Seconds(0.3f);
    EXPECT_EQ(object->localScale, (Vec2{1, 1}));
    EXPECT_EQ(done, 1);
    // Runs on well past the end to catch a completion that fires again.
    Seconds(0.5f);
    EXPECT_EQ(done, 1);
}

TEST_F(TweenTest, StartValueIsTakenAfterTheDelay) {
    object->localPosition = {0, 0};
    Tweens::MoveLocal(object, {100, 0}, 1.0f).SetDelay(0.5f);
    Seconds(0.4f);
    // Only 0.4 s of the 0.5 s delay have passed, so the tween has not read its start value yet.
    object->localPosition = {50, 0};  // moved by something else during the delay
    Seconds(0.6f);                    // 0.5 s into the tween
    // Halfway from 50 to 100 is 75. A start value taken when the tween was created would give 50
    // instead.
    EXPECT_NEAR(object->localPosition.x, 75.0f, 2.0f);
}

TEST_F(TweenTest, KillNeverRunsTheCompletion) {
    bool done = false;
    Tween t = Tweens::Move(object, {10, 10}, 0.2f).OnComplete([&] { done = true; });
    Seconds(0.1f);
    // Stops halfway and leaves the object where it is, without jumping to the target. The handle
    // can still be asked about its state afterwards.
    t.Kill();
    Seconds(0.5f);
    EXPECT_FALSE(done);
    EXPECT_FALSE(t.IsActive());
    EXPECT_LT(object->WorldPosition().x, 10.0f);
}

TEST_F(TweenTest, KillByTargetStopsOnlyThatTargetsTweens) {
    SceneObject* other = world->CreateObject("other");
    Tweens::MoveLocal(object, {10, 0}, 1.0f);
    Tweens::MoveLocal(other, {10, 0}, 1.0f);
    // Killed before any frame has run, so the object must not have moved at all.
    Tweens::Kill(object);
    Seconds(1.1f);
    EXPECT_EQ(object->localPosition.x, 0.0f);
    EXPECT_EQ(other->localPosition.x, 10.0f);
}

TEST_F(TweenTest, ScaledTweensFreezeAtTimeScaleZeroRealtimeOnesGoOn) {
    SceneObject* real = world->CreateObject("real");
    Tweens::MoveLocal(object, {100, 0}, 1.0f);
    // Same length and distance as the tween above, so the clock is the only difference between the
    // two.
    Tweens::MoveLocal(real, {100, 0}, 1.0f).SetRealtime();
    world->SetTimeScale(0.0f);
    Seconds(1.1f);
    EXPECT_EQ(object->localPosition.x, 0.0f);
    EXPECT_EQ(real->localPosition.x, 100.0f);
}

TEST_F(TweenTest, TweenDiesWithItsTargetWithoutCompleting) {
    auto* image = object->AddComponent<Image>();
    image->fillAmount = 0.0f;
    bool done = false;
    UiTweens::Fill(image, 1.0f, 1.0f).OnComplete([&] { done = true; });
    Seconds(0.5f);
    // The fill is half done here. A tween that lived on would keep writing to an image that no
    // longer exists.
    world->Destroy(object);
    Seconds(1.0f);
    EXPECT_FALSE(done);
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

TEST_F(TweenTest, FillAndFadeTweensDriveTheImage) {
    auto* image = object->AddComponent<Image>();
    image->fillAmount = 0.0f;
    UiTweens::Fill(image, 1.0f, 1.0f);
    // Runs beside the fill on the same image. One value rises from 0 to 1 while alpha falls from 1
    // to 0, so both pass 0.5 at the same moment.
    UiTweens::Fade(image, 0.0f, 1.0f);
    Seconds(0.5f);
    EXPECT_NEAR(image->fillAmount, 0.5f, 0.02f);
    EXPECT_NEAR(image->color.a, 0.5f, 0.02f);
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(image->fillAmount, 1.0f);
    EXPECT_FLOAT_EQ(image->color.a, 0.0f);
}

TEST_F(TweenTest, CompletionMayStartTheNextTween) {
    // The new tween is added from inside the completion of another, so the set of running tweens
    // has to accept that while it is being updated. Scale goes up to 2 and back to 1 in about 0.2
    // s, well within the time given.
    Tweens::Scale(object, 2.0f, 0.1f).OnComplete([this] { Tweens::Scale(object, 1.0f, 0.1f); });
    Seconds(0.5f);
    EXPECT_EQ(object->localScale, (Vec2{1, 1}));
}
