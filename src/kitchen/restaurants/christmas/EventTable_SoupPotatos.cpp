/*
 * Refreshes the potatoes by passing their title and upgrade key to the shared add-on refresh.
 */
#include "kitchen/restaurants/christmas/EventTable_SoupPotatos.h"

#include "economy/GameConstentController.h"

void EventTable_SoupPotatos::RefreshItemCondition() {
    RefreshAs(GameConstentController::ChristmasTable_SoupPotatoes, GameConstentController::ChristmasTable_SoupPotatosUpgrade);
}
