#pragma once
#include "kitchen/PlateController.h"

// The Christmas table's plate routing, usable plates in list order, head
// item on for every add-on. A fish goes to a fish plate, a poured soup to a
// soup plate, a cake to a cake plate, whose head slot is free; a cake or a
// bowl of soup nobody takes is destroyed at once, a fish stays on its stove.
//   fish plate: onion or lemon sauce take slot 1; the other one slot 2.
//   soup plate: potatoes or sauce take slot 1; the green leaf slot 2, with
//     or without slot 1 filled.
//   cake plate: chocolate or blue cream take slot 1; on a creamed cake any
//     candy takes slot 2; slot 3 takes a candy of the other group (snowman
//     or gingerbread after a gift or tree, and the other way round).
// An add-on nobody admits is destroyed.
class EventTablePlateController : public PlateController {
    ENGINE_COMPONENT(EventTablePlateController)
public:
    void SendHeadItemToWordsPlate(CookingItem* item) override;
    bool TakesHeadItem(const Plate& plate, const CookingItem& item) const override;
    int AddOnSlot(const Plate& plate, const ItemsAddons& item) const override;
};
