/*
 * Draws one button of a level list and passes its press on. ActivateLevelAndSetUI copies a
 * ready-made view into the fields and widgets, and OnLevelClicked later relies on the levelLocked
 * it left there. ResetLevel returns the button to a hidden, locked state for reuse.
 */
#include "progression/LevelScript.h"

#include "engine/core/Tween.h"
#include "progression/RestLevelsAndKitchenUtensilUpgradeController.h"

namespace {

void Show(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (engine::SceneObject* o = object.Get()) o->SetActive(shown);
}

}  // namespace

void LevelScript::ActivateLevelAndSetUI(const Level& level, const LevelButtonView& view) {
    currentLevelActive = &level;
    currentSubLevelActive = view.currentSubLevelActive;
    allLevelCompleted = view.allLevelCompleted;
    levelLocked = view.levelLocked;
    keyNotAchieved = view.keyShown;
    subLevelCompleteCounter = view.subLevelCompleteCounter;
    if (engine::Text* number = levelNoTxt.Get()) {
        number->SetText(std::to_string(view.levelNumber));
        number->Object().SetActive(view.levelNumberShown);
    }
    if (engine::Image* icon = levelIcon.Get()) {
        // An icon number without a sprite leaves the old picture in place.
        if (view.icon >= 0 && static_cast<size_t>(view.icon) < levelIconStateSprites.size())
            icon->SetSprite(levelIconStateSprites[static_cast<size_t>(view.icon)]);
    }
    Show(levelKey, view.keyShown);
    Show(levelLock, view.levelLocked);
    // With 2 stars in the view, slots 0 and 1 light up and the rest go dark, which also clears
    // what an earlier level left.
    for (size_t i = 0; i < levelStars.size(); ++i) Show(levelStars[i], static_cast<int32_t>(i) < view.stars);
    // A press may have left the button partly grown, so its size is restored.
    Object().localScale = engine::Vec2{1.0f, 1.0f};
    Object().SetActive(true);
}

void LevelScript::ResetLevel() {
    currentLevelActive = nullptr;
    currentSubLevelActive = nullptr;
    allLevelCompleted = false;
    levelLocked = true;
    keyNotAchieved = false;
    subLevelCompleteCounter = 0;
    for (const auto& star : levelStars) Show(star, false);
    Show(levelKey, false);
    Object().SetActive(false);
}

void LevelScript::OnLevelClicked() {
    engine::SceneObject* self = &Object();
    // Quick presses would otherwise stack tweens and start growing from an enlarged size.
    engine::Tweens::Kill(self);
    self->localScale = engine::Vec2{1.0f, 1.0f};
    engine::Tweens::Scale(self, 1.1f, 0.1f).SetRealtime().OnComplete([ref = engine::Ref<engine::SceneObject>(self)] {
        if (engine::SceneObject* o = ref.Get()) engine::Tweens::Scale(o, 1.0f, 0.1f).SetRealtime();
    });
    // Comes after the animation, so a locked button still reacts to the touch.
    if (levelLocked) return;
    if (auto* owner = restLevelsAndKitchenUtensilUpgradeController.Get()) owner->ClickOnPlayLevelFunction(*this);
}
