/*
 * Refreshes the lemon sauce by passing its title and upgrade key to the shared add-on refresh.
 */
#include "kitchen/restaurants/christmas/EventTable_FishLemonSauce.h"

#include "economy/GameConstentController.h"

void EventTable_FishLemonSauce::RefreshItemCondition() {
    RefreshAs(GameConstentController::ChristmasTable_FishLemonSauce, GameConstentController::ChristmasTable_FishLemonSauceUpgrade);
}
