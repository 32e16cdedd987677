/*
 * Turns clicks into listener calls and works out how the button answers the pointer. Click stores
 * the time; on each update StateWith weighs that time against the pointer, and OnUpdate then
 * either follows the bounce curve or eases the scale and highlight towards their targets.
 */
#include "engine/ui/Button.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/ui/ButtonLock.h"

namespace engine {

namespace {
constexpr float kPi = 3.14159265358979f;
// How fast the squash and the highlight follow the pointer, per second.
constexpr float kFollowRate = 30.0f;
constexpr float kHighlightRate = 18.0f;
// The bounce: a damped swing from the pressed scale through 1.
constexpr float kBounceSwingsPerSecond = 1.0f / 0.24f;
constexpr float kBounceDamping = 11.0f;
}  // namespace

// The click time and the eased values are left at rest, so a copy made in the middle of a bounce
// does not bounce itself.
Button::Button(const Button& other)
    : Component(other),
      interactable(other.interactable),
      animate(other.animate),
      dimWhenDisabled(other.dimWhenDisabled),
      pressedScale(other.pressedScale),
      persistent_(other.persistent_) {}

void Button::Click() {
    if (!interactable || !IsActiveAndEnabled() || ButtonLock::Locks(Owner())) return;
    // Set before the listeners run: one of them may destroy this button, and no member may be
    // touched after that.
    clickedAt_ = Engine::Current().GetTime().unscaledTime;
    // Copies: a listener may add or remove listeners, or destroy this button.
    auto listeners = listeners_;
    auto persistent = persistent_;
    for (auto& listener : listeners)
        if (listener) listener();
    // A target destroyed in the meantime, even by an earlier listener of this same click, gives
    // null and is skipped.
    for (auto& p : persistent)
        if (Component* target = p.target.Get()) p.call(*target);
}

bool Button::Bouncing() const {
    return clickedAt_ >= 0.0 && Engine::Current().GetTime().unscaledTime - clickedAt_ < kBounceSeconds;
}

Button::State Button::CurrentState() const {
    if (!interactable) return State::Disabled;
    if (!Owner() || !IsActiveAndEnabled()) return State::Normal;
    return StateWith(Engine::Current().HoveredObject());
}

// The order of the tests decides: a new press cuts a bounce short, and a bounce wins over a mouse
// still resting on the button. Hover needs the pointer up, so a press begun elsewhere and moved
// over here does not light it.
Button::State Button::StateWith(const SceneObject* hovered) const {
    if (!interactable) return State::Disabled;
    if (!Owner() || !IsActiveAndEnabled()) return State::Normal;
    const Engine& world = Engine::Current();
    const bool over = hovered == Owner();
    if (over && world.PressedObject() == Owner()) return State::Pressed;
    if (Bouncing()) return State::Released;
    if (over && !world.PointerIsDown()) return State::Hover;
    return State::Normal;
}

const char* Button::StateName(State state) {
    switch (state) {
        case State::Hover: return "hover";
        case State::Pressed: return "pressed";
        case State::Released: return "released";
        case State::Disabled: return "disabled";
        case State::Normal: break;
    }
    return "normal";
}

void Button::OnUpdate() {
    const Time& time = Engine::Current().GetTime();
    const float dt = time.unscaledDeltaTime;
    const State state = StateWith(Engine::Current().HoveredThisFrame());
    if (state == State::Released) {
        const float t = static_cast<float>(time.unscaledTime - clickedAt_);
        // With pressedScale 0.92 this starts at 0.92, passes 1 and reaches about 1.02 at 0.12 s,
        // half a swing later. By kBounceSeconds the swing is below 0.002, so the change to the
        // easing below does not show.
        feedbackScale_ = 1.0f + (pressedScale - 1.0f) * std::cos(2.0f * kPi * kBounceSwingsPerSecond * t) *
                                    std::exp(-kBounceDamping * t);
    } else {
        const float target = state == State::Pressed ? pressedScale : 1.0f;
        // The exponential makes the speed independent of the frame rate: a frame of 1/60 s covers
        // 1 - exp(-0.5), about 39% of the way, and two of 1/120 s end at the same place.
        feedbackScale_ += (target - feedbackScale_) * (1.0f - std::exp(-kFollowRate * dt));
        // Easing alone only creeps closer, so the last thousandth is jumped to rest exactly on the
        // target.
        if (std::fabs(feedbackScale_ - target) < 1e-3f) feedbackScale_ = target;
    }
    const float lit = state == State::Hover || state == State::Pressed ? 1.0f : 0.0f;
    highlight_ += (lit - highlight_) * (1.0f - std::exp(-kHighlightRate * dt));
    if (std::fabs(highlight_ - lit) < 1e-3f) highlight_ = lit;
}

// Without this a button disabled while squashed or lit would still look so when enabled again. The
// negative time means no click, which Bouncing checks for.
void Button::OnDisabled() {
    feedbackScale_ = 1.0f;
    highlight_ = 0.0f;
    clickedAt_ = -1.0;
}

}  // namespace engine
