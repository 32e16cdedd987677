#pragma once
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "kitchen/restaurants/breakfast/Restaurant1_Plate.h"

class Restauarant1ServingItemsController;

// The crepe plate: a crepe from the toaster, then at most two toppings.
// Recipes, tested in this order: plain crepe; crepe + chocolate; crepe +
// white cream; crepe + chocolate + strawberry; crepe + white cream +
// blueberries. A tap serves a toast (the ServeToast achievement).
//
// Refresh: level from the plate upgrade; the plate's look follows the level
// even when the plate is hidden.
class Restaurant1CrapePlate : public Restaurant1_Plate {
    ENGINE_COMPONENT(Restaurant1CrapePlate)
public:
    engine::Ref<engine::SceneObject> toast;
    engine::Ref<Restauarant1ServingItemsController> servingItemsController;
    std::vector<std::string> toastID;
    std::vector<std::string> toastChocolateID;
    std::vector<std::string> toastCheeseSauceID;
    std::vector<std::string> toastChocolateBerriesID;
    std::vector<std::string> toastCheeseSauceEggID;

    void OnTap() override;
    void RefreshPlateCondition() override;
    void MoveHeadItemPlate(CookingItem* item) override;
    void GanaratePlatesServingIDS(const std::string& itemName) override;
    void SettingPlatesAndTheirPossibleCombinitionIDS() override;
    std::vector<Recipe> Recipes() const override;

    // A topping of this title is already on the plate.
    bool Holds(const std::string& title) const;
};
