#pragma once
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {

// A tappable control. Listeners run in the order they were added when the
// button is tapped while `interactable`.
//
// Two kinds of listeners: AddListener takes any function and is NOT copied
// with the button (it may capture pointers into the original); a persistent
// listener names a target component by handle and is copied with the button,
// its target remapped when it lies inside the copied tree.
class Button : public Component {
    ENGINE_COMPONENT(Button)
public:
    Button() = default;
    Button(const Button& other);

    bool interactable = true;

    void AddListener(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }
    void RemoveAllListeners() {
        listeners_.clear();
        persistent_.clear();
    }
    template <class T>
    void AddPersistentListener(T* target, void (T::*method)()) {
        persistent_.push_back({Ref<Component>(target), [method](Component& c) { (static_cast<T&>(c).*method)(); }});
    }
    // Runs the listeners as a tap would (when interactable).
    void Click();

    bool HandlesTaps() const override { return true; }
    void OnTapped() override { Click(); }
    size_t ListenerCount() const { return listeners_.size() + persistent_.size(); }

private:
    struct PersistentListener {
        Ref<Component> target;
        std::function<void(Component&)> call;
    };
    std::vector<std::function<void()>> listeners_;
    std::vector<PersistentListener> persistent_;
};

}  // namespace engine
