#include "engine/ui/ButtonShortcut.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/ButtonLock.h"

namespace engine {

bool ButtonShortcut::OnAction(InputAction pressed) {
    if (pressed != action || !Owner()) return false;
    Button* button = Owner()->GetComponent<Button>();
    if (!button || !button->interactable || !button->IsActiveAndEnabled()) return false;
    // A locked button (its popup on its way out) still takes the key, so a
    // second press does not fall through to what lies below.
    if (ButtonLock::Locks(Owner())) return true;
    button->Click();
    return true;
}

}  // namespace engine
