/*
 * Collects cooked items and add-ons on a plate, works out which dish they make, and gives the
 * plate to a customer or throws it away. Placing an item parents it to the plate, passes its title
 * to GanaratePlatesServingIDS and adds its cost. RecordAndMatch compares the titles so far with
 * the recipes, sets serveIdentifier and puts the plate on the ready list. A tap first offers the
 * plate, then counts towards a discard. Serving and discarding both end in DoPlateEmpty, which
 * resets the contents for the next order.
 */
#include "kitchen/Plate.h"

#include <algorithm>

#include "audio/MusicAndSoundsController.h"
#include "boosters/GameBoosterController.h"
#include "economy/GameBusinessModel.h"
#include "economy/GameConstentController.h"
#include "engine/core/Engine.h"
#include "engine/platform/Log.h"
#include "kitchen/CookingItem.h"
#include "kitchen/ItemTreshController.h"
#include "kitchen/ItemsAddons.h"
#include "kitchen/RestaurantController.h"
#include "kitchen/RestaurantTutorials.h"
#include "kitchen/Stove.h"
#include "model/GamePlayState.h"

void Plate::OnTap() {
    RestaurantTutorials::Stop();
    DeliverPlateToUser();
    CounteItemClicks();
}

void Plate::DeliverOrderToCustomer() { DeliverPlateToUser(); }

void Plate::DeliverPlateToUser() {
    auto* restaurant = RestaurantController::instance;
    // A refused offer returns before anything is changed, so the plate keeps its contents and can
    // be offered again.
    if (restaurant == nullptr || !restaurant->DeliverItemToCustomer(Owner(), itemAchRewardOnCompletingGoals)) return;
    MusicAndSoundsController::PlayIfAny(GameConstentController::OrderServingSound);
    ScalePLate(Owner());
    DoPlateEmpty();
}

bool Plate::ServePlateFromStove() {
    auto* restaurant = RestaurantController::instance;
    if (restaurant == nullptr || !restaurant->DeliverItemToCustomer(Owner(), itemAchRewardOnCompletingGoals))
        return false;
    ScalePLate(Owner());
    MusicAndSoundsController::PlayIfAny(GameConstentController::OrderServingSound);
    DoPlateEmpty();
    return true;
}

void Plate::CounteItemClicks() {
    // A plate just served (or with nothing but add-ons) is not counted.
    if (!isHeadItemIsKeepInPlate) return;
    // Only the first tap opens the window; later taps do not extend it. With a count of 3, taps at
    // 0, 0.10 and 0.20 s discard nothing: the window resets the count at 0.15 s, so the last tap
    // counts as a new first one.
    if (!itemClicked) {
        itemClicked = true;
        tapWindow_ = StartRoutine(MultiTapWindow());
    }
    ++clickedItemNo;
    if (clickedItemNo >= DiscardTaps()) {
        // Without this stop the old window would still run out and wipe the count of a tap series
        // begun after the discard.
        StopRoutine(tapWindow_);
        clickedItemNo = 0;
        itemClicked = false;
        TreshPlates();
    }
}

engine::Routine Plate::MultiTapWindow() {
    co_await engine::Wait(kMultiTapWindow);
    clickedItemNo = 0;
    itemClicked = false;
}

int Plate::DiscardTaps() {
    const int taps = GameBusinessModel::DiscardModeValue();
    if (taps == 2 || taps == 3) return taps;
    engine::Log::Write("Discard mode " + std::to_string(taps) + " is neither 2 nor 3; a plate is thrown away after 2 taps");
    return 2;
}

void Plate::TreshPlates() {
    // The bin is handed the plate while its items are still on it, because DoPlateEmpty destroys
    // them.
    if (auto* bin = ItemTreshController::instance) bin->ThrowItemToDisbin(Owner());
    DoPlateEmpty();
}

void Plate::DoPlateEmpty() {
    // Placing items only ever adds to itemCost, so the sum must go back to zero here or the next
    // dish would include this one's cost.
    itemCost = 0;
    if (auto* restaurant = RestaurantController::instance) restaurant->OutFromTheListOfReady(this);
    plateItems = parentOfItem;
    if (auto* items = parentOfItem.Get())
        for (const auto& child : items->Children()) engine::Engine::Current().Destroy(child.get());
    serveIdentifier = nullptr;
    isEmpty = true;
    isHeadItemIsKeepInPlate = false;
    isOneAddOneIskeepInPlate = false;
    isTwoAddOnKeepInPlate = false;
    isThreeAddOnKeepInPlate = false;
    isFourAddOnKeepInPlate = false;
    platesProdcuctList.clear();
}

void Plate::MoveHeadItemPlate(CookingItem* item) {
    if (item == nullptr) return;
    isHeadItemIsKeepInPlate = true;
    if (auto* image = item->thisItemImage.Get()) {
        image->SetSprite(item->itemOnPlate);
        image->SetNativeSize();
    }
    if (auto* stove = item->itemStove.Get()) {
        // The timer's tween dies here, so the item never burns on the plate.
        stove->StopTimer();
        stove->DoFreeStove();
    }
    if (auto* image = item->thisItemImage.Get()) image->raycastTarget = false;
    engine::SceneObject& itemObject = item->Object();
    // Ends tweens still running on the item, which could otherwise work against the position and
    // scale set below.
    engine::Tweens::Kill(&itemObject);
    itemObject.SetWorldPosition(Object().WorldPosition());
    engine::SceneObject* holder = parentOfItem.Get() ? parentOfItem.Get() : Owner();
    itemObject.SetParent(holder, true);
    itemObject.localScale = {1.0f, 1.0f};
    GanaratePlatesServingIDS(item->itemTitle);
    itemCost += item->itemCost;
    ScalePLate(Owner());
}

void Plate::Keep_First_AddOn_InPlate(ItemsAddons* item) {
    if (item == nullptr) return;
    isOneAddOneIskeepInPlate = true;
    // The name is copied first but stored only after placement, so code that runs during
    // GanaratePlatesServingIDS still sees the previous nameOfAddedAddone.
    const std::string name = item->Object().name;
    PlaceAddOnInPlate(item);
    nameOfAddedAddone = name;
}

void Plate::Keep_Second_AddOn_InPlate(ItemsAddons* item) {
    if (item == nullptr) return;
    // The flag is raised before placement, so a recipe check started by the new title already sees
    // this slot as taken.
    isTwoAddOnKeepInPlate = true;
    PlaceAddOnInPlate(item);
}

void Plate::Keep_Three_AddOn_InPlate(ItemsAddons* item) {
    if (item == nullptr) return;
    isThreeAddOnKeepInPlate = true;
    PlaceAddOnInPlate(item);
}

void Plate::Keep_Four_AddOn_InPlate(ItemsAddons* item) {
    if (item == nullptr) return;
    isFourAddOnKeepInPlate = true;
    PlaceAddOnInPlate(item);
}

void Plate::PlaceAddOnInPlate(ItemsAddons* item) {
    if (item == nullptr) return;
    if (auto* image = item->thisItemImage.Get()) {
        image->raycastTarget = false;
        image->SetNativeSize();
    }
    engine::SceneObject& itemObject = item->Object();
    itemObject.SetWorldPosition(Object().WorldPosition());
    engine::SceneObject* holder = parentOfItem.Get() ? parentOfItem.Get() : Owner();
    itemObject.SetParent(holder, true);
    itemObject.localPosition = {0.0f, 0.0f};
    itemObject.localScale = {1.0f, 1.0f};
    GanaratePlatesServingIDS(item->itemTitle);
    // Added after the title is reported, so a recipe match made in that call happens before this
    // item's cost is in the sum.
    itemCost += item->itemCost;
    ScalePLate(Owner());
}

void Plate::GanaratePlatesServingIDS(const std::string& itemName) {
    // A plate that knows no recipe only records what is on it.
    if (!itemName.empty()) platesProdcuctList.push_back(itemName);
}

void Plate::RecordAndMatch(const std::string& itemName) {
    if (itemName.empty()) return;
    platesProdcuctList.push_back(itemName);
    for (const Recipe& recipe : Recipes()) {
        // Lengths must agree, so a plate can move from one dish to a larger one. With recipes {A,
        // B} and {A, B, C}, A alone matches nothing, adding B gives the first dish, and adding C
        // gives the second.
        if (recipe.titles == nullptr || !IDComparator(*recipe.titles, platesProdcuctList)) continue;
        serveIdentifier = recipe.dish;
        OnRecipeMatched();
        return;
    }
}

void Plate::OnRecipeMatched() {
    if (auto* restaurant = RestaurantController::instance) restaurant->EnterItemToListOfReady(this);
    if (GameBoosterController::user_Sara_Khapla_Serving_Boost_Active_Dy) StartRoutine(AutoServeAfterDelay());
}

engine::Routine Plate::AutoServeAfterDelay() {
    // The wait lets the placement that caused the match finish first, including its addition to
    // itemCost, before the plate is offered and emptied.
    co_await engine::Wait(kAutoServeDelay);
    DeliverPlateToUser();
}

void Plate::RefreshPlateCondition() {
    // Below the required game level the plate is hidden and its recipe lists are not built.
    if (GamePlayState::aciveLevelNumber < levelNumberToUnlockThisItem) {
        Object().SetActive(false);
        return;
    }
    // The flag is only ever raised here, so a plate preset as usable stays usable at a low upgrade
    // level. Otherwise levelToUnlock 2 keeps the plate hidden at advanceNumber 1 and shows it at
    // 2.
    if (advanceNumber >= levelToUnlock) isplateIsAbleToUse = true;
    Object().SetActive(isplateIsAbleToUse);
    SettingPlatesAndTheirPossibleCombinitionIDS();
}

bool Plate::IDComparator(const std::vector<std::string>& plateID, const std::vector<std::string>& possibleIDs) {
    if (plateID.size() != possibleIDs.size()) return false;
    return std::all_of(possibleIDs.begin(), possibleIDs.end(), [&plateID](const std::string& title) {
        return std::find(plateID.begin(), plateID.end(), title) != plateID.end();
    });
}

engine::SceneObject* Plate::SendPlateCloneT() {
    engine::SceneObject* copy = engine::Engine::Current().Instantiate(Owner(), Owner()->Parent());
    if (copy == nullptr) return nullptr;
    copy->name = "ToastPlate";
    copy->rotation = 0.0f;
    // Holds only the latest copy; an earlier one is not destroyed here.
    clonePlate = copy;
    return copy;
}

void Plate::ScalePLate(engine::SceneObject* item) {
    if (item == nullptr) return;
    engine::Vec2 rest = item->localScale;
    // During a pulse the current scale is a passing value. If the rest scale is 1.0 and a tap
    // lands at 1.06, the saved 1.0 is used and the peak stays 1.1 instead of becoming 1.16.
    if (pulseTween_.IsActive() && pulseTarget_ == item) rest = pulseRest_;
    Pulse(item, rest, rest + engine::Vec2{0.1f, 0.1f});
}

void Plate::Pulse(engine::SceneObject* target, engine::Vec2 rest, engine::Vec2 peak) {
    if (target == nullptr) return;
    if (pulseTween_.IsActive()) {
        pulseTween_.Kill();
        // The interrupted object goes back to its rest scale at once; if the new pulse has another
        // target, nothing else would bring it back.
        if (auto* previous = pulseTarget_.Get()) previous->localScale = pulseRest_;
    }
    pulseTarget_ = target;
    pulseRest_ = rest;
    // The plate or the target may be destroyed before the first half ends, so the callback holds
    // references it can check instead of raw pointers.
    engine::Ref<Plate> self(this);
    engine::Ref<engine::SceneObject> object(target);
    pulseTween_ = engine::Tweens::Scale(target, peak, 0.1f).SetEase(engine::Ease::InBack).OnComplete([self, object, rest] {
        Plate* plate = self.Get();
        engine::SceneObject* o = object.Get();
        if (!plate || !o) return;
        // The return half is stored in the same field, so pulseTween_ tells ScalePLate about a
        // running pulse in both halves.
        plate->pulseTween_ = engine::Tweens::Scale(o, rest, 0.1f).SetEase(engine::Ease::OutBack);
    });
}
