#pragma once
#include "kitchen/PlateController.h"

// Seafood plate routing, plates in list order. A cooked lobster goes to a
// lobster plate, a fish to a fish plate, whose head slot is free. With the
// lobster on, asparagus or vinegar take slot 1 when it is free, and the other
// one slot 2; with the fish on, lemon or minced garnish likewise. An add-on
// nobody admits (a second lemon, say) is destroyed; a head item nobody takes
// stays on its stove.
class Restaurant4_PlateController : public PlateController {
    ENGINE_COMPONENT(Restaurant4_PlateController)
public:
    bool TakesHeadItem(const Plate& plate, const CookingItem& item) const override;
    int AddOnSlot(const Plate& plate, const ItemsAddons& item) const override;
};
