/*
 * Adds what the donut shop's plates share: a pulse sized by plate flag, the drawing order of the
 * base item, and a look chosen by upgrade level.
 */
#include "kitchen/restaurants/donut/Restaurant3_Plate.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "kitchen/CookingItem.h"
#include "kitchen/UpgradeSprites.h"

void Restaurant3_Plate::ScalePLate(engine::SceneObject* item) {
    if (isPlate1) Pulse(item, {1.0f, 1.0f}, {1.1f, 1.1f});
    if (isPlate2) Pulse(item, {0.85f, 0.85f}, {0.95f, 0.95f});
    if (isPlate3) Pulse(item, {0.75f, 0.75f}, {0.85f, 0.85f});
}

void Restaurant3_Plate::MoveHeadItemPlate(CookingItem* item) {
    Plate::MoveHeadItemPlate(item);
    // Set after the shared move so that this index is the final one.
    if (item) item->Object().SetSiblingIndex(1);
}

void Restaurant3_Plate::ShowPlateLook() {
    std::string look;
    // The picture changes only if the plate has an image and Pick succeeds; otherwise the old look
    // stays.
    if (auto* image = ItemImage(); image && UpgradeSprites::Pick(advanceSprite, advanceNumber, look, *this, "advanceSprite")) {
        image->SetSprite(look);
        // Follows SetSprite because the native size is that of the new sprite.
        image->SetNativeSize();
    }
}
