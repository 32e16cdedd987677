/*
 * Drawing helpers shared by the burger and hot-dog plates: the pulse, the upgrade look and the
 * bun's decorative top half.
 */
#include "kitchen/restaurants/burger/Restaurant2_Plate.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "kitchen/ItemsAddons.h"
#include "kitchen/UpgradeSprites.h"

// The flags are tested independently, so a plate with none set does not pulse.
void Restaurant2_Plate::ScalePLate(engine::SceneObject* item) {
    if (isFirst) Pulse(item, {1.1f, 1.1f}, {1.15f, 1.15f});
    if (isSeond2) Pulse(item, {1.0f, 1.0f}, {1.1f, 1.1f});
    if (isThrid) Pulse(item, {0.95f, 0.95f}, {1.0f, 1.0f});
}

void Restaurant2_Plate::ShowPlateLook() {
    std::string look;
    if (auto* image = ItemImage(); image && UpgradeSprites::Pick(advanceSprite, advanceNumber, look, *this, "advanceSprite")) {
        image->SetSprite(look);
        // Resized after the sprite change, so the size comes from the new picture.
        image->SetNativeSize();
    }
}

void Restaurant2_Plate::RaiseTop(engine::SceneObject* top, float rise, engine::Vec2& before) {
    if (top == nullptr) return;
    before = top->localPosition;
    top->localPosition = {before.x, before.y + rise};
}

engine::SceneObject* Restaurant2_Plate::MakeBunTop(ItemsAddons& bun, const std::string& sprite) {
    auto* top = engine::Engine::Current().Instantiate(&bun, &bun.Object());
    if (top == nullptr) return nullptr;
    // Emptied before placing, so the copy does not go onto the plate as a second bun ingredient.
    top->itemTitle.clear();
    top->Object().name = bun.Object().name + "Top";
    PlaceAddOnInPlate(top);
    // Takes the copy's price back out of the plate's cost, so the decorative half is not charged
    // as another bun.
    itemCost -= top->itemCost;
    if (auto* image = top->thisItemImage.Get()) {
        image->SetSprite(sprite);
        image->SetNativeSize();
    }
    return &top->Object();
}
