#pragma once
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "kitchen/restaurants/burger/Restaurant2_Plate.h"

class Restaurant2ServingItemsController;

// The burger plate: a bun first (slot 1), then a grilled patty, then cheese
// (slot 2) and lettuce (slot 3) in either order. The bun's decorative top
// half rises 10 px with every layer; lettuce is drawn over the filling and the
// top is put back above it. Recipes, tested in this order: bun + patty;
// + cheese; + lettuce; + cheese + lettuce. A bun alone is no dish. A tap
// serves a burger (the ServeBurger achievement).
// Refresh: level from Rest2_BurgerPlateUpgrade; the look follows the level.
class Restaurant2_BurgerPlate : public Restaurant2_Plate {
    ENGINE_COMPONENT(Restaurant2_BurgerPlate)
public:
    static constexpr float kTopRise = 10.0f;

    engine::Ref<Restaurant2ServingItemsController> servingItemsController;
    // The bun's top half on this plate, and where it stood before its last rise.
    engine::Ref<engine::SceneObject> burgerRotyPassMakh;
    engine::Vec2 burgerRotyPassPos;
    std::vector<std::string> burgerPattyID;
    std::vector<std::string> burgerPattyCheeseID;
    std::vector<std::string> burgerPattyGreenID;
    std::vector<std::string> burgerPattyGreeenCheeseID;

    void OnTap() override;
    void RefreshPlateCondition() override;
    void MoveHeadItemPlate(CookingItem* item) override;
    void Keep_First_AddOn_InPlate(ItemsAddons* item) override;
    void Keep_Second_AddOn_InPlate(ItemsAddons* item) override;
    void Keep_Three_AddOn_InPlate(ItemsAddons* item) override;
    void GanaratePlatesServingIDS(const std::string& itemName) override;
    void SettingPlatesAndTheirPossibleCombinitionIDS() override;
    std::vector<Recipe> Recipes() const override;
};
