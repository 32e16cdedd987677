#pragma once
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "kitchen/restaurants/donut/Restaurant3_Plate.h"

class Restaurant3ServingItemsController;

// A wafer plate on the counter. No routing rule sends anything to it; its one
// recipe is a wafer.
// Refresh: level from Rest3_WafferPlateUpgrade; the look follows the level.
class Restaurant3WafferPlate : public Restaurant3_Plate {
    ENGINE_COMPONENT(Restaurant3WafferPlate)
public:
    engine::Ref<engine::SceneObject> Waffer;
    engine::Ref<Restaurant3ServingItemsController> servingItemsController;
    std::vector<std::string> WfferID;

    void RefreshPlateCondition() override;
    void SettingPlatesAndTheirPossibleCombinitionIDS() override;
    std::vector<Recipe> Recipes() const override;
};
