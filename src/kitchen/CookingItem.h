#pragma once
#include <string>
#include <vector>

#include "kitchen/ClickServeItem.h"

class Stove;

// A raw ingredient source on the counter and, once tapped, the copy that
// travels to a stove, cooks, burns and ends on a plate.
//
// A tap on the source copies it and sends the copy to a free stove; a tap on a
// cooked copy sends it to a plate; a tap on a burnt copy throws it away.
// A copy still cooking is no tap target.
class CookingItem : public ClickServeItem {
    ENGINE_COMPONENT(CookingItem)
public:
    // One sprite per upgrade level: raw on the stove, cooked, burnt, on a plate.
    std::vector<std::string> unCookedItemUpgrades;
    std::vector<std::string> cookedItemUpgrades;
    std::vector<std::string> burnItemUpgrades;
    std::vector<std::string> itemOnPlateUpgrade;
    // The entries for the current advanceNumber, chosen at refresh.
    std::string unCookedSprite;
    std::string cookedSprite;
    std::string burnSprite;
    std::string itemOnPlate;

    // At most one is true; all three are false while the copy cooks.
    bool isUnCook = true;
    bool isCooked = false;
    bool isBurn = false;
    // The stove holding this copy.
    engine::Ref<Stove> itemStove;

    void OnTap() override;
    void RefreshItemCondition() override;
    // True for a source whose copies go straight onto a plate without a
    // stove (the Christmas table's cake); the bot feeds plates with it.
    virtual bool GoesStraightToPlate() const { return false; }

protected:
    // Picks the four cooking looks and the source's own look at advanceNumber.
    void DressAtLevel();
};
