#pragma once
#include "kitchen/GameStoveController.h"

// Burger-shop stoves: a patty goes to the first empty, unlocked patty grill,
// a sausage to the first empty, unlocked sausage grill, in list order;
// anything else, or an item with no grill free, is destroyed.
class Restaurant2GameStoveController : public GameStoveController {
    ENGINE_COMPONENT(Restaurant2GameStoveController)
public:
    bool Cooks(const ::Stove& stove, const CookingItem& item) const override;
};
