/*
 * Drives a carousel from one number, the scroll view's horizontal position. Select starts a tween
 * that writes it, and the frame update pulls it towards the nearest item once that tween has ended
 * and the pointer is up. Focus is worked out from the position each frame, so it can differ from
 * the selected index while the bar moves.
 */
#include "motion/Swipe.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/DevicePreferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "model/GameFlags.h"

float Swipe::ItemPosition(int index) const {
    const int n = static_cast<int>(items.size());
    // Fewer than two items would divide by zero or less. With five items, index 3 sits at 0.75.
    if (n < 2) return 0.0f;
    return static_cast<float>(index) / static_cast<float>(n - 1);
}

engine::ScrollView* Swipe::View() const {
    if (engine::ScrollView* view = scrollView.Get()) return view;
    return Owner() ? Owner()->GetComponent<engine::ScrollView>() : nullptr;
}

float Swipe::Position() const {
    const engine::ScrollView* view = View();
    return view ? view->NormalizedPosition().x : 0.0f;
}

void Swipe::SetPosition(float position) {
    if (engine::ScrollView* view = View())
        view->SetNormalizedPosition(engine::Vec2{std::clamp(position, 0.0f, 1.0f), view->NormalizedPosition().y});
}

int Swipe::FocusedItem() const {
    const int n = static_cast<int>(items.size());
    if (n < 2) return 0;
    const float spacing = 1.0f / static_cast<float>(n - 1);
    const float position = Position();
    // Bands touch, so a tie goes to the lower index: with five items, 0.375 is 0.125 from items 1
    // and 2 and gives 1.
    for (int i = 0; i < n; ++i)
        if (std::fabs(position - ItemPosition(i)) <= spacing / 2.0f) return i;
    return position < 0.0f ? 0 : n - 1;
}

void Swipe::OnFirstRun() {
    const int n = static_cast<int>(items.size());
    const int stored = engine::DevicePreferences::GetInt("mm", 0);
    // The stored number is 1-based: 3 of five items gives index 2 at position 0.5, while 0 or 9
    // gives index 0.
    selected_ = stored >= 1 && stored <= n ? stored - 1 : 0;
    SetPosition(ItemPosition(selected_));
}

bool Swipe::Select(int index) {
    if (GameFlags::iSLockDiOpne) return false;
    if (index < 0 || index >= static_cast<int>(items.size())) return false;
    // Set only after the index check, so a refused index leaves the latch free.
    GameFlags::iSLockDiOpne = true;
    selected_ = index;
    // The old tween must stop first, or two would write the position.
    easing_.Kill();
    const engine::Ref<Swipe> self = SelfRef<Swipe>();
    easing_ = engine::Tweens::Float(Owner(), Position(), ItemPosition(index), kSelectSeconds, [self](float value) {
                  if (Swipe* me = self.Get()) me->SetPosition(value);
              }).SetEase(engine::Ease::OutQuad);
    return true;
}

void Swipe::OnUpdate() {
    if (items.empty()) return;
    const int focused = FocusedItem();
    if (!easing_.IsActive() && !engine::Engine::Current().PointerIsDown()) {
        const float position = Position();
        SetPosition(position + (ItemPosition(focused) - position) * kPull);
    }
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
        engine::Button* button = items[static_cast<size_t>(i)].Get();
        if (!button) continue;
        button->interactable = i == focused;
        engine::SceneObject& object = button->Object();
        const float goal = i == focused ? kFocusScale : kRestScale;
        // The step is per frame, not per second: a focused button at 0.8 goes to 0.83, then 0.857.
        const float scale = object.localScale.x + (goal - object.localScale.x) * kPull;
        object.localScale = engine::Vec2{scale, scale};
    }
}
