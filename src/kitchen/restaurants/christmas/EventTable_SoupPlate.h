#pragma once
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "kitchen/restaurants/christmas/EventTable_Plate.h"

namespace engine {
class SceneObject;
}
class EvenTableServingItemsController;

// The soup plate: a bowl poured by the soup pot, then potatoes or sauce, and
// a green leaf before or after them. A soup with only a green leaf is no
// dish until its potatoes or sauce arrive. The bowl lies at drawing
// position 1; a tap counts towards the ServeToast achievement.
class EventTable_SoupPlate : public EventTable_Plate {
    ENGINE_COMPONENT(EventTable_SoupPlate)
public:
    engine::Ref<engine::SceneObject> toast;
    engine::Ref<EvenTableServingItemsController> servingItemsController;
    std::vector<std::string> soupID;
    std::vector<std::string> soupPotatoesID;
    std::vector<std::string> soupPoatatoesGreenLeafID;
    std::vector<std::string> soupSauceID;
    std::vector<std::string> soupSauceGreenLeafID;

    void OnTap() override;
    void MoveHeadItemPlate(CookingItem* item) override;
    void SettingPlatesAndTheirPossibleCombinitionIDS() override;
    std::vector<Recipe> Recipes() const override;
};
