#pragma once
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "kitchen/restaurants/donut/Restaurant3_Plate.h"

class Restaurant3ServingItemsController;

// A donut plate: a fried donut first, then chocolate or strawberry cream (slot 1),
// then sprinkles (slot 2) on an iced donut. A tap serves a donut (ServeDonut).
// Refresh: level from Rest3_DonutPlatesUpgrade; the look follows the level.
class Restaurant3DonutPlate : public Restaurant3_Plate {
    ENGINE_COMPONENT(Restaurant3DonutPlate)
public:
    engine::Ref<engine::SceneObject> Donut;
    engine::Ref<Restaurant3ServingItemsController> servingItemsController;
    std::vector<std::string> donutID;
    std::vector<std::string> donutChocolateID;
    std::vector<std::string> donutStrawberryCreamID;
    std::vector<std::string> donutChocolateSprinklesID;
    std::vector<std::string> donutStrawberryCreamSprinklesID;

    void OnTap() override;
    void RefreshPlateCondition() override;
    void SettingPlatesAndTheirPossibleCombinitionIDS() override;
    std::vector<Recipe> Recipes() const override;
};
