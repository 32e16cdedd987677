/*
 * Handles taps on an ingredient according to which of three flags is set, and picks its sprites
 * for the upgrade level. The flags are read here but not changed; cooking itself happens
 * elsewhere. With all three false a tap does nothing.
 */
#include "kitchen/CookingItem.h"

#include "audio/MusicAndSoundsController.h"
#include "economy/GameConstentController.h"
#include "engine/core/Engine.h"
#include "kitchen/ItemTreshController.h"
#include "kitchen/RestaurantController.h"
#include "kitchen/RestaurantTutorials.h"
#include "kitchen/Stove.h"
#include "kitchen/UpgradeSprites.h"
#include "model/GamePlayState.h"

void CookingItem::RefreshItemCondition() {
    // An item unlocking at level 5 is hidden at level 4 and shown at 5. A hidden one returns
    // before any sprite is picked.
    if (GamePlayState::aciveLevelNumber < levelNumberToUnlockThisItem) {
        Object().SetActive(false);
        return;
    }
    DressAtLevel();
}

void CookingItem::DressAtLevel() {
    UpgradeSprites::Pick(unCookedItemUpgrades, advanceNumber, unCookedSprite, *this, "unCookedItemUpgrades");
    UpgradeSprites::Pick(cookedItemUpgrades, advanceNumber, cookedSprite, *this, "cookedItemUpgrades");
    UpgradeSprites::Pick(burnItemUpgrades, advanceNumber, burnSprite, *this, "burnItemUpgrades");
    UpgradeSprites::Pick(itemOnPlateUpgrade, advanceNumber, itemOnPlate, *this, "itemOnPlateUpgrade");
    std::string look;
    // The image is changed and resized only when a sprite was picked; otherwise it keeps its
    // present look.
    if (auto* image = ItemImage(); image && UpgradeSprites::Pick(advanceSprite, advanceNumber, look, *this, "advanceSprite")) {
        image->SetSprite(look);
        SetItsOginalSize();
    }
}

void CookingItem::OnTap() {
    if (isUnCook) {
        // A source: it stays where it is and a copy of it goes to a stove.
        RestaurantTutorials::Stop();
        // The copy shares the source's parent. With no restaurant to take it, it is destroyed at
        // once so that it does not stay on the counter.
        auto* copy = engine::Engine::Current().Instantiate(this, Owner()->Parent());
        if (copy == nullptr) return;
        if (auto* restaurant = RestaurantController::instance)
            restaurant->MoveItemToStove(copy);
        else
            engine::Engine::Current().Destroy(copy->Owner());
        return;
    }
    if (isCooked) {
        RestaurantTutorials::Advance();
        MusicAndSoundsController::PlayIfAny(GameConstentController::ItemTapSound);
        // No free plate leaves it on its stove, still heating.
        if (auto* restaurant = RestaurantController::instance) restaurant->KeepRestMainItemOnPlate(this);
        return;
    }
    if (isBurn) {
        // The bin flies its own copy, so it must get the object first; the stove is freed next,
        // and the object is destroyed last.
        if (auto* bin = ItemTreshController::instance) bin->ThrowItemToDisbin(Owner());
        if (auto* stove = itemStove.Get()) stove->DoFreeStove();
        engine::Engine::Current().Destroy(Owner());
    }
}
