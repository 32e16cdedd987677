/*
 * Answers two questions about a plate without changing it: may this cooked item be its base, and
 * which slot may this add-on take. Both answers come from the runtime types of plate and item and
 * from the plate's own flags, so those flags must be up to date before either method is called.
 */
#include "kitchen/restaurants/donut/Restaurant3PlateController.h"

#include "kitchen/restaurants/donut/Restaurant3DonutPlate.h"
#include "kitchen/restaurants/donut/Restaurant3PestriesPlate.h"
#include "kitchen/restaurants/donut/Restaurant3_Chocolate.h"
#include "kitchen/restaurants/donut/Restaurant3_CoConut.h"
#include "kitchen/restaurants/donut/Restaurant3_Donut.h"
#include "kitchen/restaurants/donut/Restaurant3_Pestries.h"
#include "kitchen/restaurants/donut/Restaurant3_Sprinkles.h"
#include "kitchen/restaurants/donut/Restaurant3_StraberryCream.h"
#include "kitchen/restaurants/donut/Restaurant3_WhiteCream.h"
#include "kitchen/restaurants/donut/Restuarant3_Jelly.h"

namespace {
// Also matches classes derived from T, as dynamic_cast does.
template <class T, class U>
bool Is(const U& object) {
    return dynamic_cast<const T*>(&object) != nullptr;
}
}  // namespace

bool Restaurant3PlateController::TakesHeadItem(const Plate& plate, const CookingItem& item) const {
    // A plate that already has its base refuses a second one.
    if (!plate.isplateIsAbleToUse || plate.isHeadItemIsKeepInPlate) return false;
    return (Is<Restaurant3_Donut>(item) && Is<Restaurant3DonutPlate>(plate)) ||
           (Is<Restaurant3_Pestries>(item) && Is<Restaurant3PestriesPlate>(plate));
}

int Restaurant3PlateController::AddOnSlot(const Plate& plate, const ItemsAddons& item) const {
    // Slot 0 means refused. Add-ons need a base on the plate first.
    if (!plate.isplateIsAbleToUse || !plate.isHeadItemIsKeepInPlate) return 0;
    const bool one = plate.isOneAddOneIskeepInPlate;
    const bool two = plate.isTwoAddOnKeepInPlate;
    if (Is<Restaurant3DonutPlate>(plate)) {
        if ((Is<Restaurant3_Chocolate>(item) || Is<Restaurant3_StraberryCream>(item)) && !one) return 1;
        // With the donut and chocolate on, one is true and two is false: sprinkles get slot 2,
        // while strawberry cream fails the slot 1 test and gets 0.
        if (Is<Restaurant3_Sprinkles>(item) && one && !two) return 2;
        return 0;
    }
    if (Is<Restaurant3PestriesPlate>(plate)) {
        if (Is<Restaurant3_WhiteCream>(item) && !one) return 1;
        if (Is<Restuarant3_Jelly>(item) && one && !two) return 2;
        // Coconut needs both earlier slots filled, so cream alone yields 0 here.
        if (Is<Restaurant3_CoConut>(item) && one && two && !plate.isThreeAddOnKeepInPlate) return 3;
    }
    return 0;
}
