/*
 * Keeps an object wobbling by starting one single-axis scale tween after another from an endless
 * routine. A new step starts every 0.2 s while a tween lasts 0.4 s, so neighbouring tweens
 * overlap; this is why each one writes only its own axis.
 */
#include "motion/JellyObjectAnim.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Tween.h"

namespace {

// One axis of the object's scale to `target`, the other axis left alone.
void ScaleAxis(engine::SceneObject& object, bool yAxis, float target) {
    const engine::Ref<engine::SceneObject> ref(&object);
    engine::Tweens::Custom(&object, JellyObjectAnim::kTweenSeconds, [ref, yAxis, target]() -> engine::TweenManager::Apply {
        // The start value is read once and kept for the whole tween. From 1 to 1.05, t = 0.5 gives
        // 1.025.
        const float from = ref ? (yAxis ? ref->localScale.y : ref->localScale.x) : 1.0f;
        return [ref, yAxis, from, target](float t) {
            engine::SceneObject* o = ref.Get();
            if (!o) return;
            (yAxis ? o->localScale.y : o->localScale.x) = from + (target - from) * t;
        };
    });
}

}  // namespace

void JellyObjectAnim::OnEnabled() { StartRoutine(Wobble()); }

void JellyObjectAnim::OnDisabled() {
    engine::Tweens::Kill(&Object());
    Object().localScale = engine::Vec2{1.0f, 1.0f};
}

engine::Routine JellyObjectAnim::Wobble() {
    struct Step {
        bool yAxis;
        float target;
    };
    static constexpr Step kSteps[] = {{true, kStretch}, {true, 1.0f}, {false, kStretch}, {false, 1.0f}};
    // Runs 0, 1, 2, 3, 0 and so on; the 4 must match the length of kSteps.
    for (size_t next = 0;; next = (next + 1) % 4) {
        ScaleAxis(Object(), kSteps[next].yAxis, kSteps[next].target);
        co_await engine::Wait(kStepSeconds);
    }
}
