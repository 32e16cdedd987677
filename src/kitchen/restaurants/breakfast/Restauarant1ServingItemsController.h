#pragma once
#include <string>
#include <vector>

#include "kitchen/ServingItemsController.h"

class ServeItem;

// The breakfast house's dishes and their order pictures. Each picture is the
// crepe plate, the crepe and its toppings bottom first; coffee is one cup.
//
// OnCreated, the creation step: claims InstanceRestauarant1 and the generic
// Instance, then picks each current sprite by the player's upgrade of it.
class Restauarant1ServingItemsController : public ServingItemsController {
    ENGINE_COMPONENT(Restauarant1ServingItemsController)
public:
    static inline Restauarant1ServingItemsController* InstanceRestauarant1 = nullptr;

    const ServeItem* crape;
    const ServeItem* crapeChocolate;
    const ServeItem* crapeChocolateStraberry;
    const ServeItem* crapeWhiteCream;
    const ServeItem* crapeWhiteBlueBerries;
    const ServeItem* drink;

    // One sprite per upgrade level.
    std::vector<std::string> crapeDiffSprites;
    std::vector<std::string> whiteCreamDiffSprites;
    std::vector<std::string> blueBerriesDifffSprites;
    std::vector<std::string> chocolateDiffSprites;
    std::vector<std::string> strawberryDiffSprites;
    std::vector<std::string> coffeeDiffSprites;
    std::string currentCrapeSprite;
    std::string currentWhiteCreamSprite;
    std::string currentChocolateSprite;
    std::string currentStrawberrySprite;
    std::string currentBlueBerriesSprite;
    std::string currentDrinkSprites;
    // The plate under every crepe picture.
    std::string crapePlate;

    Restauarant1ServingItemsController();

    void OnCreated() override;
    void OnDestroyed() override;
    void GrantSpriteToOrderItems(engine::SceneObject* order, const ServeItem* serveItem,
                                 engine::SceneObject* parentObject) override;
};
