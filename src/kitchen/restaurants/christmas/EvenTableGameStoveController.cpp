/*
 * Tells whether a Christmas stove can cook an item by comparing their run-time types.
 */
#include "kitchen/restaurants/christmas/EvenTableGameStoveController.h"

#include "kitchen/restaurants/christmas/EventTable_Fish.h"
#include "kitchen/restaurants/christmas/EventTable_FishStove.h"
#include "kitchen/restaurants/christmas/EventTable_Soup.h"
#include "kitchen/restaurants/christmas/EventTable_SoupStove.h"

bool EvenTableGameStoveController::Cooks(const ::Stove& stove, const CookingItem& item) const {
    // For a fish the stove's type alone decides: on a soup stove this returns false without trying
    // the soup line.
    if (dynamic_cast<const EventTable_Fish*>(&item)) return dynamic_cast<const EventTable_FishStove*>(&stove) != nullptr;
    if (dynamic_cast<const EventTable_Soup*>(&item)) return dynamic_cast<const EventTable_SoupStove*>(&stove) != nullptr;
    return false;
}
