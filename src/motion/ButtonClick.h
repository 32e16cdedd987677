#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace engine {
class SceneObject;
}

// The press of a table's building on the map. OpenTableNumber(NO) keeps the
// table number (TNO). ClickOn(button): the map's input blocker shows, the
// building grows to kPressedScale over kGrowSeconds and back to 1 over
// kBackSeconds (game time), then level selection is asked to show table TNO
// and the blocker hides again.
//
// Collaborators, wired by the map's builder: `inputBlocker` (the map's
// full-screen blocker), `displayLevelInfoFromMapButtonUI` (level selection's
// entry for a table button).
// Hooks: OnDisabled in mid-press hides the blocker and puts the button back
// at scale 1, so the map is never left blocked.
class ButtonClick : public engine::Component {
    ENGINE_COMPONENT(ButtonClick)
public:
    static constexpr float kPressedScale = 1.1f;
    static constexpr float kGrowSeconds = 0.15f;
    static constexpr float kBackSeconds = 0.1f;

    int TNO = 0;
    engine::Ref<engine::SceneObject> inputBlocker;
    std::function<void(int)> displayLevelInfoFromMapButtonUI;

    void OpenTableNumber(int NO) { TNO = NO; }
    void ClickOn(engine::SceneObject* button);
    bool Pressing() const { return pressing_; }

    void OnDisabled() override;

private:
    engine::Routine Press(engine::Ref<engine::SceneObject> button);
    void Blocker(bool shown);
    bool pressing_ = false;
    engine::Ref<engine::SceneObject> pressed_;
};
