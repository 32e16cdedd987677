// The engine's key, wheel and hover input: the parts of the input path that
// are not presses and taps.
#include <vector>

#include "engine/core/Engine.h"

namespace engine {

namespace {

bool Alive(const Component& c) { return c.IsActiveAndEnabled() && !c.IsDestroyed(); }

// Asks the subtree topmost first. Returns true when the question is over:
// a component claimed the action (`claimed` set) or a blocker stopped it.
bool AskTopmostFirst(SceneObject& object, InputAction action, bool& claimed) {
    // An inactive or destroyed object answers false for its whole subtree, so nothing below it is
    // asked and nothing in it can block; the search goes on with its siblings.
    if (!object.ActiveSelf() || object.IsDestroyed()) return false;
    // Handlers may change the tree; walk copies of the lists.
    std::vector<Ref<SceneObject>> children;
    children.reserve(object.ChildCount());
    for (const auto& child : object.Children()) children.emplace_back(child.get());
    // Children are asked before the object's own components, last child first. A child that an
    // earlier handler destroyed reads as null through its Ref and is skipped.
    for (size_t i = children.size(); i-- > 0;)
        if (SceneObject* child = children[i].Get(); child && AskTopmostFirst(*child, action, claimed)) return true;
    std::vector<Ref<Component>> components;
    for (const auto& c : object.Components()) components.emplace_back(c.get());
    bool blocks = false;
    for (auto& ref : components) {
        Component* c = ref.Get();
        if (!c || !Alive(*c)) continue;
        if (c->OnAction(action)) {
            claimed = true;
            return true;
        }
        // A blocker does not cut off the components after it: with a blocker at position 0 and a
        // claimer at position 1, the claimer is still asked and the action ends as claimed. Only
        // when no component here claims it does the block end the search.
        blocks = blocks || c->BlocksActions();
    }
    return blocks;
}

}  // namespace

bool Engine::KeyDown(Key key) {
    InputEvent event = InputEvent::Of(InputEvent::Kind::KeyDown);
    event.key = key;
    NotifyInput(event);
    return SendAction(ActionForKey(key));
}

bool Engine::SendAction(InputAction action) {
    // The roots are gathered first because they are asked in reverse: with three roots the order
    // is 2, 1, 0.
    std::vector<SceneObject*> roots;
    ForEachRoot([&roots](SceneObject& root) { roots.push_back(&root); });
    bool claimed = false;
    for (size_t i = roots.size(); i-- > 0;)
        if (AskTopmostFirst(*roots[i], action, claimed)) break;
    // False covers two outcomes, an action nobody wanted and one that a blocker stopped.
    return claimed;
}

bool Engine::Wheel(Vec2 world, Vec2 notches) {
    InputEvent event = InputEvent::Of(InputEvent::Kind::Wheel, world);
    event.notches = notches;
    NotifyInput(event);
    SceneObject* hit = HitTest(world);
    if (hit == nullptr) return false;
    // Only the hit object itself is checked for blockers, and before any scrolling, so a blocker
    // on one of its ancestors does not stop the wheel.
    for (const auto& c : hit->Components())
        if (c->enabled && !c->IsDestroyed() && c->BlocksInput()) return false;  // swallowed
    // The event climbs from the hit object towards the root until a component takes it. The loop
    // ends at the object without a parent, so a root's own components are not offered the scroll.
    for (SceneObject* o = hit; o && o->Parent(); o = o->Parent()) {
        std::vector<Ref<Component>> components;
        for (const auto& c : o->Components()) components.emplace_back(c.get());
        for (auto& ref : components)
            if (Component* c = ref.Get(); c && Alive(*c) && c->OnScroll(notches)) return true;
    }
    return false;
}

void Engine::PointerLeave() {
    NotifyInput(InputEvent::Of(InputEvent::Kind::Leave));
    pointerPresent_ = false;
    hovered_ = nullptr;
    hoverKnown_ = false;
}

SceneObject* Engine::HoveredObject() {
    // Dropping the cached answer forces a fresh hit test even within the same frame; the result
    // then also serves later HoveredThisFrame calls.
    hoverKnown_ = false;
    return HoveredThisFrame();
}

SceneObject* Engine::HoveredThisFrame() {
    if (!pointerPresent_) return nullptr;
    // The hit test is repeated only when the frame count has moved on or the cache was dropped.
    if (!hoverKnown_ || hoverFrame_ != time_.frameCount) {
        hovered_ = HandlerFor(HitTest(lastPointer_));
        hoverFrame_ = time_.frameCount;
        hoverKnown_ = true;
    }
    return hovered_.Get();
}

}  // namespace engine
