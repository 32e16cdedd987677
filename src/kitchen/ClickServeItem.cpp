/*
 * Offers this item's object, with its achievement counter, to the running restaurant, if any.
 */
#include "kitchen/ClickServeItem.h"

#include "kitchen/RestaurantController.h"

void ClickServeItem::DeliverOrderToCustomer() {
    if (auto* restaurant = RestaurantController::instance)
        restaurant->DeliverItemToCustomer(Owner(), itemAchRewardOnCompletingGoals);
}
