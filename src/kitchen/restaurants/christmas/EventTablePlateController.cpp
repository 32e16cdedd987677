/*
 * Routes the Christmas table's items to plates and picks the slot of each topping. TakesHeadItem
 * and AddOnSlot judge one plate without changing it, while SendHeadItemToWordsPlate acts: it moves
 * the item to the plate found for it or, for a cake or soup, destroys it. AddOnSlot hands over to
 * one function per plate kind, where 0 means refused. Those functions combine the plate's slot
 * flags with Holds, which is asked by title, so the titles the items carry must be the ones
 * checked here.
 */
#include "kitchen/restaurants/christmas/EventTablePlateController.h"

#include "economy/GameConstentController.h"
#include "engine/core/Engine.h"
#include "kitchen/restaurants/christmas/EventTable_Cake.h"
#include "kitchen/restaurants/christmas/EventTable_CakeBlueCream.h"
#include "kitchen/restaurants/christmas/EventTable_CakeChocolate.h"
#include "kitchen/restaurants/christmas/EventTable_CakeChrisTree.h"
#include "kitchen/restaurants/christmas/EventTable_CakePlate.h"
#include "kitchen/restaurants/christmas/EventTable_Fish.h"
#include "kitchen/restaurants/christmas/EventTable_FishLemonSauce.h"
#include "kitchen/restaurants/christmas/EventTable_FishOnion.h"
#include "kitchen/restaurants/christmas/EventTable_FishPlate.h"
#include "kitchen/restaurants/christmas/EventTable_GiftCandies.h"
#include "kitchen/restaurants/christmas/EventTable_GingerBreadCandies.h"
#include "kitchen/restaurants/christmas/EventTable_SnowCandies.h"
#include "kitchen/restaurants/christmas/EventTable_Soup.h"
#include "kitchen/restaurants/christmas/EventTable_SoupGreenLeaf.h"
#include "kitchen/restaurants/christmas/EventTable_SoupPlate.h"
#include "kitchen/restaurants/christmas/EventTable_SoupPotatos.h"
#include "kitchen/restaurants/christmas/EventTable_SoupSauce.h"

using GCC = GameConstentController;

namespace {
template <class T, class U>
bool Is(const U& object) {
    return dynamic_cast<const T*>(&object) != nullptr;
}

int FishSlot(const EventTable_FishPlate& plate, const ItemsAddons& item) {
    const bool onion = Is<EventTable_FishOnion>(item);
    const bool lemon = Is<EventTable_FishLemonSauce>(item);
    if (!onion && !lemon) return 0;
    if (!plate.isOneAddOneIskeepInPlate) return 1;
    if (plate.isTwoAddOnKeepInPlate) return 0;
    // Slot 2 needs the other topping on the plate, which refuses repeats: with an onion on, lemon
    // sauce gives 2 and a second onion reaches the final 0.
    if (lemon && plate.Holds(GCC::ChristmasTable_FishOnion)) return 2;
    if (onion && plate.Holds(GCC::ChristmasTable_FishLemonSauce)) return 2;
    return 0;
}

int SoupSlot(const EventTable_SoupPlate& plate, const ItemsAddons& item) {
    if (Is<EventTable_SoupPotatos>(item) || Is<EventTable_SoupSauce>(item))
        return plate.isOneAddOneIskeepInPlate ? 0 : 1;
    // The leaf does not look at slot 1, so slot 2 may fill first; potatoes or sauce can still take
    // slot 1 afterwards.
    if (Is<EventTable_SoupGreenLeaf>(item)) return plate.isTwoAddOnKeepInPlate ? 0 : 2;
    return 0;
}

int CakeSlot(const EventTable_CakePlate& plate, const ItemsAddons& item) {
    if (Is<EventTable_CakeBlueCream>(item) || Is<EventTable_CakeChocolate>(item))
        return plate.isOneAddOneIskeepInPlate ? 0 : 1;
    const bool gift = Is<EventTable_GiftCandies>(item);
    const bool tree = Is<EventTable_CakeChrisTree>(item);
    const bool ginger = Is<EventTable_GingerBreadCandies>(item);
    const bool snow = Is<EventTable_SnowCandies>(item);
    if (!(gift || tree || ginger || snow)) return 0;
    // Either cream will do, but without one a candy is refused even though slot 2 is free.
    const bool creamed = plate.Holds(GCC::ChristmasTable_CakeBlueCream) || plate.Holds(GCC::ChristmasTable_CakeChocolate);
    if (!creamed) return 0;
    if (!plate.isTwoAddOnKeepInPlate) return 2;
    if (plate.isThreeAddOnKeepInPlate) return 0;
    // From here slot 2 is full and slot 3 is free, so the titles held tell which group slot 2 has.
    // After a gift, a tree finds no second group and gives 0, while a snowman gives 3.
    const bool hasFirstGroup =
        plate.Holds(GCC::ChristmasTable_CakeGiftCandies) || plate.Holds(GCC::ChristmasTable_CakeTreeCandies);
    const bool hasSecondGroup =
        plate.Holds(GCC::ChristmasTable_CakeGingerBreadCandies) || plate.Holds(GCC::ChristmasTable_CakeSnowCandies);
    if ((ginger || snow) && hasFirstGroup) return 3;
    if ((tree || gift) && hasSecondGroup) return 3;
    return 0;
}
}  // namespace

void EventTablePlateController::SendHeadItemToWordsPlate(CookingItem* item) {
    if (item == nullptr) return;
    if (Plate* plate = PlateForHeadItem(*item)) {
        plate->MoveHeadItemPlate(item);
        // Leaving here keeps the item just placed from reaching the destroy below.
        return;
    }
    // A cake has no stove and a poured bowl has left its pot: nowhere to wait.
    if (Is<EventTable_Cake>(*item) || Is<EventTable_Soup>(*item)) engine::Engine::Current().Destroy(item->Owner());
}

bool EventTablePlateController::TakesHeadItem(const Plate& plate, const CookingItem& item) const {
    if (plate.isHeadItemIsKeepInPlate) return false;
    return (Is<EventTable_Fish>(item) && Is<EventTable_FishPlate>(plate)) ||
           (Is<EventTable_Soup>(item) && Is<EventTable_SoupPlate>(plate)) ||
           (Is<EventTable_Cake>(item) && Is<EventTable_CakePlate>(plate));
}

int EventTablePlateController::AddOnSlot(const Plate& plate, const ItemsAddons& item) const {
    // The head item comes first on these plates, unlike the burger shop's, where the bun does.
    // Testing it once here spares the three slot functions from doing so.
    if (!plate.isHeadItemIsKeepInPlate) return 0;
    if (const auto* fish = dynamic_cast<const EventTable_FishPlate*>(&plate)) return FishSlot(*fish, item);
    if (const auto* soup = dynamic_cast<const EventTable_SoupPlate*>(&plate)) return SoupSlot(*soup, item);
    if (const auto* cake = dynamic_cast<const EventTable_CakePlate*>(&plate)) return CakeSlot(*cake, item);
    return 0;
}
