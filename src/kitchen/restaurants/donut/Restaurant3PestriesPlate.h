#pragma once
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "kitchen/restaurants/donut/Restaurant3_Plate.h"

class Restaurant3ServingItemsController;

// A pastry plate: a baked pastry first, then white cream (slot 1), jelly (slot 2)
// and coconut (slot 3), each only on the one before. A pastry alone is no
// dish. A tap serves a pastry (ServePestris).
// Refresh: level from Rest3_PastriesPlatesUpgrade; the look follows the level.
class Restaurant3PestriesPlate : public Restaurant3_Plate {
    ENGINE_COMPONENT(Restaurant3PestriesPlate)
public:
    engine::Ref<engine::SceneObject> pastries;
    engine::Ref<Restaurant3ServingItemsController> servingItemsController;
    std::vector<std::string> PastrisCreamID;
    std::vector<std::string> PastrisCreamJellyID;
    std::vector<std::string> PastrisCreamJellyCoConutID;

    void OnTap() override;
    void RefreshPlateCondition() override;
    void SettingPlatesAndTheirPossibleCombinitionIDS() override;
    std::vector<Recipe> Recipes() const override;
};
