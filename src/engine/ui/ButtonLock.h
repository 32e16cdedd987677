#pragma once
#include "engine/core/Component.h"

namespace engine {

class SceneObject;

// While enabled, no Button on its object or below it answers a tap or a key
// shortcut; they keep their look (a popup shrinking away, whose close
// button must not be pressed a second time on its way out).
class ButtonLock : public Component {
    ENGINE_COMPONENT(ButtonLock)
public:
    // Whether an enabled lock sits on `object` or one of its parents.
    static bool Locks(const SceneObject* object);
    // Locks or frees the buttons of `object` and below, adding the lock the first time.
    static void Set(SceneObject& object, bool locked);
};

}  // namespace engine
