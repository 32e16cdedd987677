#pragma once
#include "engine/core/Component.h"
#include "engine/core/Tween.h"

namespace engine {

class SceneObject;

// While its tween runs, no Button on its object or below it answers a tap or
// a key shortcut; they keep their look. A popup shrinking away holds its
// buttons so, and the close button cannot be pressed a second time on the
// way out; a close stopped part way (its tween killed) frees them at once.
class ButtonLock : public Component {
    ENGINE_COMPONENT(ButtonLock)
public:
    Tween until;

    // Whether a lock holds `object` from itself or one of its parents.
    static bool Locks(const SceneObject* object);
    // Holds the buttons of `object` and below while `tween` runs (adding the
    // lock the first time); an empty tween frees them.
    static void Hold(SceneObject& object, Tween tween);
};

}  // namespace engine
