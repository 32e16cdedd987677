#pragma once
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "kitchen/restaurants/seafood/Restaurant4_Plate.h"

namespace engine {
class SceneObject;
}
class Restaurant4ServingItemsController;

// The fish plate: a grilled fish, then lemon and minced garnish in either order. Recipes, tested in this order:
// fish, fishLemon, fishMines, fishLemonMinies. A tap serves it (the ServeFish achievement).
// Refresh: level from Rest4_FishPlatesUpgrade; the look follows the level.
class Restaurant4FishPlate : public Restaurant4_Plate {
    ENGINE_COMPONENT(Restaurant4FishPlate)
public:
    engine::Ref<engine::SceneObject> pastries;
    engine::Ref<Restaurant4ServingItemsController> servingItemsController;
    std::vector<std::string> FishID;
    std::vector<std::string> FishLemonID;
    std::vector<std::string> FishMiniesID;
    std::vector<std::string> FishLemonMiniesID;

    void OnTap() override;
    void RefreshPlateCondition() override;
    void SettingPlatesAndTheirPossibleCombinitionIDS() override;
    std::vector<Recipe> Recipes() const override;
};
