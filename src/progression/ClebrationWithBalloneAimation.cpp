/*
 * Flies the balloons up together and hides them again. OnCreated records the resting places,
 * AnimateBalloons starts every flight from them and schedules one shared landing, and Land
 * restores the places and releases the input blocker.
 */
#include "progression/ClebrationWithBalloneAimation.h"

#include "engine/core/Tween.h"
#include "engine/platform/Random.h"

void ClebrationWithBalloneAimation::OnCreated() {
    startPositions_.clear();
    // An empty slot still gets an entry, keeping both vectors on the same index.
    for (const auto& balloon : balloons) startPositions_.push_back(balloon ? balloon->localPosition : engine::Vec2{});
}

float ClebrationWithBalloneAimation::AnimateBalloons() {
    Object().SetActive(true);
    if (engine::SceneObject* blocker = inputBlocker.Get()) blocker->SetActive(true);
    flying_ = true;
    // Drops the landing of an earlier run, which would otherwise hide the balloons in mid-flight.
    engine::Tweens::Kill(&Object());
    for (size_t i = 0; i < balloons.size(); ++i) {
        engine::SceneObject* balloon = balloons[i].Get();
        if (!balloon) continue;
        engine::Tweens::Kill(balloon);
        // Restarting from the stored place keeps an interrupted flight from adding its height to
        // the new one.
        balloon->localPosition = startPositions_[i];
        balloon->SetActive(true);
        const float delay = engine::Random::Range(0.0f, 1.1f);
        const float seconds = engine::Random::Range(2.6f, kLongestSeconds);
        engine::Tweens::MoveLocal(balloon, startPositions_[i] + engine::Vec2{0.0f, kRise}, seconds)
            .SetDelay(delay)
            .SetRealtime();
    }
    engine::Ref<ClebrationWithBalloneAimation> self(this);
    // The longest flight ends at 1.1 + 3.1 s at the most; land them all then.
    engine::Tweens::Delay(&Object(), 1.1f + kLongestSeconds, [self] {
        // The handle is looked up at landing time, since the component may be gone by then.
        if (auto* celebration = self.Get()) celebration->Land();
    }).SetRealtime();
    return kLongestSeconds;
}

void ClebrationWithBalloneAimation::Land() {
    flying_ = false;
    for (size_t i = 0; i < balloons.size(); ++i) {
        if (engine::SceneObject* balloon = balloons[i].Get()) {
            balloon->localPosition = startPositions_[i];
            balloon->SetActive(false);
        }
    }
    if (engine::SceneObject* blocker = inputBlocker.Get()) blocker->SetActive(false);
}
