#pragma once
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/InputAction.h"
#include "engine/core/Math.h"

namespace engine {

class Engine;
class SceneObject;
class Routine;
struct RoutineHandle;

// Every concrete component class names itself with this macro; it gives the
// engine a way to copy the component (field by field, through the copy
// constructor), a type name for dumps, and whether the class has an OnUpdate
// of its own or inherited (components without one cost nothing per frame).
// A subclass that lacks the macro is taken to update.
#define ENGINE_COMPONENT(ClassName)                                                      \
public:                                                                                  \
    std::unique_ptr<::engine::Component> Clone() const override {                        \
        return std::make_unique<ClassName>(*this);                                      \
    }                                                                                    \
    const char* TypeName() const override { return #ClassName; }                         \
    bool HasUpdateHook() const override {                                                \
        return typeid(*this) != typeid(ClassName) ||                                     \
               !std::is_same_v<decltype(&ClassName::OnUpdate), void (::engine::Component::*)()>; \
    }                                                                                    \
                                                                                         \
private:

// A piece of behaviour attached to a scene object. The engine calls the hooks
// below; the order is fixed and documented in docs/architecture.md:
//
//  OnCreated    once, right after the component exists: when it is added at
//               run time, or, for a scene being built or a tree being copied,
//               once the whole tree exists (so references set by the builder
//               or remapped by the copy are in place). Runs whether or not the
//               object is active.
//  OnEnabled    whenever the component becomes active-and-enabled (object
//               active in the hierarchy and `enabled` set), after OnCreated.
//  OnFirstRun   once, at the start of the first frame in which the component
//               is active-and-enabled, before any OnUpdate of that frame.
//  OnUpdate     every frame while active-and-enabled.
//  OnDisabled   whenever it stops being active-and-enabled; its routines stop.
//  OnDestroyed  once, at the end of the frame in which it (or its object) was
//               destroyed, after OnDisabled. No hook runs after it.
//  OnFocusChanged  when the app loses (false) or regains (true) focus, and
//               with false before the app quits.
//  OnTapped     when the player taps the object (or a child tap target that
//               has no tap handler of its own) and HandlesTaps() is true.
//  OnAction     when a key means Back or Submit: components are asked
//               topmost first (reverse draw order) until one returns true;
//               an active InputBlocker over the whole screen stops the
//               question from going below it.
//  OnScroll     when the mouse wheel turns over the object (or a child that
//               does not take it); returns true when it took it.
class Component : public EngineObject {
public:
    Component() = default;
    Component(const Component& other);
    ~Component() override;

    virtual std::unique_ptr<Component> Clone() const = 0;
    virtual const char* TypeName() const = 0;
    // False when OnUpdate is the empty one of this base class: the frame then
    // never visits the component. ENGINE_COMPONENT answers it per class.
    virtual bool HasUpdateHook() const { return true; }

    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    virtual void OnFirstRun() {}
    virtual void OnUpdate() {}
    virtual void OnDisabled() {}
    virtual void OnDestroyed() {}
    virtual void OnFocusChanged(bool /*hasFocus*/) {}
    virtual void OnTapped() {}
    virtual bool HandlesTaps() const { return false; }
    // True when the object's rectangle catches taps because of this component.
    virtual bool IsTapTarget() const { return false; }
    // True when a tap that lands on this component's object must go no further.
    virtual bool BlocksInput() const { return false; }
    // True when taps outside this object's rectangle must not reach its
    // children (a scroll view's content that is scrolled out of sight).
    virtual bool ClipsChildren() const { return false; }
    // Drags: a press that moves further than a few pixels becomes a drag of
    // the nearest component (on the pressed object or above) that handles drags.
    virtual bool HandlesDrags() const { return false; }
    virtual void OnDragBegin(Vec2 /*world*/) {}
    virtual void OnDrag(Vec2 /*world*/, Vec2 /*delta*/) {}
    virtual void OnDragEnd(Vec2 /*world*/) {}
    // Keys: true claims the action, so nothing below hears it.
    virtual bool OnAction(InputAction /*action*/) { return false; }
    // True when actions must not reach what is drawn below this object (a popup's backdrop).
    virtual bool BlocksActions() const { return false; }
    // The mouse wheel, in notches (y > 0: away from the player, as in "scroll up").
    virtual bool OnScroll(Vec2 /*notches*/) { return false; }

    SceneObject* Owner() const { return owner_; }
    SceneObject& Object() const { return *owner_; }

    // Change it with SetEnabled: that runs OnEnabled/OnDisabled and tells the
    // frame. A direct write is seen by the frame only while the component is
    // on its lists (it skips a component whose flag is cleared).
    bool enabled = true;
    void SetEnabled(bool value);
    bool IsActiveAndEnabled() const;
    bool HasStarted() const { return started_; }
    bool IsDestroyed() const { return destroyRequested_; }

    // Runs a routine owned by this component until its first wait. Does nothing
    // (and drops the routine) when the component is not active-and-enabled.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    template <class T>
    Ref<T> SelfRef() const { return Ref<T>(static_cast<const T*>(this)); }

private:
    friend class SceneObject;
    friend class Engine;
    SceneObject* owner_ = nullptr;
    bool created_ = false;
    bool started_ = false;
    bool hookEnabled_ = false;  // the last OnEnabled/OnDisabled hook called
    bool destroyRequested_ = false;
    // The frame's book-keeping (see Engine): the engine whose update list
    // holds this component, its slot there, whether it still waits to be
    // sorted in, and whether it waits for its first run.
    Engine* listedIn_ = nullptr;
    size_t listSlot_ = 0;
    bool joining_ = false;
    bool queuedFirstRun_ = false;
};

}  // namespace engine
