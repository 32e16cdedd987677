/*
 * Refreshes the sauce by passing its title and upgrade key to the shared add-on refresh.
 */
#include "kitchen/restaurants/christmas/EventTable_SoupSauce.h"

#include "economy/GameConstentController.h"

void EventTable_SoupSauce::RefreshItemCondition() {
    RefreshAs(GameConstentController::ChristmasTable_SoupSauce, GameConstentController::ChristmasTable_SoupSauceUpgrade);
}
