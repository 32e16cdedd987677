#pragma once
#include <string>
#include <vector>

#include "kitchen/ClickItem.h"

// A topping, sauce or other add-on source. A tap sends a copy of it, dressed
// in its on-plate look, to the first plate that may take it; a copy nobody
// takes is destroyed at once.
class ItemsAddons : public ClickItem {
    ENGINE_COMPONENT(ItemsAddons)
public:
    // How the add-on looks on a plate, one sprite per upgrade level.
    std::vector<std::string> listOfItemUpgradeForPlates;
    std::string howItemsLooksInPlatePngs;
    // Coins the add-on adds to the plate's cost.
    int itemCost = 0;

    void OnTap() override;
    void RefreshItemCondition() override;
    virtual void KeepItemOnPlate();

protected:
    // Copies the source under `parent` at the source's place, dresses the copy
    // in its on-plate look and hands it to the restaurant's plates (destroyed
    // when there is no restaurant). Null when no copy was made.
    ItemsAddons* SendCopyToPlate(engine::SceneObject* parent);
};
