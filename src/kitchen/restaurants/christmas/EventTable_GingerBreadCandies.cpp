/*
 * Refreshes the gingerbread candies by passing their title and upgrade key to the shared add-on
 * refresh.
 */
#include "kitchen/restaurants/christmas/EventTable_GingerBreadCandies.h"

#include "economy/GameConstentController.h"

void EventTable_GingerBreadCandies::RefreshItemCondition() {
    RefreshAs(GameConstentController::ChristmasTable_CakeGingerBreadCandies, GameConstentController::ChristmasTable_CakeGingerBreadUpgrade);
}
