/*
 * Runs the shared topping refresh with the title and upgrade key of the chocolate.
 */
#include "kitchen/restaurants/christmas/EventTable_CakeChocolate.h"

#include "economy/GameConstentController.h"

void EventTable_CakeChocolate::RefreshItemCondition() {
    RefreshAs(GameConstentController::ChristmasTable_CakeChocolate, GameConstentController::ChristmasTable_CakeChocolateUpgrade);
}
