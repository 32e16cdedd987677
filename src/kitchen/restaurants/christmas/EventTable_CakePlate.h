#pragma once
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "kitchen/restaurants/christmas/EventTable_Plate.h"

namespace engine {
class SceneObject;
}
class EvenTableServingItemsController;

// The cake plate: a cake straight from its source, then chocolate or blue
// cream, then up to two candies, one of each group (gift or tree; snowman
// or gingerbread). A cake alone is no dish. A tap counts towards the
// ServeToast achievement.
class EventTable_CakePlate : public EventTable_Plate {
    ENGINE_COMPONENT(EventTable_CakePlate)
public:
    engine::Ref<engine::SceneObject> toast;
    engine::Ref<EvenTableServingItemsController> servingItemsController;
    std::vector<std::string> cakeChocolateID;
    std::vector<std::string> cakeChocoGiftID;
    std::vector<std::string> cakeChocoTreeID;
    std::vector<std::string> cakeChocoGingerBreadID;
    std::vector<std::string> cakeChocoSnowManID;
    std::vector<std::string> cakeChocoGiftSnowManID;
    std::vector<std::string> cakeChocoGiftGingerBreadID;
    std::vector<std::string> cakeChocoTreeSnowManID;
    std::vector<std::string> cakeChocoTreeGingerBreadID;
    std::vector<std::string> cakeBlueCreamID;
    std::vector<std::string> cakeBlueCreamGiftID;
    std::vector<std::string> cakeBlueCreamTreeID;
    std::vector<std::string> cakeBlueCreamGingerBreadID;
    std::vector<std::string> cakeBlueCreamSnowManID;
    std::vector<std::string> cakeBlueCreamGiftSnowManID;
    std::vector<std::string> cakeBlueCreamGiftGingerBreadID;
    std::vector<std::string> cakeBlueCreamTreeSnowManID;
    std::vector<std::string> cakeBlueCreamTreeGingerBreadID;

    void OnTap() override;
    // The generic head placing without the stove steps, at drawing position 1.
    void MoveHeadItemPlate(CookingItem* item) override;
    void SettingPlatesAndTheirPossibleCombinitionIDS() override;
    std::vector<Recipe> Recipes() const override;
};
