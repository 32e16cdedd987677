/*
 * Refreshes the snowman candies by passing their title and upgrade key to the shared add-on
 * refresh.
 */
#include "kitchen/restaurants/christmas/EventTable_SnowCandies.h"

#include "economy/GameConstentController.h"

void EventTable_SnowCandies::RefreshItemCondition() {
    RefreshAs(GameConstentController::ChristmasTable_CakeSnowCandies, GameConstentController::ChristmasTable_CakeSnowCandiesUpgrade);
}
