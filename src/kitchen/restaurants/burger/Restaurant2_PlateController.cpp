/*
 * Answers two questions for the burger shop's plates: may this plate take this head item, and
 * which slot does this add-on get. Both methods read the plate's slot flags and the run-time types
 * and change nothing.
 */
#include "kitchen/restaurants/burger/Restaurant2_PlateController.h"

#include "kitchen/restaurants/burger/Restaurant2_BurgerBun.h"
#include "kitchen/restaurants/burger/Restaurant2_BurgerPatty.h"
#include "kitchen/restaurants/burger/Restaurant2_BurgerPlate.h"
#include "kitchen/restaurants/burger/Restaurant2_Cheese.h"
#include "kitchen/restaurants/burger/Restaurant2_GreenLeave.h"
#include "kitchen/restaurants/burger/Restaurant2_HotDog.h"
#include "kitchen/restaurants/burger/Restaurant2_HotDogPlate.h"
#include "kitchen/restaurants/burger/Restaurant2_KetchUp.h"
#include "kitchen/restaurants/burger/Restaurant2_Sausage.h"

namespace {
// The cast is made on a pointer, so a mismatch gives null instead of throwing.
template <class T, class U>
bool Is(const U& object) {
    return dynamic_cast<const T*>(&object) != nullptr;
}
}  // namespace

bool Restaurant2_PlateController::TakesHeadItem(const Plate& plate, const CookingItem& item) const {
    // Slot 1 holds the bun, so a full head slot or a missing bun refuses the item before its type
    // matters.
    if (plate.isHeadItemIsKeepInPlate || !plate.isOneAddOneIskeepInPlate) return false;
    return (Is<Restaurant2_BurgerPatty>(item) && Is<Restaurant2_BurgerPlate>(plate)) ||
           (Is<Restaurant2_Sausage>(item) && Is<Restaurant2_HotDogPlate>(plate));
}

int Restaurant2_PlateController::AddOnSlot(const Plate& plate, const ItemsAddons& item) const {
    const bool head = plate.isHeadItemIsKeepInPlate;
    if (Is<Restaurant2_BurgerPlate>(plate)) {
        // A bun asks only for a free slot 1, since it must come before the patty. With bun and
        // patty on, a cheese gives 2; a second cheese falls through to 0, which means no slot.
        if (Is<Restaurant2_BurgerBun>(item) && !plate.isOneAddOneIskeepInPlate) return 1;
        if (Is<Restaurant2_Cheese>(item) && head && !plate.isTwoAddOnKeepInPlate) return 2;
        if (Is<Restaurant2_GreenLeave>(item) && head && !plate.isThreeAddOnKeepInPlate) return 3;
        return 0;
    }
    if (Is<Restaurant2_HotDogPlate>(plate)) {
        if (Is<Restaurant2_HotDog>(item) && !plate.isOneAddOneIskeepInPlate) return 1;
        if (Is<Restaurant2_KetchUp>(item) && head && !plate.isTwoAddOnKeepInPlate) return 2;
    }
    return 0;
}
