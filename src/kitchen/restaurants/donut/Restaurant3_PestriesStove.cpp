/*
 * Runs a pastry oven: a refresh loads its times and door sprites, KeepItemOnStove seats the
 * pastry, and DoStartCookingItems shuts the door and starts the timer. When the timer ends, the
 * door opens, the pastry turns cooked and tappable, and burning starts unless the booster prevents
 * it. The refresh must come before cooking, which uses the duration and door sprites it sets.
 */
#include "kitchen/restaurants/donut/Restaurant3_PestriesStove.h"

#include "audio/MusicAndSoundsController.h"
#include "boosters/GameBoosterController.h"
#include "economy/GameBusinessModel.h"
#include "economy/GameConstentController.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "kitchen/CookingItem.h"
#include "kitchen/RestaurantTutorials.h"
#include "kitchen/UpgradeSprites.h"

void Restaurant3_PestriesStove::RefreshOvenOrStoveCondition() {
    enhancementNumber =
        GameBusinessModel::Get_Int_PreferenceValue(GameConstentController::Rest3_PastriesStovesUpgrade, 0);
    CookingDuration = GameBusinessModel::Rest3_Economy::COOKING_TIME_OF_PESTRIES();
    combustionDuration = GameBusinessModel::Rest3_Economy::BURNING_TIME_OF_PESTRIES();
    // Both door sprites follow enhancementNumber, so the level has to be read first.
    UpgradeSprites::Pick(ovenOpenDoorUpgrade, enhancementNumber, ovenCurrentOpenDoor, *this, "ovenOpenDoorUpgrade");
    UpgradeSprites::Pick(ovenCloseDoorUpgrade, enhancementNumber, ovenCurrenCloseDoor, *this, "ovenCloseDoorUpgrade");
    Stove::RefreshOvenOrStoveCondition();
    ShowDoor(ovenCurrentOpenDoor, false);
}

void Restaurant3_PestriesStove::KeepItemOnStove(CookingItem* item) {
    if (item == nullptr) return;
    // The shared step goes first; the position, scale and drawing order set below then have the
    // last word.
    Stove::KeepItemOnStove(item);
    // Behind the door.
    item->Object().SetSiblingIndex(0);
    item->Object().localPosition = {0.0f, 0.0f};
    item->Object().localScale = {1.0f, 1.0f};
}

void Restaurant3_PestriesStove::ShowDoor(const std::string& sprite, bool tapTarget) const {
    engine::Image* door = ovenDoor.Get();
    // An empty sprite leaves the door wholly unchanged, its tap setting included.
    if (door == nullptr || sprite.empty()) return;
    door->SetSprite(sprite);
    door->raycastTarget = tapTarget;
}

void Restaurant3_PestriesStove::DoStartCookingItems(CookingItem* item) {
    if (item == nullptr) return;
    if (!cookingEffect.empty()) ShowEffect(0, true);
    // Reset before the timer is shown, so it does not appear with the look of an earlier run.
    SetTimerLook(0);
    if (auto* t = timer.Get()) t->SetActive(true);
    // The closed door takes taps while the pastry bakes; the open one gives them up again.
    ShowDoor(ovenCurrenCloseDoor, true);

    // The callback runs later, when the oven or the pastry may already be gone. It keeps handles
    // instead of raw pointers and stops if either one is empty.
    engine::Ref<Restaurant3_PestriesStove> self(this);
    engine::Ref<CookingItem> cooking(item);
    RunTimer(CookingDuration, engine::Ease::Linear, [self, cooking] {
        Restaurant3_PestriesStove* oven = self.Get();
        CookingItem* done = cooking.Get();
        if (!oven || !done) return;
        oven->ShowDoor(oven->ovenCurrentOpenDoor, false);
        done->isCooked = true;
        if (auto* image = done->thisItemImage.Get()) {
            // The pastry accepts taps from here on, after the open door has stopped taking them.
            image->raycastTarget = true;
            image->SetSprite(done->cookedSprite);
            image->SetNativeSize();
        }
        MusicAndSoundsController::PlayIfAny(GameConstentController::ItemCookedSound);
        RestaurantTutorials::Advance();
        // With the booster active the timer is hidden and the burning step is skipped, so the
        // pastry stays cooked.
        if (GameBoosterController::user_Sara_FireProof_Booster_Active_Dy) {
            if (auto* t = oven->timer.Get()) t->SetActive(false);
            return;
        }
        // The timer stays visible on this path, as burning follows straight on.
        oven->DoStartBuringCookingItem(done);
    });
}
