/*
 * Runs a row of five booster buttons whose state is kept in GameBoosterController, with this panel
 * mirroring it into pictures, counts and ticks. A press lands in InitiatetheBooster, which stores
 * the index in boosterAmount and then flips the switched-on flag, shows the lock toast or fills
 * and opens the purchase popup. The popup, toast and buying code take no argument: they read
 * boosterAmount, so it has to be set before they run. Titles, lock messages and prices come from
 * lists that OnCreated fills, so that hook must run before the first press.
 */
#include "boosters/GameBoosterUserInterFaceController.h"

#include "audio/MusicAndSoundsController.h"
#include "boosters/BoosterToast.h"
#include "economy/GameBusinessModel.h"
#include "economy/GameConstentController.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Tween.h"
#include "engine/platform/Localisation.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/GameEventController.h"
#include "feedback/ToastManager.h"
#include "motion/PopUpMotion.h"

using GBC = GameBoosterController;
using GCC = GameConstentController;

namespace {

// Accepts null, so a screen that wires only some of the widgets can share the refresh code.
void Show(engine::SceneObject* object, bool shown) {
    if (object) object->SetActive(shown);
}
}  // namespace

// Fills the arrays with catalogue defaults at construction; texts assigned after this and before
// OnCreated replace them, because OnCreated copies whatever the arrays then hold.
GameBoosterUserInterFaceController::GameBoosterUserInterFaceController() {
    for (int i = 0; i < GBC::kBoosterCount; ++i) {
        boosterTitles[static_cast<size_t>(i)] = GBC::DefaultTitle(i);
        boosterLockMessages[static_cast<size_t>(i)] = GBC::DefaultLockMessage(i);
    }
}

// The lists are copies taken once: changing a title, lock message or price member afterwards does
// not reach the popup or the toast. Only the counts are drawn here; locks and ticks wait for
// UpdateBoosterCondition.
void GameBoosterUserInterFaceController::OnCreated() {
    gameBoosterController = GBC::instance;
    instance = this;
    purchaseBoosterTitleListForEchBost.assign(boosterTitles.begin(), boosterTitles.end());
    lockBoosterInfo.assign(boosterLockMessages.begin(), boosterLockMessages.end());
    // The position in this list is the booster index, so the order must stay auto serve, instant
    // cook, double coins, combo extender, no burn. With the default prices, index 3 costs 60 and
    // index 4 costs 40.
    amountOfGemsReqToPurchaseBooster = {AutomatedServicePrice, InstantaneousCulinaryPrice, DualCoinPrice,
                                        earnMoreChanceBoosterPrice, FirePreventionPrice};
    ChangeValaueOfBooster();
}

void GameBoosterUserInterFaceController::OnDestroyed() {
    // A newer panel may already have taken over `instance`; the test keeps the destruction of an
    // older one from clearing it.
    if (instance == this) instance = nullptr;
}

// ---------------------------------------------------------------------------
// Widgets by booster index

engine::Button* GameBoosterUserInterFaceController::ButtonOf(int index) const {
    // Null comes back both for an index outside 0 to 4 and for an unwired widget, here and in the
    // four lookups below, so callers test the pointer.
    switch (index) {
        case GBC::kAutoServe: return selfServeBoosterButton.Get();
        case GBC::kInstantCook: return repidCookBoosterButton.Get();
        case GBC::kDoubleCoins: return twiceCoinsBoosterButton.Get();
        case GBC::kComboExtender: return comboExtenderBoostBtn.Get();
        case GBC::kNoBurn: return fireProofButton.Get();
        default: return nullptr;
    }
}

engine::SceneObject* GameBoosterUserInterFaceController::TickOf(int index) const {
    switch (index) {
        case GBC::kAutoServe: return tickMartOfSelfServingBooster.Get();
        case GBC::kInstantCook: return tickMartOfRepidCook.Get();
        case GBC::kDoubleCoins: return tickMarkOfTwiceCoins.Get();
        case GBC::kComboExtender: return tickMarkOfNoAngry.Get();
        case GBC::kNoBurn: return tickMartOfFireProof.Get();
        default: return nullptr;
    }
}

engine::Text* GameBoosterUserInterFaceController::CountOf(int index) const {
    switch (index) {
        case GBC::kAutoServe: return amountOfSelfServinBooster.Get();
        case GBC::kInstantCook: return amountOfRepidCook.Get();
        case GBC::kDoubleCoins: return amountOfTwiceCoins.Get();
        case GBC::kComboExtender: return amountOfNoAngryBooster.Get();
        case GBC::kNoBurn: return amountOfFireProof.Get();
        default: return nullptr;
    }
}

engine::SceneObject* GameBoosterUserInterFaceController::UnlockedPictureOf(int index) const {
    switch (index) {
        case GBC::kAutoServe: return selfServeUnlock.Get();
        case GBC::kInstantCook: return repidCookUnlock.Get();
        case GBC::kDoubleCoins: return twiceCoinUnlock.Get();
        case GBC::kComboExtender: return comboExtenderUnlock.Get();
        case GBC::kNoBurn: return fireProofUnlock.Get();
        default: return nullptr;
    }
}

engine::SceneObject* GameBoosterUserInterFaceController::LockedPictureOf(int index) const {
    switch (index) {
        case GBC::kAutoServe: return selfServeLock.Get();
        case GBC::kInstantCook: return repidCookLock.Get();
        case GBC::kDoubleCoins: return twiceCoinsLock.Get();
        case GBC::kComboExtender: return comboExtenderLock.Get();
        case GBC::kNoBurn: return fireProofLock.Get();
        default: return nullptr;
    }
}

// A reference must bind to something, so there is no null answer as in the lookups above: an index
// other than 0 to 3 lands on the no burn flag. Callers should keep to 0 to 4.
bool& GameBoosterUserInterFaceController::LockFlagRef(int index) {
    switch (index) {
        case GBC::kAutoServe: return user_Sara_KhplaServing_Boost_Lock_dy;
        case GBC::kInstantCook: return user_Sara_Zar_Pekhydo_Boost_Lock_dy;
        case GBC::kDoubleCoins: return user_Sara_TwiceCoins_Boost_Lock_dy;
        case GBC::kComboExtender: return user_Sara_No_Angry_Boost_Lock_dy;
        default: return user_Sara_FireFree_Boost_Lock_dy;
    }
}

bool GameBoosterUserInterFaceController::LockFlag(int index) const {
    // The cast only lets the const reader share the switch; the flag is returned by value and
    // nothing is written.
    return const_cast<GameBoosterUserInterFaceController*>(this)->LockFlagRef(index);
}

// ---------------------------------------------------------------------------
// Refresh

void GameBoosterUserInterFaceController::UpdateBoosterCondition() {
    // Each index is handled independently, so the order of this list has no effect. The lock is
    // asked for again on each refresh, and exactly one of the two pictures is left showing.
    for (int index : {GBC::kAutoServe, GBC::kComboExtender, GBC::kInstantCook, GBC::kNoBurn, GBC::kDoubleCoins}) {
        const bool locked = GBC::IsLocked(index);
        LockFlagRef(index) = locked;
        Show(LockedPictureOf(index), locked);
        Show(UnlockedPictureOf(index), !locked);
    }
    ChangeValaueOfBooster();
    for (int index = 0; index < GBC::kBoosterCount; ++index) Show(TickOf(index), GBC::IsActive(index));
}

void GameBoosterUserInterFaceController::UpdateBoostStatusAndBoostInteractability() { UpdateBoosterCondition(); }

void GameBoosterUserInterFaceController::ChangeValaueOfBooster() {
    for (int index = 0; index < GBC::kBoosterCount; ++index) {
        // A stock that went negative (an old save, a fault elsewhere) is repaired here.
        const int stock = GBC::Stock(index);
        if (stock < 0) GBC::AddStock(index, -stock);
        if (engine::Text* count = CountOf(index)) count->SetText(std::to_string(stock > 0 ? stock : 0));
    }
}

std::string GameBoosterUserInterFaceController::User_La_Random_Booster_Wraka() {
    // The number of pictures sets the range of the draw, and the drawn position doubles as the
    // booster index. The pictures therefore have to be in booster-index order, or the picture
    // returned would not match the stock added.
    if (purchaseBoosterPng.empty()) return "";
    const int index = engine::Random::Range(0, static_cast<int>(purchaseBoosterPng.size()));
    GBC::AddStock(index, 1);
    return purchaseBoosterPng[static_cast<size_t>(index)];
}

// ---------------------------------------------------------------------------
// Buttons

void GameBoosterUserInterFaceController::InitiatetheBooster(int boostNo) {
    PlayClick();
    ChangeValaueOfBooster();
    if (boostNo < 0 || boostNo >= GBC::kBoosterCount) {
        engine::Log::Write("Booster panel: no booster with index " + std::to_string(boostNo));
        return;
    }
    // Stored before the checks below, since the toast, the popup and a later purchase all read it.
    boosterAmount = boostNo;
    const bool locked = GBC::IsLocked(boostNo);
    // The active test matters at stock 0: an unlocked booster that is already on skips this branch
    // and is switched off below, while one that is off leads to the popup. A locked booster gets
    // the toast with or without stock, so it is never offered for sale here.
    if (GBC::Stock(boostNo) < 1 && !GBC::IsActive(boostNo)) {
        if (locked)
            ShowBoostIsLock();
        else
            DisplayNoBoosterAvailablPpUp();
        return;
    }
    if (locked) {
        ShowBoostIsLock();
        return;
    }
    // For the coming level only: the level takes the stock when it starts.
    GBC::SetActive(boostNo, !GBC::IsActive(boostNo));
    // Redraws after the flip so that the tick follows the new flag.
    UpdateBoosterCondition();
}

void GameBoosterUserInterFaceController::ShowBoostIsLock() {
    if (!res) return;
    // The list is empty until OnCreated has run, and the range test covers that too. Its entries
    // are untranslated phrases, translated when shown.
    if (boosterAmount < 0 || static_cast<size_t>(boosterAmount) >= lockBoosterInfo.size()) return;
    ToastManager::Show(*res, engine::Localisation::Translate(lockBoosterInfo[static_cast<size_t>(boosterAmount)]));
}

void GameBoosterUserInterFaceController::DisplayNoBoosterAvailablPpUp() {
    PlayClick();
    // A negative index turns into a huge unsigned value, so the size tests below reject it and the
    // picture and title stay as they were.
    const size_t index = static_cast<size_t>(boosterAmount);
    Show(diamondShwingArea.Get(), true);
    // Must precede ShowPurchaseCost, which prints boosterCost and compares it with the gems.
    boosterCost = PriceOf(boosterAmount);
    ShowPurchaseCost();
    if (purchaseBoosterImage && index < purchaseBoosterPng.size())
        purchaseBoosterImage->SetSprite(purchaseBoosterPng[index]);
    if (purchaseBoosterTitle && index < purchaseBoosterTitleListForEchBost.size())
        purchaseBoosterTitle->SetText(engine::Localisation::Translate(purchaseBoosterTitleListForEchBost[index]));
    if (!purchaseBoostePopUp) return;
    ShowGemTotal();
    PopUpMotion::Open(purchaseBoostePopUp.Get(), PopUpMotion::Options{}.WithParent());
}

void GameBoosterUserInterFaceController::ShowPurchaseCost() {
    engine::Text* cost = purchaseBoosterGameCost.Get();
    if (cost == nullptr) return;
    cost->SetText(std::to_string(boosterCost));
    // The label's own colour is saved once, before it is first changed. Saving it on each call
    // could pick up the red and lose the original.
    if (!costColourKnown_) {
        costColour_ = cost->color;
        costColourKnown_ = true;
    }
    // A price the gems do not reach, in the "not enough" red.
    cost->color = GameBusinessModel::HardCurrencyGems() < boosterCost ? engine::Color::FromHex("#E84855") : costColour_;
}

void GameBoosterUserInterFaceController::DismissPurchaseBoostDialogue() {
    PlayClick();
    // Hidden ahead of the popup test, matching the opening, which shows this area even when no
    // popup is wired.
    Show(diamondShwingArea.Get(), false);
    if (!purchaseBoostePopUp) return;
    PopUpMotion::Close(purchaseBoostePopUp.Get(), PopUpMotion::Options{}.WithParent());
}

void GameBoosterUserInterFaceController::DismissBoostLockDialogue() {
    if (!boostLockPopUp) return;
    PopUpMotion::Close(boostLockPopUp.Get(), PopUpMotion::Options{}.WithParent());
}

void GameBoosterUserInterFaceController::BoosterPurchaseKa() {}

// ---------------------------------------------------------------------------
// Helpers

int GameBoosterUserInterFaceController::PriceOf(int index) const {
    // The sign is tested first because the cast would turn a negative index into a large one. An
    // empty list, as before OnCreated, also gives 0.
    if (index < 0 || static_cast<size_t>(index) >= amountOfGemsReqToPurchaseBooster.size()) return 0;
    return amountOfGemsReqToPurchaseBooster[static_cast<size_t>(index)];
}

bool GameBoosterUserInterFaceController::BuyThreeForGems() {
    if (boosterAmount < 0 || boosterAmount >= GBC::kBoosterCount) return false;
    // The price of the booster bought, whatever the popup was last opened for.
    boosterCost = PriceOf(boosterAmount);
    // Having exactly the price is enough. With 50 gems and auto serve at 50 the purchase goes
    // through: 3 are added to the stock and -50 is passed to the gems. With 49 it returns false
    // before anything changes.
    if (GameBusinessModel::HardCurrencyGems() < boosterCost) return false;
    GBC::AddStock(boosterAmount, 3);
    GameBusinessModel::HardCurrencyGems(-boosterCost);
    ShowGemTotal();
    // Sent after both stock and gems have changed, so listeners that read them get the new values.
    // The panel's own counts are not redrawn here; that is left to the caller.
    GameEventController::InvokeUpdateGameEconomyUIState();
    return true;
}

void GameBoosterUserInterFaceController::ShowGemTotal() {
    if (totalDiamondValues) totalDiamondValues->SetText(std::to_string(GameBusinessModel::HardCurrencyGems()));
}

void GameBoosterUserInterFaceController::PlayClick() {
    // Without a sound controller the press is silent and the action still goes ahead.
    if (MusicAndSoundsController::instance) MusicAndSoundsController::instance->Play(GCC::ButtonClickSound);
}
