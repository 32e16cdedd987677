/*
 * Steps the glass's level with event progress, then takes its price and holder picture from that
 * level.
 */
#include "kitchen/restaurants/christmas/EventTable_Juice.h"

#include "kitchen/UpgradeSprites.h"

void EventTable_Juice::RefreshItemCondition() {
    advanceNumber = EventTableStep::Level(advanceNumber, levelUpNos);
    // With the default prices, level 2 costs 6.
    itemCost = EventTableStep::At(pricesUp, advanceNumber);
    UpgradeSprites::Pick(itemUpgradeImagesOnHolder, advanceNumber, itemSpriteOnHolder, *this,
                         "itemUpgradeImagesOnHolder");
}
