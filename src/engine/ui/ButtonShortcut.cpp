#include "engine/ui/ButtonShortcut.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"

namespace engine {

bool ButtonShortcut::OnAction(InputAction pressed) {
    if (pressed != action || !Owner()) return false;
    Button* button = Owner()->GetComponent<Button>();
    if (!button || !button->interactable || !button->IsActiveAndEnabled()) return false;
    button->Click();
    return true;
}

}  // namespace engine
