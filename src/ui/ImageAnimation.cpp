/*
 * Makes an object pulse endlessly between its own scale and a larger one. The first run records
 * the resting scale, which both the pulse and the reset on disabling rely on.
 */
#include "ui/ImageAnimation.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Tween.h"

engine::SceneObject* ImageAnimation::Target() const {
    engine::SceneObject* target = targetTransform.Get();
    return target ? target : Owner();
}

void ImageAnimation::OnFirstRun() {
    started_ = true;
    if (engine::SceneObject* target = Target()) baseScale_ = target->localScale;
    StartRoutine(Pulse());
}

void ImageAnimation::OnEnabled() {
    // An enable before the first run is ignored, because the resting scale is not yet known and
    // OnFirstRun starts the pulse itself.
    if (started_) StartRoutine(Pulse());
}

void ImageAnimation::OnDisabled() {
    if (!started_) return;
    if (engine::SceneObject* target = Target()) {
        engine::Tweens::Kill(target);
        // Restores the resting scale, so the next pulse does not begin from a half-grown size.
        target->localScale = baseScale_;
    }
}

engine::Routine ImageAnimation::Pulse() {
    // A duration of zero or less would leave the endless loop without a real wait, so it becomes
    // 0.5 s.
    const float d = animationDuration > 0.0f ? animationDuration : 0.5f;
    // The factor is added, not multiplied: with 0.1, a scale of 1 grows to 1.1 and a scale of 2 to
    // 2.1.
    const engine::Vec2 grown{baseScale_.x + scaleFactor, baseScale_.y + scaleFactor};
    for (bool growing = true;; growing = !growing) {
        if (engine::SceneObject* target = Target())
            engine::Tweens::Scale(target, growing ? grown : baseScale_, d).SetEase(ease).SetRealtime(realtime);
        // Each half waits for its own tween.
        if (realtime)
            co_await engine::WaitRealtime(d);
        else
            co_await engine::Wait(d);
    }
}
