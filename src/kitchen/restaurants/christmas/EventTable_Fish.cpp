/*
 * Gives the fish its title, then leaves the rest to the shared event-table item refresh.
 */
#include "kitchen/restaurants/christmas/EventTable_Fish.h"

#include "economy/GameConstentController.h"

void EventTable_Fish::RefreshItemCondition() {
    itemTitle = GameConstentController::ChristmasTable_Fish;
    EventTableCookingItem::RefreshItemCondition();
}
