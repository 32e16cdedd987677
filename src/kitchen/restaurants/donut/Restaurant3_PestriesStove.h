#pragma once
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "kitchen/Stove.h"

namespace engine {
class Image;
}

// One pastry oven. Its door closes while a pastry bakes and opens when it is
// done; the pastry sits behind the door. Unlike the other stoves the oven
// burns its pastry on guidance levels too (only the no-burn booster keeps it).
// Refresh: level from Rest3_PastriesStovesUpgrade, cooking
// COOKING_TIME_OF_PESTRIES and burning BURNING_TIME_OF_PESTRIES, and the door
// sprites of that level.
class Restaurant3_PestriesStove : public Stove {
    ENGINE_COMPONENT(Restaurant3_PestriesStove)
public:
    // Door sprites by stove level.
    std::vector<std::string> ovenOpenDoorUpgrade;
    std::vector<std::string> ovenCloseDoorUpgrade;
    std::string ovenCurrentOpenDoor;
    std::string ovenCurrenCloseDoor;
    engine::Ref<engine::Image> ovenDoor;

    void RefreshOvenOrStoveCondition() override;
    void KeepItemOnStove(CookingItem* item) override;
    void DoStartCookingItems(CookingItem* item) override;

private:
    void ShowDoor(const std::string& sprite, bool tapTarget) const;
};
