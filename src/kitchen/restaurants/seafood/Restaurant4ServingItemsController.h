#pragma once
#include <string>
#include <vector>

#include "kitchen/ServingItemsController.h"

class ServeItem;

// The seafood restaurant's ten dishes and their order pictures, layers bottom
// first: a lobster dish is its plate, the lobster, then asparagus and vinegar
// sauce; a fish dish its plate, the fish, then lemon and minced garnish; wine
// and fruit salad are one picture each.
//
// OnCreated, the creation step: claims the generic Instance and
// InstanceRestaurant4, then picks each current sprite by the player's upgrade
// of it (the fruit salad by the mixer's). The plate sprites are set on the scene.
class Restaurant4ServingItemsController : public ServingItemsController {
    ENGINE_COMPONENT(Restaurant4ServingItemsController)
public:
    static inline Restaurant4ServingItemsController* InstanceRestaurant4 = nullptr;

    const ServeItem* wine;
    const ServeItem* loobster;
    const ServeItem* loobsterAsparagus;
    const ServeItem* loobsterVinager;
    const ServeItem* loobsterAsparagusVinager;
    const ServeItem* fish;
    const ServeItem* fishLemon;
    const ServeItem* fishMines;
    const ServeItem* fishLemonMinies;
    const ServeItem* mixVegitable;

    // One sprite per upgrade level.
    std::vector<std::string> wineGlassSprites;
    std::vector<std::string> loobsterSprites;
    std::vector<std::string> fishSprites;
    std::vector<std::string> Asparagusprites;
    std::vector<std::string> vinagerSprites;
    std::vector<std::string> lemonSprites;
    std::vector<std::string> MiniesSprites;
    std::vector<std::string> mixVegitableSprites;

    std::string currentWineSprite;
    std::string currentLoobsterSprite;
    std::string currentAsparagusSprite;
    std::string currentvinagerSprites;
    std::string currentlemonSprites;
    std::string currentMiniesSprites;
    std::string currentMixVegitableSprites;
    std::string currentFishSprites;

    std::string loobsterPlates;
    std::string fishPlates;
    std::string mixVegitablePlates;

    Restaurant4ServingItemsController();

    void OnCreated() override;
    void OnDestroyed() override;
    void GrantSpriteToOrderItems(engine::SceneObject* order, const ServeItem* serveItem,
                                 engine::SceneObject* parentObject) override;
    // The picture's layers of a dish, bottom first (empty for a dish of another table).
    std::vector<const std::string*> Layers(const ServeItem* serveItem) const;
};
