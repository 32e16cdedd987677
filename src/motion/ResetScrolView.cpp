/*
 * Starts a routine on enable that waits one frame before it moves the scroll view.
 */
#include "motion/ResetScrolView.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/ScrollView.h"

void ResetScrolView::OnEnabled() { StartRoutine(ToTop()); }

engine::Routine ResetScrolView::ToTop() {
    co_await engine::NextFrame{};
    // The view is looked up only after the wait.
    engine::ScrollView* view = scrollView ? scrollView.Get() : Object().GetComponent<engine::ScrollView>();
    if (view) view->SetNormalizedPosition(engine::Vec2{view->NormalizedPosition().x, 1.0f});
}
