/*
 * Places a finished shake or wafer on a matching holder, or destroys it when none matches. The
 * item's type is worked out once, then the container is walked in order and the first match ends
 * the call.
 */
#include "kitchen/restaurants/donut/Restaurant3RedyMadeServeItemControler.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "kitchen/restaurants/donut/Restaurant3_DrinkGlassHolder.h"
#include "kitchen/restaurants/donut/Restaurant3_Waffer.h"
#include "kitchen/restaurants/donut/Restaurant3_WaffersHolder.h"
#include "kitchen/restaurants/donut/Restuarant3_DrinkGlass.h"

void Restaurant3RedyMadeServeItemControler::KeepItemOnHolder(ReadyToServeItem* item) {
    if (item == nullptr) return;
    auto* shake = dynamic_cast<Restuarant3_DrinkGlass*>(item);
    const bool wafer = dynamic_cast<Restaurant3_Waffer*>(item) != nullptr;
    for (const auto& ref : container) {
        ReadyToDeliverHolder* holder = ref.Get();
        // Empty entries in the list are skipped, so the search goes on to later holders.
        if (holder == nullptr) continue;
        // The glass must name this very holder; another glass holder in the list does not do.
        if (shake && dynamic_cast<Restaurant3_DrinkGlassHolder*>(holder) && item->holderOfItem == holder) {
            DoTaskAfterItemKeepIContaner(item, holder);
            if (auto* fill = item->itemFillImage.Get()) fill->SetEnabled(false);
            if (auto* front = shake->frontSideGlassImage.Get()) front->SetEnabled(false);
            return;
        }
        if (wafer && dynamic_cast<Restaurant3_WaffersHolder*>(holder) && holder->isHolderFree && holder->isHolderUnlock) {
            // The shared placing step runs first, then the scale and pictures are set, so these
            // values are the last ones written.
            DoTaskAfterItemKeepIContaner(item, holder);
            item->Object().localScale = {1.0f, 1.0f};
            if (auto* image = item->thisItemImage.Get()) image->SetEnabled(true);
            // Child(0) is asked for only when a child exists; a wafer without one is still placed.
            if (item->Object().ChildCount() > 0)
                if (auto* child = item->Object().Child(0)->GetComponent<engine::Image>()) child->SetEnabled(true);
            return;
        }
    }
    // Reached only when no holder took the item, because both placing branches return early.
    engine::Engine::Current().Destroy(item->Owner());
}
