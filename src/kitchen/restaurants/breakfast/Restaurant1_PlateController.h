#pragma once
#include "kitchen/PlateController.h"

// Breakfast-house plate routing. A cooked crepe goes to the first usable
// crepe plate with no crepe on it. A topping goes to the first usable crepe
// plate that holds a crepe and admits it: chocolate or white cream as the
// first topping; strawberry only on chocolate, blueberries only on white
// cream, as the second. A topping nobody admits is destroyed.
class Restaurant1_PlateController : public PlateController {
    ENGINE_COMPONENT(Restaurant1_PlateController)
public:
    bool TakesHeadItem(const Plate& plate, const CookingItem& item) const override;
    int AddOnSlot(const Plate& plate, const ItemsAddons& item) const override;
};
