#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class SceneObject;
}

// A panel that pops open with its buttons coming in after it.
//
// OpenPanel(panel): the buttons shrink to 0 (InBack), the panel's parent and
// the panel show, the panel grows from 0 to 1 over `animationDelay` (OutBack),
// then the buttons grow back to 1 (OutBack). ClosePanel(panel): the buttons
// shrink, the panel shrinks to 0 (InBack), then it and its parent hide.
// Tweens run in game time unless `realtime` is set.
//
// A popup opened or closed by PopUpMotion that carries a PanelAnimation gets
// the same button motion (ButtonsOut / ButtonsIn), in the popup's real time.
//
// `instance` is the first one created, given up when it is destroyed.
// Hooks: OnCreated takes `instance`; OnFirstRun shrinks the buttons to 0;
// OnDestroyed gives `instance` up.
class PanelAnimation : public engine::Component {
    ENGINE_COMPONENT(PanelAnimation)
public:
    static inline PanelAnimation* instance = nullptr;

    std::vector<engine::Ref<engine::SceneObject>> buttons;
    float animationDelay = 0.5f;
    // How long the buttons take to shrink or grow.
    float buttonSeconds = 0.25f;
    bool realtime = false;

    void OnCreated() override;
    void OnFirstRun() override;
    void OnDestroyed() override;

    void OpenPanel(engine::SceneObject* panel);
    void ClosePanel(engine::SceneObject* panel);

    // The buttons at 0 at once.
    void HideButtons();
    // The buttons shrink to 0 (InBack) / grow to 1 (OutBack) over buttonSeconds.
    void ButtonsOut(bool inRealTime);
    void ButtonsIn(bool inRealTime);

    // The PanelAnimation on `popUp` itself, if any.
    static PanelAnimation* On(engine::SceneObject* popUp);
};
