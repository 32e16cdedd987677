/*
 * Supplies the tree candies' title and upgrade key; the shared topping refresh does the rest.
 */
#include "kitchen/restaurants/christmas/EventTable_CakeChrisTree.h"

#include "economy/GameConstentController.h"

void EventTable_CakeChrisTree::RefreshItemCondition() {
    RefreshAs(GameConstentController::ChristmasTable_CakeTreeCandies, GameConstentController::ChristmasTable_CakeTreeUpgrade);
}
