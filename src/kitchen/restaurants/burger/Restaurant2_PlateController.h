#pragma once
#include "kitchen/PlateController.h"

// Burger-shop plate routing, plates in list order. A patty goes to a burger
// plate, a sausage to a hot-dog plate, when its head slot is free and its bun
// is on it. On a burger plate a burger bun takes slot 1 when free; cheese
// slot 2 and lettuce slot 3 once the patty is on (either order). On a hot-dog
// plate a hot-dog bun takes slot 1 when free; ketchup slot 2 once the sausage
// is on. An add-on nobody admits is destroyed; a head item nobody takes stays
// on its grill.
class Restaurant2_PlateController : public PlateController {
    ENGINE_COMPONENT(Restaurant2_PlateController)
public:
    bool TakesHeadItem(const Plate& plate, const CookingItem& item) const override;
    int AddOnSlot(const Plate& plate, const ItemsAddons& item) const override;
};
