/*
 * Plays one press of a map button as a routine and, at its end, passes the table number on to
 * level selection. The pressing flag spans the animation, so ClickOn ignores further clicks and
 * OnDisabled knows whether there is anything to undo.
 */
#include "motion/ButtonClick.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Tween.h"

void ButtonClick::Blocker(bool shown) {
    if (engine::SceneObject* blocker = inputBlocker.Get()) blocker->SetActive(shown);
}

void ButtonClick::ClickOn(engine::SceneObject* button) {
    // The blocker is up while a press runs; a second press cannot start.
    if (pressing_ || !button) return;
    pressing_ = true;
    pressed_ = engine::Ref<engine::SceneObject>(button);
    Blocker(true);
    StartRoutine(Press(pressed_));
}

engine::Routine ButtonClick::Press(engine::Ref<engine::SceneObject> button) {
    if (engine::SceneObject* b = button.Get()) engine::Tweens::Scale(b, kPressedScale, kGrowSeconds);
    co_await engine::Wait(kGrowSeconds);
    if (engine::SceneObject* b = button.Get()) engine::Tweens::Scale(b, 1.0f, kBackSeconds);
    co_await engine::Wait(kBackSeconds);
    pressing_ = false;
    // TNO is read here, 0.15 + 0.1 = 0.25 s after the click, so the number kept last is shown. The
    // flag is already down by now.
    if (displayLevelInfoFromMapButtonUI) displayLevelInfoFromMapButtonUI(TNO);
    Blocker(false);
}

void ButtonClick::OnDisabled() {
    if (!pressing_) return;
    pressing_ = false;
    if (engine::SceneObject* b = pressed_.Get()) {
        engine::Tweens::Kill(b);
        b->localScale = engine::Vec2{1.0f, 1.0f};
    }
    Blocker(false);
}
