/*
 * Refreshes a head-item source: its level first, because the cost is looked up by it.
 */
#include "kitchen/restaurants/christmas/EventTableCookingItem.h"

#include "engine/core/SceneObject.h"

void EventTableCookingItem::RefreshItemCondition() {
    const int eventLevel = EventTableStep::EventLevel();
    advanceNumber = EventTableStep::Level(advanceNumber, levelUpNos, eventLevel);
    itemCost = EventTableStep::At(pricesUp, advanceNumber);
    // A locked source already has its level and cost; only the dressing is skipped.
    if (eventLevel < levelNumberToUnlockThisItem) {
        Object().SetActive(false);
        return;
    }
    DressAtLevel();
}
