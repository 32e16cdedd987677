#pragma once
#include "kitchen/ReadyToServeItem.h"

// A glass of juice from a juice machine, bound to that machine's holder. A
// tap serves a cold drink (the ServeColdDrink achievement).
// Refresh: price PRICE_OF_REST2_DRINK, level from Rest2_DrinkGlassUpgrade,
// then the generic item refresh.
class Restaurante2_DrinkGlass : public ReadyToServeItem {
    ENGINE_COMPONENT(Restaurante2_DrinkGlass)
public:
    void OnTap() override;
    void RefreshItemCondition() override;
};
