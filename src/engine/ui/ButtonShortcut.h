#pragma once
#include "engine/core/Component.h"
#include "engine/core/InputAction.h"

namespace engine {

// Lets a key press the Button on the same object: with `action` Back, Escape
// (or Android's back button) clicks it; with Submit, Return or Space does. It
// answers only while its button is active and interactable, and the engine
// asks topmost first and stops at a popup's InputBlocker, so a shortcut on a
// popup's close button closes the top popup, and one on a screen's back
// button works only while no popup covers it.
class ButtonShortcut : public Component {
    ENGINE_COMPONENT(ButtonShortcut)
public:
    InputAction action = InputAction::Back;

    bool OnAction(InputAction pressed) override;
};

}  // namespace engine
