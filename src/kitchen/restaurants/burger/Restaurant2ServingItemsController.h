#pragma once
#include <string>
#include <vector>

#include "kitchen/ServingItemsController.h"

class ServeItem;

// The burger shop's eight dishes and their order pictures, layers bottom
// first: a burger is bun bottom, patty, cheese, lettuce, bun top; a hot dog
// bun bottom, bun top, sausage, ketchup; fries and juice are one picture each.
//
// OnCreated, the creation step: claims the generic Instance and
// InstanceRestaurant2, then picks each current sprite by the player's upgrade
// of it. The bun-bottom, patty and hot-dog bun-bottom sprites are set on the scene.
class Restaurant2ServingItemsController : public ServingItemsController {
    ENGINE_COMPONENT(Restaurant2ServingItemsController)
public:
    static inline Restaurant2ServingItemsController* InstanceRestaurant2 = nullptr;

    const ServeItem* burgerMeat;
    const ServeItem* burgerMeatShenayPary;
    const ServeItem* burgerMeatPaneer;
    const ServeItem* burgerMeatSheenayParyPaneer;
    const ServeItem* hotDogMeat;
    const ServeItem* hotDogMeatChakni;
    const ServeItem* aloganoChips;
    const ServeItem* drink;

    // One sprite per upgrade level.
    std::vector<std::string> burgerTopPngs;
    std::vector<std::string> paneerPngs;
    std::vector<std::string> SheenayParyPngs;
    std::vector<std::string> hotDogDoubleRotyPngs;
    std::vector<std::string> hotDogMeatPngs;
    std::vector<std::string> chakniPngs;
    std::vector<std::string> aloganoChipsPngs;
    std::vector<std::string> drinksPngs;

    std::string activeBurgerTopSprite;
    std::string activeBurgerBunBottomSprite;
    std::string activePattySprite;
    std::string activeCheeseSprite;
    std::string activeGreenLeavesSprite;
    std::string activeHotDogBunTopSprite;
    std::string activeHotDogBunBttomSprite;
    std::string activecurrentHotDogSausageSprite;
    std::string activeKetchupSprite;
    std::string activeFriesSprite;
    std::string activeJuiceSprite;

    Restaurant2ServingItemsController();

    void OnCreated() override;
    void OnDestroyed() override;
    void GrantSpriteToOrderItems(engine::SceneObject* order, const ServeItem* serveItem,
                                 engine::SceneObject* parentObject) override;
    // The picture's layers of a dish, bottom first (empty for a dish of another table).
    std::vector<const std::string*> Layers(const ServeItem* serveItem) const;
};
