#pragma once
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "kitchen/restaurants/christmas/EventTable_Plate.h"

class EvenTableServingItemsController;

// The fish plate: a grilled fish, then onion and lemon sauce in either
// order. Recipes, tested in this order: fish, fishOnion, fishLemonSauce,
// fishOnionLemonSauce. The fish lies at drawing position 1.
class EventTable_FishPlate : public EventTable_Plate {
    ENGINE_COMPONENT(EventTable_FishPlate)
public:
    engine::Ref<EvenTableServingItemsController> servingItemsController;
    std::vector<std::string> fishID;
    std::vector<std::string> fishOnionID;
    std::vector<std::string> fishLemonSauceID;
    std::vector<std::string> fishOnionLemonSauceID;

    void MoveHeadItemPlate(CookingItem* item) override;
    void SettingPlatesAndTheirPossibleCombinitionIDS() override;
    std::vector<Recipe> Recipes() const override;
};
