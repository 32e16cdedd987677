/*
 * Decides which plate takes a head item and which add-on slot a topping gets. The answers come
 * from the runtime types of plate and item and from the plate's keep-in-plate flags; both methods
 * are queries that change nothing. A topping needs the head item in place, while a new head item
 * needs it absent, so one plate state never admits both.
 */
#include "kitchen/restaurants/seafood/Restaurant4_PlateController.h"

#include <string>

#include "economy/GameConstentController.h"
#include "kitchen/restaurants/seafood/Restaurant4FishPlate.h"
#include "kitchen/restaurants/seafood/Restaurant4LoobsterPlate.h"
#include "kitchen/restaurants/seafood/Restaurant4_Asparagus.h"
#include "kitchen/restaurants/seafood/Restaurant4_Fish.h"
#include "kitchen/restaurants/seafood/Restaurant4_Lemon.h"
#include "kitchen/restaurants/seafood/Restaurant4_Loobster.h"
#include "kitchen/restaurants/seafood/Restaurant4_Minies.h"
#include "kitchen/restaurants/seafood/Restaurant4_Vinager.h"

namespace {
template <class T, class U>
bool Is(const U& object) {
    // The pointer form of dynamic_cast yields null on a mismatch instead of throwing, so a foreign
    // type simply counts as false.
    return dynamic_cast<const T*>(&object) != nullptr;
}

// Two toppings that go on in either order: either one takes slot 1, then
// the other one slot 2.
int PairSlot(const Restaurant4_Plate& plate, bool first, bool second, const std::string& firstTitle,
             const std::string& secondTitle) {
    if (!first && !second) return 0;
    if (!plate.isOneAddOneIskeepInPlate) return 1;
    if (plate.isTwoAddOnKeepInPlate) return 0;
    // With a lemon in slot 1, minced garnish finds the lemon's title and gets 2; a second lemon
    // looks for the garnish, finds none and gets 0, the refusal.
    if (first && plate.Holds(secondTitle)) return 2;
    if (second && plate.Holds(firstTitle)) return 2;
    return 0;
}
}  // namespace

bool Restaurant4_PlateController::TakesHeadItem(const Plate& plate, const CookingItem& item) const {
    if (plate.isHeadItemIsKeepInPlate) return false;
    return (Is<Restaurant4_Loobster>(item) && Is<Restaurant4LoobsterPlate>(plate)) ||
           (Is<Restaurant4_Fish>(item) && Is<Restaurant4FishPlate>(plate));
}

int Restaurant4_PlateController::AddOnSlot(const Plate& plate, const ItemsAddons& item) const {
    if (!plate.isHeadItemIsKeepInPlate) return 0;
    using GCC = GameConstentController;
    if (const auto* lobster = dynamic_cast<const Restaurant4LoobsterPlate*>(&plate))
        return PairSlot(*lobster, Is<Restaurant4_Asparagus>(item), Is<Restaurant4_Vinager>(item), GCC::Rest4_Asparagus,
                        GCC::Rest4_Vinager);
    if (const auto* fish = dynamic_cast<const Restaurant4FishPlate*>(&plate))
        return PairSlot(*fish, Is<Restaurant4_Lemon>(item), Is<Restaurant4_Minies>(item), GCC::Rest4_Lemon,
                        GCC::Rest4_Minies);
    return 0;
}
