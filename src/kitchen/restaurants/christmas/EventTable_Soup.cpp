/*
 * Gives the soup its title, then leaves the rest to the shared event-table item refresh.
 */
#include "kitchen/restaurants/christmas/EventTable_Soup.h"

#include "economy/GameConstentController.h"

void EventTable_Soup::RefreshItemCondition() {
    itemTitle = GameConstentController::ChristmasTable_Soup;
    EventTableCookingItem::RefreshItemCondition();
}
