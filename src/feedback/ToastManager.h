#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"

// Short messages that go away by themselves (why a booster is locked, "the
// shop is coming soon"). A toast is a child "Toast" of the object it is shown
// at: a copy of the scene's toast template when the scene's ToastManager has
// one (an object with a child "Text"), otherwise the game's dark pill as wide
// as its message. It pops in, stays, shrinks and is destroyed toastDuration
// (0.8 s) after it appeared. Several toasts may show at once, each on its own
// timer. Toasts count real time, so one shown while play is stopped still
// goes away.
//
// Hooks:
//  OnCreated    claims Instance; a later one destroys its own object (it
//               does not survive scene changes).
//  OnDestroyed  clears Instance.
class ToastManager : public engine::Component {
    ENGINE_COMPONENT(ToastManager)
public:
    static inline ToastManager* Instance = nullptr;
    static constexpr float kDefaultDuration = 0.8f;
    // The pop in and the shrink, inside the toast's duration.
    static constexpr float kMotionSeconds = 0.15f;

    engine::Ref<engine::SceneObject> toastTemplate;
    engine::Ref<engine::SceneObject> toastParent;
    float toastDuration = kDefaultDuration;

    // Shows `message` as a toast in `obj`. Returns the toast.
    engine::SceneObject* ShowToast(const std::string& message, engine::SceneObject* obj);

    // A toast in `at` through the scene's ToastManager, or with the default
    // look and duration when the scene has none.
    static engine::SceneObject* Show(engine::SceneObject& at, const std::string& message);

    void OnCreated() override;
    void OnDestroyed() override;
};

// The widest a default toast grows over something `panelWidth` wide: 1000 px
// at most, and inside a panel by kToastPanelMargin on each side; over a spot
// too narrow to hold a toast (a button), only the screen bounds it.
float ToastMaxWidth(float panelWidth);
inline constexpr float kToastMaxWidth = 1000.0f;
inline constexpr float kToastMinWidth = 300.0f;
inline constexpr float kToastPanelMargin = 30.0f;
