#pragma once
#include "kitchen/GameStoveController.h"

// Breakfast-house stoves: a crepe goes to the first empty, unlocked toaster
// in list order; anything else, or a crepe with no toaster free, is destroyed.
class Restaurant1GameStoveController : public GameStoveController {
    ENGINE_COMPONENT(Restaurant1GameStoveController)
public:
    bool Cooks(const ::Stove& stove, const CookingItem& item) const override;
};
