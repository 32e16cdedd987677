#pragma once
#include <string>
#include <vector>

#include "kitchen/ServingItemsController.h"

class ServeItem;

// The donut shop's ten dishes and their order pictures, layers bottom first:
// a donut is plate, donut, icing (chocolate or strawberry cream), sprinkles;
// a pastry is plate, pastry, cream, jelly, coconut; a wafer is plate, wafer;
// a milkshake is one picture.
//
// OnCreated, the creation step: claims the generic Instance and
// InstanceRestaurant3, then picks each current sprite by the player's upgrade
// of it. The three plate sprites are set on the scene.
class Restaurant3ServingItemsController : public ServingItemsController {
    ENGINE_COMPONENT(Restaurant3ServingItemsController)
public:
    static inline Restaurant3ServingItemsController* InstanceRestaurant3 = nullptr;

    const ServeItem* drink;
    const ServeItem* sweetPastriesCream;
    const ServeItem* sweetPastriesCreamJelly;
    const ServeItem* sweetPastriesCreamJellyCoconut;
    const ServeItem* donut;
    const ServeItem* donutsChocolate;
    const ServeItem* donutsChocolateSprinkles;
    const ServeItem* donutStrawberryCream;
    const ServeItem* donutStrawberryCreamSprinkles;
    const ServeItem* waffars;

    // One sprite per upgrade level.
    std::vector<std::string> milkshakeSprites;
    std::vector<std::string> pastriesSprites;
    std::vector<std::string> pastriesCreamSprites;
    std::vector<std::string> pastriesJellySprites;
    std::vector<std::string> pastriesCoconutSprites;
    std::vector<std::string> donutSprites;
    std::vector<std::string> donutsChocolateSprites;
    std::vector<std::string> donutSprinklesSprites;
    std::vector<std::string> donutStrawberryCreamSprites;
    std::vector<std::string> donutStrawSprinklesSprites;
    std::vector<std::string> waffersSprites;

    std::string currentMilkShakeSprite;
    std::string currentPastriesSprite;
    std::string currentPastriesCreamSprite;
    std::string currentPastriesJellySprites;
    std::string currentPastriesCoconutSprites;
    std::string currentDonutSprites;
    std::string currentDonutChocolateSprites;
    std::string currentDonutSprinklesSprites;
    std::string currentDonutStrawberryCreamSprites;
    std::string currentDonuttSprinklesSprites;
    std::string currentWafferSprites;
    // Fixed plate pictures under the dishes.
    std::string DonutPlates;
    std::string pastriesPlates;
    std::string WafferPlates;

    Restaurant3ServingItemsController();

    void OnCreated() override;
    void OnDestroyed() override;
    void GrantSpriteToOrderItems(engine::SceneObject* order, const ServeItem* serveItem,
                                 engine::SceneObject* parentObject) override;
    // The picture's layers of a dish, bottom first (empty for a dish of another table).
    std::vector<const std::string*> Layers(const ServeItem* serveItem) const;
};
