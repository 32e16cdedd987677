/*
 * Scales a panel and its buttons in sequence: the buttons shrink as the panel starts to move, and
 * on opening they grow back from the panel's completion callback. Before a new scale tween starts,
 * the running tweens of that object are killed, so an open and a close that cross don't pull at
 * the same scale. Objects are held by Ref and checked, as they may be destroyed in between.
 */
#include "motion/PanelAnimation.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Tween.h"

namespace {

void ButtonsTo(const std::vector<engine::Ref<engine::SceneObject>>& buttons, float scale, float seconds,
               engine::Ease ease, bool realtime) {
    for (const engine::Ref<engine::SceneObject>& ref : buttons) {
        engine::SceneObject* button = ref.Get();
        if (!button) continue;
        engine::Tweens::Kill(button);
        engine::Tweens::Scale(button, scale, seconds).SetEase(ease).SetRealtime(realtime);
    }
}

}  // namespace

void PanelAnimation::OnCreated() {
    // A later panel doesn't replace the first, and once the first is destroyed the pointer stays
    // null until another panel is created.
    if (!instance) instance = this;
}

void PanelAnimation::OnFirstRun() { HideButtons(); }

void PanelAnimation::OnDestroyed() {
    if (instance == this) instance = nullptr;
}

PanelAnimation* PanelAnimation::On(engine::SceneObject* popUp) {
    return popUp ? popUp->GetComponent<PanelAnimation>() : nullptr;
}

void PanelAnimation::HideButtons() {
    for (const engine::Ref<engine::SceneObject>& ref : buttons)
        if (engine::SceneObject* button = ref.Get()) {
            engine::Tweens::Kill(button);
            button->localScale = engine::Vec2{0.0f, 0.0f};
        }
}

void PanelAnimation::ButtonsOut(bool inRealTime) { ButtonsTo(buttons, 0.0f, buttonSeconds, engine::Ease::InBack, inRealTime); }

void PanelAnimation::ButtonsIn(bool inRealTime) { ButtonsTo(buttons, 1.0f, buttonSeconds, engine::Ease::OutBack, inRealTime); }

void PanelAnimation::OpenPanel(engine::SceneObject* panel) {
    if (!panel) return;
    ButtonsOut(realtime);
    if (engine::SceneObject* parent = panel->Parent()) parent->SetActive(true);
    panel->SetActive(true);
    engine::Tweens::Kill(panel);
    panel->localScale = engine::Vec2{0.0f, 0.0f};
    const engine::Ref<PanelAnimation> self = SelfRef<PanelAnimation>();
    // With the defaults the panel is fully open after 0.5 s and the buttons after 0.5 + 0.25 =
    // 0.75 s.
    engine::Tweens::Scale(panel, 1.0f, animationDelay)
        .SetEase(engine::Ease::OutBack)
        .SetRealtime(realtime)
        .OnComplete([self] {
            if (PanelAnimation* me = self.Get()) me->ButtonsIn(me->realtime);
        });
}

void PanelAnimation::ClosePanel(engine::SceneObject* panel) {
    if (!panel) return;
    ButtonsOut(realtime);
    engine::Tweens::Kill(panel);
    // Only the panel is captured, so hiding it doesn't depend on this component still being there.
    // Unlike opening, closing starts from the current scale, so a half-open panel shrinks without
    // a jump.
    const engine::Ref<engine::SceneObject> ref(panel);
    engine::Tweens::Scale(panel, 0.0f, animationDelay)
        .SetEase(engine::Ease::InBack)
        .SetRealtime(realtime)
        .OnComplete([ref] {
            engine::SceneObject* shut = ref.Get();
            if (!shut) return;
            shut->SetActive(false);
            if (engine::SceneObject* parent = shut->Parent()) parent->SetActive(false);
        });
}
