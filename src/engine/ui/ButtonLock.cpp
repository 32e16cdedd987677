#include "engine/ui/ButtonLock.h"

#include "engine/core/SceneObject.h"

namespace engine {

bool ButtonLock::Locks(const SceneObject* object) {
    for (const SceneObject* o = object; o; o = o->Parent()) {
        const ButtonLock* lock = o->GetComponent<ButtonLock>();
        if (lock && lock->enabled) return true;
    }
    return false;
}

void ButtonLock::Set(SceneObject& object, bool locked) {
    ButtonLock* lock = object.GetComponent<ButtonLock>();
    if (!lock) {
        if (!locked) return;
        lock = object.AddComponent<ButtonLock>();
    }
    lock->enabled = locked;
}

}  // namespace engine
