#pragma once
#include <string>
#include <vector>

#include "kitchen/restaurants/donut/Restaurant3_WhiteCream.h"

// The white cream source the counter uses: titled and priced as
// Restaurant3_WhiteCream (so the routing treats it as white cream), with its
// cream sprite by level. A tap puts a copy on a plate, without a sound, and
// moves the guidance on: the pastry guidance has a cream step, and without
// the call its highlight would stay on the cream with the plate not tappable.
class Restuarant3_WhiteCream : public Restaurant3_WhiteCream {
    ENGINE_COMPONENT(Restuarant3_WhiteCream)
public:
    std::vector<std::string> whiteCreamUpgrades;
    std::string whiteCreamSprits;

    void RefreshItemCondition() override;
    void OnTap() override;
    void KeepItemOnPlate() override;
};
