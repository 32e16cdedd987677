/*
 * Turns taps on an add-on source into copies bound for plates. The refresh stores the on-plate
 * sprite, and SendCopyToPlate later puts it on each copy, so the refresh has to come first. The
 * source keeps its place and look.
 */
#include "kitchen/ItemsAddons.h"

#include "audio/MusicAndSoundsController.h"
#include "economy/GameConstentController.h"
#include "engine/core/Engine.h"
#include "kitchen/RestaurantController.h"
#include "kitchen/RestaurantTutorials.h"
#include "kitchen/UpgradeSprites.h"
#include "model/GamePlayState.h"

void ItemsAddons::RefreshItemCondition() {
    // A locked add-on is hidden, but still gets its looks.
    if (GamePlayState::aciveLevelNumber < levelNumberToUnlockThisItem) Object().SetActive(false);
    UpgradeSprites::Pick(listOfItemUpgradeForPlates, advanceNumber, howItemsLooksInPlatePngs, *this,
                         "listOfItemUpgradeForPlates");
    std::string look;
    if (auto* image = ItemImage(); image && UpgradeSprites::Pick(advanceSprite, advanceNumber, look, *this, "advanceSprite"))
        image->SetSprite(look);
    MusicAndSoundsController::PlayIfAny(GameConstentController::UpgradeItemSound);
}

void ItemsAddons::OnTap() {
    MusicAndSoundsController::PlayIfAny(GameConstentController::ItemTapSound);
    RestaurantTutorials::Advance();
    // This step is virtual, so a subclass can change the placing while the tap sound and tutorial
    // step stay.
    KeepItemOnPlate();
}

void ItemsAddons::KeepItemOnPlate() {
    MusicAndSoundsController::PlayIfAny(GameConstentController::PlacePlateSound);
    SendCopyToPlate(Owner()->Parent());
}

ItemsAddons* ItemsAddons::SendCopyToPlate(engine::SceneObject* parent) {
    auto* copy = engine::Engine::Current().Instantiate(this, parent);
    if (copy == nullptr) return nullptr;
    copy->Object().SetWorldPosition(Object().WorldPosition());
    // A source may stand tilted on the counter; its copy starts upright.
    copy->Object().rotation = 0.0f;
    if (auto* image = copy->thisItemImage.Get()) image->SetSprite(howItemsLooksInPlatePngs);
    if (auto* restaurant = RestaurantController::instance)
        restaurant->MoveAddOnToPlate(copy);
    else
        engine::Engine::Current().Destroy(copy->Owner());
    // The copy is returned even when it was just given up for destruction, so a non-null result
    // does not mean that a plate took it.
    return copy;
}
