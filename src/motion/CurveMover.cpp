/*
 * Flies an icon along a curve, then grows, shrinks and hides it, all in one routine. Each wait in
 * the routine lasts at least as long as the tween started before it, so two steps don't drive the
 * icon at once. Enabling the object and calling Fly lead to the same flight, and a new start drops
 * the one still running.
 */
#include "motion/CurveMover.h"

#include <memory>

#include "engine/core/SceneObject.h"
#include "engine/core/Tween.h"
#include "engine/platform/BezierSpline.h"
#include "engine/ui/Image.h"

void CurveMover::OnCreated() { rememberedScale_ = Object().localScale; }

void CurveMover::OnEnabled() {
    if (callInEnable) Fly();
}

float CurveMover::TotalSeconds() const {
    // With the default moveTime this is 1 + 0.2 + 0.2 + 0.2 + 0.1 + 0.3 = 2 s. It adds up the
    // waits in Flight, so the two must change together.
    return moveTime + kSettleSeconds + kPauseSeconds + kGrowSeconds + kHoldSeconds + kShrinkSeconds;
}

void CurveMover::SetAlpha(float alpha) {
    for (engine::Image* image : Object().GetComponentsInChildren<engine::Image>(true)) image->SetAlpha(alpha);
}

void CurveMover::Fly() {
    StopAllRoutines();
    engine::Tweens::Kill(&Object());
    StartRoutine(Flight());
}

engine::Routine CurveMover::Flight() {
    engine::SceneObject& icon = Object();
    // A finished flight leaves the icon small and transparent, so scale and alpha are reset first.
    icon.localScale = rememberedScale_;
    SetAlpha(1.0f);
    const engine::Vec2 from = startPos ? startPos->WorldPosition() : icon.WorldPosition();
    const engine::Vec2 to = endPos ? endPos->WorldPosition() : from;
    icon.SetWorldPosition(from);
    auto curve = std::make_shared<engine::BezierSpline>(engine::BezierSpline::Arc(from, to, bend));
    const engine::Ref<engine::SceneObject> ref(&icon);
    engine::Tweens::Float(&icon, 0.0f, 1.0f, moveTime, [ref, curve](float t) {
        if (engine::SceneObject* o = ref.Get()) o->SetWorldPosition(curve->Point(t));
    });
    co_await engine::Wait(moveTime + kSettleSeconds + kPauseSeconds);
    engine::Tweens::Scale(&icon, isLifeObject ? 1.0f : 2.0f, kGrowSeconds);
    co_await engine::Wait(kGrowSeconds + kHoldSeconds);
    engine::Tweens::Scale(&icon, kShrunkScale, kShrinkSeconds);
    co_await engine::Wait(kShrinkSeconds);
    SetAlpha(0.0f);
    icon.SetWorldPosition(startPos ? startPos->WorldPosition() : from);
    icon.SetActive(false);
}
