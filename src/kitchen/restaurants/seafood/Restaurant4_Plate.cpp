/*
 * Adds the seafood plates' pulse, drawing order, title lookup and upgrade look on top of the
 * generic plate.
 */
#include "kitchen/restaurants/seafood/Restaurant4_Plate.h"

#include <algorithm>

#include "economy/GameBusinessModel.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "kitchen/CookingItem.h"
#include "kitchen/UpgradeSprites.h"

void Restaurant4_Plate::ScalePLate(engine::SceneObject* item) {
    // The flags are tested one by one, not as alternatives, so two set flags start two pulses on
    // the same item.
    if (isFirst1) Pulse(item, {0.95f, 0.95f}, {1.0f, 1.0f});
    if (is2nd) Pulse(item, {0.85f, 0.85f}, {0.95f, 0.95f});
    if (is3rd) Pulse(item, {0.8f, 0.8f}, {0.85f, 0.85f});
}

void Restaurant4_Plate::MoveHeadItemPlate(CookingItem* item) {
    Plate::MoveHeadItemPlate(item);
    if (item) item->Object().SetSiblingIndex(1);
}

bool Restaurant4_Plate::Holds(const std::string& title) const {
    return std::find(platesProdcuctList.begin(), platesProdcuctList.end(), title) != platesProdcuctList.end();
}

void Restaurant4_Plate::RefreshFrom(const std::string& upgradeKey) {
    advanceNumber = GameBusinessModel::Get_Int_PreferenceValue(upgradeKey, 0);
    Plate::RefreshPlateCondition();
    std::string look;
    // The look changes only when the plate has an image and Pick succeeds; otherwise the picture
    // left by the generic refresh stays.
    if (auto* image = ItemImage(); image && UpgradeSprites::Pick(advanceSprite, advanceNumber, look, *this, "advanceSprite")) {
        image->SetSprite(look);
        image->SetNativeSize();
    }
}
