#pragma once
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "kitchen/restaurants/donut/Restaurant3_Plate.h"

class Restaurant3ServingItemsController;

// The second kind of wafer plate, with the same single-title recipe.
// Refresh: level from Rest3_WafferPlateUpgrade; the look follows the level.
class Restuarant3_WfferPlate : public Restaurant3_Plate {
    ENGINE_COMPONENT(Restuarant3_WfferPlate)
public:
    engine::Ref<engine::SceneObject> Waffer;
    engine::Ref<Restaurant3ServingItemsController> servingItemsController;
    std::vector<std::string> SweetCupCakeID;

    void RefreshPlateCondition() override;
    void SettingPlatesAndTheirPossibleCombinitionIDS() override;
    std::vector<Recipe> Recipes() const override;
};
