/*
 * Holds the refresh shared by the event-table plates: it steps the level, decides whether the
 * plate is shown, picks its picture and lets the subclass fill its recipe lists.
 */
#include "kitchen/restaurants/christmas/EventTable_Plate.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "kitchen/UpgradeSprites.h"

void EventTable_Plate::RefreshPlateCondition() {
    const int eventLevel = EventTableStep::EventLevel();
    advanceNumber = EventTableStep::Level(advanceNumber, levelUpNos, eventLevel);
    // A plate whose event level has not come is hidden, and its picture and recipe lists are left
    // alone.
    if (eventLevel < levelNumberToUnlockThisItem) {
        Object().SetActive(false);
        return;
    }
    // The flag is only set here, not cleared, so a plate already usable stays usable whatever its
    // level.
    if (advanceNumber >= levelToUnlock) isplateIsAbleToUse = true;
    Object().SetActive(isplateIsAbleToUse);
    std::string look;
    if (auto* image = ItemImage(); image && UpgradeSprites::Pick(advanceSprite, advanceNumber, look, *this, "advanceSprite")) {
        image->SetSprite(look);
        image->SetNativeSize();
    }
    SettingPlatesAndTheirPossibleCombinitionIDS();
}

bool EventTable_Plate::Holds(const std::string& title) const {
    return std::find(platesProdcuctList.begin(), platesProdcuctList.end(), title) != platesProdcuctList.end();
}
