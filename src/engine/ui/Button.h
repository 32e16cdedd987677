#pragma once
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {

// A tappable control. Listeners run in the order they were added when the
// button is tapped while `interactable` and no ButtonLock above holds it.
//
// Two kinds of listeners: AddListener takes any function and is NOT copied
// with the button (it may capture pointers into the original); a persistent
// listener names a target component by handle and is copied with the button,
// its target remapped when it lies inside the copied tree.
//
// It answers the player (in real time, so also while play is stopped): held
// down it squashes to `pressedScale`, a click makes it bounce back through a
// little overshoot, a mouse over it lights it up, and a button that is not
// interactable is drawn dimmed and takes no tap. The squash is drawn only:
// the object's transform, its taps and tweens of its scale are not touched.
class Button : public Component {
    ENGINE_COMPONENT(Button)
public:
    enum class State { Normal, Hover, Pressed, Released, Disabled };
    static constexpr float kBounceSeconds = 0.35f;

    Button() = default;
    Button(const Button& other);

    bool interactable = true;
    // Off: no squash, bounce or highlight (a button whose picture moves by itself).
    bool animate = true;
    // Off: a button that is not interactable keeps its look (its sprite already says so).
    bool dimWhenDisabled = true;
    float pressedScale = 0.92f;

    void AddListener(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }
    void RemoveAllListeners() {
        listeners_.clear();
        persistent_.clear();
    }
    template <class T>
    void AddPersistentListener(T* target, void (T::*method)()) {
        persistent_.push_back({Ref<Component>(target), [method](Component& c) { (static_cast<T&>(c).*method)(); }});
    }
    // Runs the listeners as a tap would (when interactable), with the bounce.
    void Click();

    bool HandlesTaps() const override { return true; }
    void OnTapped() override { Click(); }
    void OnUpdate() override;
    void OnDisabled() override;
    size_t ListenerCount() const { return listeners_.size() + persistent_.size(); }

    // What the player sees now: disabled, held under the pointer, bouncing
    // after a click, under a free mouse, or at rest.
    State CurrentState() const;
    static const char* StateName(State state);
    // The drawn scale on top of the object's own (1 at rest).
    float FeedbackScale() const { return animate ? feedbackScale_ : 1.0f; }
    // How much the mouse lights it up, 0 to 1.
    float Highlight() const { return animate ? highlight_ : 0.0f; }
    // Whether it and what is on it are drawn dimmed.
    bool Dimmed() const { return dimWhenDisabled && !interactable; }

private:
    struct PersistentListener {
        Ref<Component> target;
        std::function<void(Component&)> call;
    };
    State StateWith(const SceneObject* hovered) const;
    bool Bouncing() const;
    std::vector<std::function<void()>> listeners_;
    std::vector<PersistentListener> persistent_;
    float feedbackScale_ = 1.0f;
    float highlight_ = 0.0f;
    double clickedAt_ = -1.0;  // real time of the last click, for the bounce
};

}  // namespace engine
