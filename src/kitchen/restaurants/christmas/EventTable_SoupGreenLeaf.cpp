/*
 * Refreshes the green leaf by passing its title and upgrade key to the shared add-on refresh.
 */
#include "kitchen/restaurants/christmas/EventTable_SoupGreenLeaf.h"

#include "economy/GameConstentController.h"

void EventTable_SoupGreenLeaf::RefreshItemCondition() {
    RefreshAs(GameConstentController::ChristmasTable_SoupGreenLeaf, GameConstentController::ChristmasTable_SoupGreenLeafUpgrade);
}
