#pragma once
#include "kitchen/GameStoveController.h"

// Christmas table stoves: a fish goes to the first empty, unlocked fish
// stove, a soup to the first empty, unlocked soup pot, in list order;
// anything else (a cake is never cooked), or an item with no stove free, is destroyed.
class EvenTableGameStoveController : public GameStoveController {
    ENGINE_COMPONENT(EvenTableGameStoveController)
public:
    bool Cooks(const ::Stove& stove, const CookingItem& item) const override;
};
