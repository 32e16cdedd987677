/*
 * Extends the plain white cream refresh with a sprite choice and makes a tap send a copy to a
 * plate.
 */
#include "kitchen/restaurants/donut/Restuarant3_WhiteCream.h"

#include "kitchen/RestaurantTutorials.h"
#include "kitchen/UpgradeSprites.h"

void Restuarant3_WhiteCream::RefreshItemCondition() {
    // Must come first: it loads the advanceNumber used by Pick below.
    Restaurant3_WhiteCream::RefreshItemCondition();
    UpgradeSprites::Pick(whiteCreamUpgrades, advanceNumber, whiteCreamSprits, *this, "whiteCreamUpgrades");
}

void Restuarant3_WhiteCream::KeepItemOnPlate() { SendCopyToPlate(&Object()); }

void Restuarant3_WhiteCream::OnTap() {
    RestaurantTutorials::Advance();
    KeepItemOnPlate();
}
