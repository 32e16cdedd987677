#pragma once
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "kitchen/restaurants/burger/Restaurant2_Plate.h"

class Restaurant2ServingItemsController;

// The hot-dog plate: a hot-dog bun first (slot 1), whose top half is raised
// 15 px at once; then a grilled sausage (drawn between the halves); then
// ketchup (slot 2). Recipes: bun + sausage; + ketchup. A bun alone is no
// dish. A tap serves a hot dog (the ServeHotdogs achievement).
// Refresh: level from Rest2_HotDogPlateUpgrade; the look follows the level.
class Restaurant2_HotDogPlate : public Restaurant2_Plate {
    ENGINE_COMPONENT(Restaurant2_HotDogPlate)
public:
    static constexpr float kTopRise = 15.0f;

    engine::Ref<engine::SceneObject> hotDogTop;
    engine::Vec2 burgerTopLocalPosition;
    engine::Ref<Restaurant2ServingItemsController> servingItemsController;
    std::vector<std::string> meatID;
    std::vector<std::string> hotDogMeatChakniID;

    void OnTap() override;
    void RefreshPlateCondition() override;
    void MoveHeadItemPlate(CookingItem* item) override;
    void Keep_First_AddOn_InPlate(ItemsAddons* item) override;
    void GanaratePlatesServingIDS(const std::string& itemName) override;
    void SettingPlatesAndTheirPossibleCombinitionIDS() override;
    std::vector<Recipe> Recipes() const override;
};
