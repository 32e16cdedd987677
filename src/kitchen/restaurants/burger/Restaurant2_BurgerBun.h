#pragma once
#include <string>
#include <vector>

#include "kitchen/ItemsAddons.h"

// The burger bun source. The bun is the first thing on a burger plate (slot
// 1); the plate copies it once more as its decorative top half, drawn with
// burgerPassShaklona.
// Refresh: title Rest2_BurgerBun, price PRICE_OF_REST2_BURGER_BUN, level from
// Rest2_BurgerRotyUpgrade, bun top burgerPassMakh[level].
// A tap keeps the generic order (tap sound, guidance, then KeepItemOnPlate);
// the copy is made under the source itself and the tap sound follows it.
class Restaurant2_BurgerBun : public ItemsAddons {
    ENGINE_COMPONENT(Restaurant2_BurgerBun)
public:
    std::vector<std::string> burgerPassMakh;
    std::string burgerPassShaklona;

    void RefreshItemCondition() override;
    void KeepItemOnPlate() override;
};
