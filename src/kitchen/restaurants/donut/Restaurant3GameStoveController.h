#pragma once
#include "kitchen/GameStoveController.h"

// Donut-shop stoves: a donut goes to the first empty, unlocked fryer basket,
// a pastry to the first empty, unlocked oven, in list order; anything else,
// or an item with no stove free, is destroyed.
class Restaurant3GameStoveController : public GameStoveController {
    ENGINE_COMPONENT(Restaurant3GameStoveController)
public:
    bool Cooks(const ::Stove& stove, const CookingItem& item) const override;
};
