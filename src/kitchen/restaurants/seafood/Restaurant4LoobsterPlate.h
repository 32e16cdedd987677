#pragma once
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "kitchen/restaurants/seafood/Restaurant4_Plate.h"

namespace engine {
class SceneObject;
}
class Restaurant4ServingItemsController;

// The lobster plate: a boiled lobster, then asparagus and vinegar sauce in either order. Recipes, tested in this order:
// loobster, loobsterAsparagus, loobsterVinager, loobsterAsparagusVinager. A tap serves it (the ServeLobster achievement).
// Refresh: level from Rest4_LoobsterPLatesUpgrade; the look follows the level.
class Restaurant4LoobsterPlate : public Restaurant4_Plate {
    ENGINE_COMPONENT(Restaurant4LoobsterPlate)
public:
    engine::Ref<engine::SceneObject> pastries;
    engine::Ref<Restaurant4ServingItemsController> servingItemsController;
    std::vector<std::string> seadFoodLoobsterID;
    std::vector<std::string> seafoofLoobsterAsparagusID;
    std::vector<std::string> seafoofLoobsterVinagerID;
    std::vector<std::string> seafoofLoobsterAsparagusVinagerID;

    void OnTap() override;
    void RefreshPlateCondition() override;
    void SettingPlatesAndTheirPossibleCombinitionIDS() override;
    std::vector<Recipe> Recipes() const override;
};
