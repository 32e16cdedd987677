/*
 * Sets a topping's level, cost and pictures from event progress. Subclasses enter through
 * RefreshAs, which sets the title and the saved level before the shared refresh steps that level.
 */
#include "kitchen/restaurants/christmas/EventTableItemsAddons.h"

#include "audio/MusicAndSoundsController.h"
#include "economy/GameBusinessModel.h"
#include "economy/GameConstentController.h"
#include "engine/core/SceneObject.h"
#include "kitchen/UpgradeSprites.h"

void EventTableItemsAddons::RefreshItemCondition() {
    const int eventLevel = EventTableStep::EventLevel();
    advanceNumber = EventTableStep::Level(advanceNumber, levelUpNos, eventLevel);
    itemCost = EventTableStep::At(pricesUp, advanceNumber);
    if (eventLevel < levelNumberToUnlockThisItem) Object().SetActive(false);
    UpgradeSprites::Pick(listOfItemUpgradeForPlates, advanceNumber, howItemsLooksInPlatePngs, *this,
                         "listOfItemUpgradeForPlates");
    std::string look;
    // Without an image, or when Pick returns false, the topping's own picture stays as it was.
    if (auto* image = ItemImage(); image && UpgradeSprites::Pick(advanceSprite, advanceNumber, look, *this, "advanceSprite"))
        image->SetSprite(look);
    MusicAndSoundsController::PlayIfAny(GameConstentController::UpgradeItemSound);
}

void EventTableItemsAddons::RefreshAs(const std::string& title, const std::string& upgradeKey) {
    itemTitle = title;
    advanceNumber = GameBusinessModel::Get_Int_PreferenceValue(upgradeKey, 0);
    // The qualified name skips virtual dispatch: a plain call would reach the subclass's override,
    // which calls RefreshAs again, without end.
    EventTableItemsAddons::RefreshItemCondition();
}
