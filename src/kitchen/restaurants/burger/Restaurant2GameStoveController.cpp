/*
 * Matches each burger-shop item to its own kind of grill by runtime type.
 */
#include "kitchen/restaurants/burger/Restaurant2GameStoveController.h"

#include "kitchen/restaurants/burger/Restaurant2_BurgerPatty.h"
#include "kitchen/restaurants/burger/Restaurant2_BurgerPattyStove.h"
#include "kitchen/restaurants/burger/Restaurant2_HotDogStove.h"
#include "kitchen/restaurants/burger/Restaurant2_Sausage.h"

bool Restaurant2GameStoveController::Cooks(const ::Stove& stove, const CookingItem& item) const {
    // A patty is settled here: on any other stove the answer is false, without trying the sausage
    // rule. Items of neither kind fall through to the final false.
    if (dynamic_cast<const Restaurant2_BurgerPatty*>(&item))
        return dynamic_cast<const Restaurant2_BurgerPattyStove*>(&stove) != nullptr;
    if (dynamic_cast<const Restaurant2_Sausage*>(&item))
        return dynamic_cast<const Restaurant2_HotDogStove*>(&stove) != nullptr;
    return false;
}
