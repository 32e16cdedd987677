/*
 * Refreshes the gift candies by passing their title and upgrade key to the shared add-on refresh.
 */
#include "kitchen/restaurants/christmas/EventTable_GiftCandies.h"

#include "economy/GameConstentController.h"

void EventTable_GiftCandies::RefreshItemCondition() {
    RefreshAs(GameConstentController::ChristmasTable_CakeGiftCandies, GameConstentController::ChristmasTable_CakeGiftCandiesUpgrade);
}
