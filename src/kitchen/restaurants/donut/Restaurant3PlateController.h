#pragma once
#include "kitchen/PlateController.h"

// Donut-shop plate routing, usable plates in list order. A donut goes to a
// donut plate, a pastry to a pastry plate, whose head slot is free. On a donut
// plate with its donut: chocolate or strawberry cream take slot 1 when free;
// sprinkles slot 2 when free and the donut is iced. On a pastry plate with
// its pastry: white cream takes slot 1; jelly slot 2 once the cream is on;
// coconut slot 3 once cream and jelly are on. Nothing goes to a wafer plate.
// An add-on nobody admits is destroyed; a head item nobody takes stays put.
class Restaurant3PlateController : public PlateController {
    ENGINE_COMPONENT(Restaurant3PlateController)
public:
    bool TakesHeadItem(const Plate& plate, const CookingItem& item) const override;
    int AddOnSlot(const Plate& plate, const ItemsAddons& item) const override;
};
