#include "engine/ui/Button.h"

namespace engine {

Button::Button(const Button& other)
    : Component(other), interactable(other.interactable), persistent_(other.persistent_) {}

void Button::Click() {
    if (!interactable || !IsActiveAndEnabled()) return;
    // Copies: a listener may add or remove listeners, or destroy this button.
    auto listeners = listeners_;
    auto persistent = persistent_;
    for (auto& listener : listeners)
        if (listener) listener();
    for (auto& p : persistent)
        if (Component* target = p.target.Get()) p.call(*target);
}

}  // namespace engine
