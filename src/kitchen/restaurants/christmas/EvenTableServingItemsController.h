#pragma once
#include <string>
#include <vector>

#include "kitchen/ServingItemsController.h"

class ServeItem;

// The Christmas table's 28 dishes and their order pictures, layers bottom
// first: a fish dish is the fish, then onion, then lemon sauce; a soup the
// bowl, then potatoes or sauce, then the green leaf; juice one picture; a
// cake its cream (chocolate or blue), then its candies, a snowman or a
// gingerbread drawn under a gift or a tree. The fish with lemon sauce shows
// its lemon sauce (not the onion), so the order can be read.
//
// OnCreated, the creation step: claims the generic Instance and
// instanceEventTable. The sprites are fixed on the scene.
class EvenTableServingItemsController : public ServingItemsController {
    ENGINE_COMPONENT(EvenTableServingItemsController)
public:
    static inline EvenTableServingItemsController* instanceEventTable = nullptr;

    const ServeItem* fish;
    const ServeItem* fishOnion;
    const ServeItem* fishLemonSauce;
    const ServeItem* fishOnionLemonSauce;
    const ServeItem* juice;
    const ServeItem* soup;
    const ServeItem* soupPotatoes;
    const ServeItem* soupPotatoesGreenLeaf;
    const ServeItem* soupSauceGreenLeaf;
    const ServeItem* soupSauce;
    const ServeItem* cakeChocolate;
    const ServeItem* cakeChocoGift;
    const ServeItem* cakeChocoTree;
    const ServeItem* cakeChocoGingerBread;
    const ServeItem* cakeChocoSnowMan;
    const ServeItem* cakeChocoTreeSnowMan;
    const ServeItem* cakeChocoTreeGingerBread;
    const ServeItem* cakeChocoGiftSnowMan;
    const ServeItem* cakeChocoGiftGingerBread;
    const ServeItem* cakeBlueCream;
    const ServeItem* cakeBlueCreamGift;
    const ServeItem* cakeBlueCreamTree;
    const ServeItem* cakeBlueCreamGingerBread;
    const ServeItem* cakeBlueCreamSnowMan;
    const ServeItem* cakeBlueCreamTreeSnowMan;
    const ServeItem* cakeBlueCreamTreeGingerBread;
    const ServeItem* cakeBlueCreamGiftSnowMan;
    const ServeItem* cakeBlueCreamGiftGingerBread;

    std::string juiceSP;
    std::string soupBowlSP;
    std::string potatoesSP;
    std::string greenLeafSP;
    std::string soupSauceSP;
    std::string fishSP;
    std::string onionSP;
    std::string lemonSauceSP;
    std::string blueCakeSP;
    std::string chocolateCakeSP;
    std::string gingerBreadSP;
    std::string snowManSP;
    std::string giftCandiesSP;
    std::string treeSP;

    EvenTableServingItemsController();

    void OnCreated() override;
    void OnDestroyed() override;
    void GrantSpriteToOrderItems(engine::SceneObject* order, const ServeItem* serveItem,
                                 engine::SceneObject* parentObject) override;
    // The picture's layers of a dish, bottom first (empty for a dish of another table).
    std::vector<const std::string*> Layers(const ServeItem* serveItem) const;
};
