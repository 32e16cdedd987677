/*
 * Handles a machine-made item at its two ends: taking its looks from the upgrade level, and
 * cleaning up once it is served. Serving takes it off the ready list, blocks further taps, asks
 * its machine for another run and frees its holder.
 */
#include "kitchen/ReadyToServeItem.h"

#include "audio/MusicAndSoundsController.h"
#include "economy/GameConstentController.h"
#include "kitchen/ReadyToDeliverHolder.h"
#include "kitchen/ReadyToServeItemMaker.h"
#include "kitchen/RestaurantController.h"
#include "kitchen/UpgradeSprites.h"

void ReadyToServeItem::OnTap() {
    // The template and copies not yet placed ignore taps.
    if (isPlacedOnHolder) DeliverOrderToCustomer();
}

void ReadyToServeItem::RefreshItemCondition() {
    std::string look;
    if (auto* fill = itemFillImage.Get();
        fill && UpgradeSprites::Pick(itemFillUpgrades, advanceNumber, look, *this, "itemFillUpgrades"))
        fill->SetSprite(look);
    // Only stored here: the machine puts this sprite on each copy it makes, so the template must
    // be refreshed before a run ends.
    UpgradeSprites::Pick(itemUpgradeImagesOnHolder, advanceNumber, itemSpriteOnHolder, *this,
                         "itemUpgradeImagesOnHolder");
    if (auto* image = ItemImage(); image && UpgradeSprites::Pick(advanceSprite, advanceNumber, look, *this, "advanceSprite"))
        image->SetSprite(look);
}

void ReadyToServeItem::ItemServeActions() {
    MusicAndSoundsController::PlayIfAny(GameConstentController::OrderServingSound);
    if (auto* restaurant = RestaurantController::instance) restaurant->OutFromTheListOfReady(this);
    // The customer now carries it away: it must not be tapped (and served) a second time.
    isPlacedOnHolder = false;
    SetTapTarget(false);
    // The machine drops this request if it is still working on a run.
    if (auto* maker = itemMaker.Get()) maker->DoStartMakingItems();
    if (auto* holder = holderOfItem.Get()) holder->isHolderFree = true;
}

void ReadyToServeItem::AddItemToListOfReadyItems() {
    if (auto* restaurant = RestaurantController::instance) restaurant->EnterItemToListOfReady(this);
}
