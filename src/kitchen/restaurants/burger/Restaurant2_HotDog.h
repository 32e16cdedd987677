#pragma once
#include <string>
#include <vector>

#include "kitchen/ItemsAddons.h"

// The hot-dog bun source: first on a hot-dog plate (slot 1); the plate copies
// it once more as the bun's top half, drawn with hotDogShakalOna.
// Refresh: title Rest2_HotDogRoty, price PRICE_OF_REST2_HOTDOG_BUN, level from
// Rest2_HotDogRotyUpgrade, bun top hotdogPassShakalUpgrade[level].
// A tap places the bun first and then tells the guidance to advance (no tap
// sound of its own before; the placing plays it).
class Restaurant2_HotDog : public ItemsAddons {
    ENGINE_COMPONENT(Restaurant2_HotDog)
public:
    std::vector<std::string> hotdogPassShakalUpgrade;
    std::string hotDogShakalOna;

    void OnTap() override;
    void RefreshItemCondition() override;
    void KeepItemOnPlate() override;
};
