/*
 * A lock keeps the tween itself, and Locks asks each enabled one from the object up to the root
 * whether it still runs, so a lock ends by itself.
 */
#include "engine/ui/ButtonLock.h"

#include "engine/core/SceneObject.h"

namespace engine {

bool ButtonLock::Locks(const SceneObject* object) {
    for (const SceneObject* o = object; o; o = o->Parent()) {
        const ButtonLock* lock = o->GetComponent<ButtonLock>();
        if (lock && lock->enabled && lock->until.IsActive()) return true;
    }
    return false;
}

void ButtonLock::Hold(SceneObject& object, Tween tween) {
    ButtonLock* lock = object.GetComponent<ButtonLock>();
    if (!lock) {
        // With no lock there is nothing to free, so none is added.
        if (!tween.IsActive()) return;
        lock = object.AddComponent<ButtonLock>();
    }
    lock->until = tween;
}

}  // namespace engine
