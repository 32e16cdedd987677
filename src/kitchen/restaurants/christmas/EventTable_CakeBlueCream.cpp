/*
 * Passes the blue cream's title and upgrade key to the refresh shared by the toppings.
 */
#include "kitchen/restaurants/christmas/EventTable_CakeBlueCream.h"

#include "economy/GameConstentController.h"

void EventTable_CakeBlueCream::RefreshItemCondition() {
    RefreshAs(GameConstentController::ChristmasTable_CakeBlueCream, GameConstentController::ChristmasTable_CakeBlueCreamUpgrade);
}
