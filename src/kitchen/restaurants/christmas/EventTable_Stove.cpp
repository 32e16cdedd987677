/*
 * Holds the refresh shared by the event-table stoves: event progress gives the level, the level
 * gives the times and picture, and two separate thresholds decide whether the stove is shown.
 */
#include "kitchen/restaurants/christmas/EventTable_Stove.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "kitchen/UpgradeSprites.h"

void EventTable_Stove::RefreshOvenOrStoveCondition() {
    const int eventLevel = EventTableStep::EventLevel();
    enhancementNumber = EventTableStep::Level(enhancementNumber, levelUpNos, eventLevel);
    // With the default figures, level 1 cooks in 6 seconds and burns in 11.
    CookingDuration = EventTableStep::At(cookingTimeUp, enhancementNumber);
    combustionDuration = EventTableStep::At(burniningTimeUp, enhancementNumber);
    // The generic refresh, with event progress in place of the level number.
    if (eventLevel < levelToUnlock) {
        Object().SetActive(false);
        return;
    }
    // The flag is only set here, not cleared, so a stove already unlocked stays unlocked whatever
    // its level.
    if (enhancementNumber >= unlockNumber) isOvenIsUnlock = true;
    Object().SetActive(isOvenIsUnlock);
    std::string look;
    if (auto* image = ovenViewImage.Get();
        image && UpgradeSprites::Pick(ovenEnchancement, enhancementNumber, look, *this, "ovenEnchancement")) {
        image->SetSprite(look);
        image->SetNativeSize();
    }
}
