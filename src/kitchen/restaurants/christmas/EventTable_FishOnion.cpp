/*
 * Refreshes the onion by passing its title and upgrade key to the shared add-on refresh.
 */
#include "kitchen/restaurants/christmas/EventTable_FishOnion.h"

#include "economy/GameConstentController.h"

void EventTable_FishOnion::RefreshItemCondition() {
    RefreshAs(GameConstentController::ChristmasTable_FishOnion, GameConstentController::ChristmasTable_FishOnionUpgrade);
}
