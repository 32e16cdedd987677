#include "motion/PopUpMotion.h"

#include <utility>

#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/ButtonLock.h"
#include "motion/PanelAnimation.h"

namespace {

// The panel animation that moves the popup's buttons, on the popup or its panel.
PanelAnimation* ButtonMotionOf(engine::SceneObject* popUp, engine::SceneObject* panel) {
    if (PanelAnimation* own = PanelAnimation::On(popUp)) return own;
    return panel != popUp ? PanelAnimation::On(panel) : nullptr;
}

}  // namespace

void PopUpMotion::Open(engine::SceneObject* popUp, const Options& options, std::function<void()> opened) {
    if (popUp == nullptr) return;
    engine::SceneObject* panel = options.panel ? options.panel : popUp;
    if (options.restart) engine::Tweens::Kill(panel);
    if (options.withParent) {
        if (engine::SceneObject* parent = popUp->Parent()) parent->SetActive(true);
    }
    popUp->SetActive(true);
    engine::ButtonLock::Hold(*popUp, {});
    panel->localScale = engine::Vec2{0.0f, 0.0f};
    engine::Tween grow =
        engine::Tweens::Scale(panel, 1.0f, kPopUpSeconds).SetEase(engine::Ease::OutBack).SetRealtime();
    if (PanelAnimation* buttons = ButtonMotionOf(popUp, panel)) {
        // Its buttons wait at nothing and pop in once the panel has grown.
        buttons->HideButtons();
        const engine::Ref<PanelAnimation> motion(buttons);
        grow.OnComplete([motion, opened = std::move(opened)] {
            if (PanelAnimation* m = motion.Get()) m->ButtonsIn(true);
            if (opened) opened();
        });
    } else if (opened) {
        grow.OnComplete(std::move(opened));
    }
}

void PopUpMotion::Close(engine::SceneObject* popUp, const Options& options, std::function<void()> closed) {
    if (popUp == nullptr) return;
    engine::SceneObject* panel = options.panel ? options.panel : popUp;
    if (options.restart) engine::Tweens::Kill(panel);
    const engine::Ref<engine::SceneObject> target(popUp);
    const bool hide = options.hideWhenClosed;
    const bool withParent = options.withParent;
    if (PanelAnimation* buttons = ButtonMotionOf(popUp, panel)) buttons->ButtonsOut(true);
    engine::Tween shrink = engine::Tweens::Scale(panel, options.closedScale, kPopUpSeconds);
    // On its way out its buttons do nothing: a second tap or key on its close
    // button would close it again (or whatever replaced it).
    engine::ButtonLock::Hold(*popUp, shrink);
    shrink
        .SetEase(engine::Ease::InBack)
        .SetRealtime()
        .OnComplete([target, hide, withParent, closed = std::move(closed)] {
            if (engine::SceneObject* object = target.Get()) {
                engine::ButtonLock::Hold(*object, {});
                if (hide) object->SetActive(false);
                if (withParent) {
                    if (engine::SceneObject* parent = object->Parent()) parent->SetActive(false);
                }
            }
            if (closed) closed();
        });
}
