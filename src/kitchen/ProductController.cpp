#include "kitchen/ProductController.h"

#include "kitchen/ClickItem.h"

void ProductController::ChangeItemCondition() {
    // Copy first: a refresh may not change the list, but it must not be able to break the walk.
    const auto items = clickItems;
    for (const auto& ref : items)
        if (auto* item = ref.Get()) item->RefreshItemCondition();
}
