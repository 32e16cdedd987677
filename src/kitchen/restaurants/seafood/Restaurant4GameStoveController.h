#pragma once
#include "kitchen/GameStoveController.h"

// Seafood stoves: a lobster goes to the first empty, unlocked lobster pot, a
// fish to the first empty, unlocked fish grill, in list order; anything
// else, or an item with no stove free, is destroyed.
class Restaurant4GameStoveController : public GameStoveController {
    ENGINE_COMPONENT(Restaurant4GameStoveController)
public:
    bool Cooks(const ::Stove& stove, const CookingItem& item) const override;
};
