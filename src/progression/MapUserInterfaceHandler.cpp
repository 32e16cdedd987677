/*
 * Runs the map screen: its dialogues and their shared backdrop, the currency counters, the piggy
 * bank, the free-gems ad and the flights that show what was gained. Requests and results are
 * split: a button press notes what was asked for in a field, and the matching event handler pays
 * or reacts later and checks that field first. Dialogues go through OpenDialogue and
 * CloseDialogue, while OnUpdate takes the backdrop down once nothing is open. Stored amounts are
 * changed before the animations start, so the flights only illustrate them.
 */
#include "progression/MapUserInterfaceHandler.h"

#include "ads/AdsManager.h"
#include "audio/MusicAndSoundsController.h"
#include "feedback/ToastManager.h"
#include "boosters/GameBoosterController.h"
#include "economy/GameBusinessModel.h"
#include "economy/GameConstentController.h"
#include "engine/core/Engine.h"
#include "engine/core/Tween.h"
#include "engine/platform/Localisation.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/GameEventController.h"
#include "events/PurchaseGrantEvent.h"
#include "motion/CurveMover.h"
#include "motion/PopUpMotion.h"
#include "persistence/GameProgressSavor.h"
#include "progression/MapPiggyBank.h"
#include "progression/PopUpShowingManager.h"
#include "progression/RestLevelsAndKitchenUtensilUpgradeController.h"

using GBM = GameBusinessModel;
using GCC = GameConstentController;

namespace {

void SetShown(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (engine::SceneObject* o = object.Get()) o->SetActive(shown);
}

// A missing object counts as not shown.
bool IsShown(const engine::Ref<engine::SceneObject>& object) {
    const engine::SceneObject* o = object.Get();
    return o && o->ActiveSelf();
}

}  // namespace

// ---------------------------------------------------------------------------
// Lifecycle

void MapUserInterfaceHandler::OnCreated() {
    // The first handler keeps the claim; a second one created meanwhile does not replace it.
    if (!instance) instance = this;
    GCC::GiveNameToTheGameMapAndToTheRestaurant();
    // On the event map the name is left alone, because GoBackToMapScreen uses it to load the map
    // the player came from.
    if (!GCC::isEventMapPlayed) GCC::liveMapName = selectedMapName;
    GBM::Set_String_PreferenceValue("CurrentMapUnlock", GCC::liveMapName);
    if (GCC::MapRewardedPlayedOnce) SetShown(mapRewardedBtn, false);
    // Back from a won level: the loading screen that brought the player
    // here was opened by the level and is still marked so.
    cameFromWonLevel_ = GCC::isLvlEnd && GCC::isLoadingSceneOpenFromGamePlay;
    // These subscriptions last from OnCreated to OnDestroyed, so they do not depend on the
    // component being enabled. Only the currency refresh follows OnEnabled and OnDisabled.
    GameEventController::removeAdPurchase.Subscribe(this, &MapUserInterfaceHandler::OnAdsRemoved);
    GameEventController::shopCloseEvent.Subscribe(this, &MapUserInterfaceHandler::OnShopClosed);
    // Once for the map's whole life: a press only records what it asked for.
    GameEventController::giveRewrd.Subscribe(this, &MapUserInterfaceHandler::OnFreeGemsAdPaid);
    PurchaseGrantEvent::purchaseGranted.Subscribe(this, &MapUserInterfaceHandler::OnPurchaseGranted);
}

void MapUserInterfaceHandler::OnFirstRun() {
    UpdateEconomyDisplay();
    GameBoosterController::ResetActiveBooster();
    if (auto* player = MusicAndSoundsController::instance) player->PlayBackGroundMusic(GCC::MapBGSound);
    if (GBM::RemoveAds()) SetShown(noAdBtnInMap, false);
    UpdateTables();
    StartRoutine(SaveOnceRead());
    RefreshPiggyBank();
    // With animateWonLevelOnStart off, nothing starts the savings here; they wait for a call to
    // AnimateCoinsAndGemsTowardTressureBox.
    if (cameFromWonLevel_ && animateWonLevelOnStart) StartRoutine(WonLevelReturn());
}

engine::Routine MapUserInterfaceHandler::SaveOnceRead() {
    // The store reads its files at the end of the first frame of the run.
    co_await engine::NextFrame();
    if (auto* savor = GameProgressSavor::instance) savor->SaveDataLocalAndCloud();
}

void MapUserInterfaceHandler::OnEnabled() {
    GameEventController::updateGameEconomyUIState.Subscribe(this, &MapUserInterfaceHandler::UpdateEconomyDisplay);
}

void MapUserInterfaceHandler::OnDisabled() {
    GameEventController::updateGameEconomyUIState.Unsubscribe(this, &MapUserInterfaceHandler::UpdateEconomyDisplay);
}

void MapUserInterfaceHandler::OnUpdate() {
    if (engine::SceneObject* button = mapRewardedBtn.Get()) {
        // Asked each frame because an ad can become ready or run out at any time; no ads manager
        // counts as not ready.
        const bool ready = AdsManager::instance && AdsManager::instance->IsAdmobRewardedReady(AdsType::admobAds);
        const bool shown = ready && !GCC::MapRewardedPlayedOnce;
        if (button->ActiveSelf() != shown) button->SetActive(shown);
    }
    HideBackdropWhenIdle();
    // The map screen is up: the popup queue may start.
    if (!GCC::iSLockDiOpne) GCC::iSLockDiOpne = true;
}

void MapUserInterfaceHandler::OnDestroyed() {
    // Must mirror the subscriptions in OnCreated, or an event would call into a destroyed handler.
    GameEventController::removeAdPurchase.Unsubscribe(this, &MapUserInterfaceHandler::OnAdsRemoved);
    GameEventController::shopCloseEvent.Unsubscribe(this, &MapUserInterfaceHandler::OnShopClosed);
    GameEventController::giveRewrd.Unsubscribe(this, &MapUserInterfaceHandler::OnFreeGemsAdPaid);
    PurchaseGrantEvent::purchaseGranted.Unsubscribe(this, &MapUserInterfaceHandler::OnPurchaseGranted);
    if (instance == this) instance = nullptr;
}

// ---------------------------------------------------------------------------
// Dialogues

bool MapUserInterfaceHandler::OpenDialogue(engine::SceneObject* dialogue) {
    // Despite its name, is_DialagueOpen only marks the short gap after an opening. DialogueGap
    // clears it by time, whether or not the dialogue has closed, so it stops double presses and
    // not a second dialogue later on.
    if (!dialogue || is_DialagueOpen) return false;
    is_DialagueOpen = true;
    gapRoutine_ = StartRoutine(DialogueGap());
    // keyDialogue is the backdrop shared by the dialogues, not a dialogue itself;
    // HideBackdropWhenIdle removes it.
    SetShown(keyDialogue, true);
    PopUpMotion::Open(dialogue, PopUpMotion::Options{}.Restart());
    MusicAndSoundsController::PlayIfAny(GCC::Pop_ShowSound);
    MusicAndSoundsController::PlayIfAny(GCC::ButtonClickSound);
    return true;
}

engine::Routine MapUserInterfaceHandler::DialogueGap() {
    co_await engine::WaitRealtime(kDialogueGapSeconds);
    is_DialagueOpen = false;
}

void MapUserInterfaceHandler::CloseDialogue(engine::SceneObject* dialogue) {
    // Closing a dialogue that is not active makes no sound and does not advance the popup queue.
    if (!dialogue || !dialogue->ActiveSelf()) return;
    MusicAndSoundsController::PlayIfAny(GCC::ButtonClickSound);
    // The click sounds at once, the pop sound when the shrinking has ended.
    PopUpMotion::Close(dialogue, PopUpMotion::Options{}.Restart().ShrinkTo(0.5f),
                       [] { MusicAndSoundsController::PlayIfAny(GCC::Pop_ShowSound); });
    // A start-up popup closed: the queue goes on.
    if (PopUpShowingManager* queue = PopUpShowingManager::Instance) queue->PopUpClosed(dialogue);
}

void MapUserInterfaceHandler::DisplayPopAfterSomeTime(engine::SceneObject* dialogue) {
    // Held as a handle because the object may be destroyed during the wait; OpenDialogue then gets
    // null and refuses.
    StartRoutine(OpenAfter(0.6f, engine::Ref<engine::SceneObject>(dialogue)));
}

engine::Routine MapUserInterfaceHandler::OpenAfter(float seconds, engine::Ref<engine::SceneObject> dialogue) {
    co_await engine::WaitRealtime(seconds);
    // If another dialogue opened just before, the gap refuses this one, and it is not tried again.
    OpenDialogue(dialogue.Get());
}

engine::Routine MapUserInterfaceHandler::AfterSeconds(float seconds, void (MapUserInterfaceHandler::*then)()) {
    co_await engine::WaitRealtime(seconds);
    (this->*then)();
}

// The popup queue's openings take the same path as the map's own, with the delay, the gap and the
// backdrop.
void MapUserInterfaceHandler::OpenDialogueWithDelayRoutine(engine::SceneObject* popUp) { DisplayPopAfterSomeTime(popUp); }

void MapUserInterfaceHandler::EnableStopClicker() { SetShown(stopClickerPanel, true); }
void MapUserInterfaceHandler::DisableStopClicker() { SetShown(stopClickerPanel, false); }

void MapUserInterfaceHandler::ShowKeyInforPopPup() { OpenDialogue(keyInfoDialogue.Get()); }
void MapUserInterfaceHandler::DismissKeyInfoPopUp() { CloseDialogue(keyInfoDialogue.Get()); }

// The backdrop depends on this answer. A dialogue opened through OpenDialogue must be in the list
// below or in mapOwnDialogues, otherwise the next OnUpdate hides the backdrop behind it when
// nothing else is open.
bool MapUserInterfaceHandler::AnyDialogueOpen() const {
    for (const auto* dialogue : {&keyInfoDialogue, &findMapKeysDialogue, &newCityUnlockDialague,
                                 &allLevelsCompletedComingSoonDialogue, &freeGemsRewardPanel, &tableLockedDialogue,
                                 &piggyBankPopUp})
        if (IsShown(*dialogue)) return true;
    for (const auto& dialogue : mapOwnDialogues)
        if (IsShown(dialogue)) return true;
    // The open level list counts too, so the backdrop stays up behind it.
    const RestLevelsAndKitchenUtensilUpgradeController* list = levelList.Get();
    return list && list->IsOpen();
}

void MapUserInterfaceHandler::HideBackdropWhenIdle() {
    engine::SceneObject* backdrop = keyDialogue.Get();
    // The dialogues are only searched while the backdrop is up.
    if (backdrop && backdrop->ActiveSelf() && !AnyDialogueOpen()) backdrop->SetActive(false);
}

// ---------------------------------------------------------------------------
// Currencies and the piggy bank

void MapUserInterfaceHandler::UpdateEconomyDisplay() {
    // The flights' counters write the totals themselves, ticking up as icons land.
    if (RewardFlights* flights = rewardFlights.Get()) {
        flights->Refresh();
        return;
    }
    if (engine::Text* coins = coinDisplay.Get()) coins->text = std::to_string(GBM::SoftCurrencyCoins());
    if (engine::Text* gems = gemDisplay.Get()) gems->text = std::to_string(GBM::HardCurrencyGems());
}

void MapUserInterfaceHandler::RefreshPiggyBank() {
    // At 75 gems the texts read "75", the button and notices show and the bar stands at 0.75; at
    // 60 the button and notices are hidden.
    const MapPiggyBank::View view = MapPiggyBank::Display();
    for (const auto* text : {&coinsObtsainFromPiggyBnal, &collectedCoinsPopUp})
        if (engine::Text* t = text->Get()) t->text = view.gemsText;
    SetShown(piggyBankBuyButton, view.purchasable);
    SetShown(textToShowPiggyIsFUll, view.purchasable);
    SetShown(completeInfoOfPiggyBnak, view.purchasable);
    if (engine::Image* bar = laodingBarPiggyBankPopUp.Get()) bar->fillAmount = view.fill;
}

engine::Routine MapUserInterfaceHandler::WonLevelReturn() {
    // Blocks input during the delay before the flight as well; PiggyFlight lifts the block at its
    // end.
    EnableStopClicker();
    co_await engine::WaitRealtime(kWonLevelDelaySeconds);
    AnimateCoinsAndGemsTowardTressureBox();
}

void MapUserInterfaceHandler::AnimateCoinsAndGemsTowardTressureBox() {
    // The gems are stored before the flight begins, but the piggy bank's display only changes when
    // PiggyFlight refreshes it.
    MapPiggyBank::AddWonLevelGems();
    StartRoutine(PiggyFlight());
}

engine::Routine MapUserInterfaceHandler::PiggyFlight() {
    // Needed here too, since the animation can be started without WonLevelReturn.
    EnableStopClicker();
    if (RewardFlights* flights = rewardFlights.Get()) {
        engine::SceneObject* from = rewardStart ? rewardStart.Get() : &Object();
        // These gems fly to the piggy bank and not to the gem counter, as they are not the
        // player's to spend until the bank is bought.
        flights->FlyTo(from, piggyBank.Get(), "hud/icon_gem");
    }
    // The level's coins were counted when it was won: they fly in, the total stays.
    PlayRewardFlight(RewardKind::Coins, nullptr, 0);
    // So was its key; the level list shows it going into the gift box later.
    if (GCC::isAnimateKeyInLevelPanel) FlyWonKey();
    co_await engine::WaitRealtime(kWonLevelDelaySeconds);
    // Refreshed after the wait, so the count and bar do not rise ahead of the flying gems.
    RefreshPiggyBank();
    DisableStopClicker();
}

void MapUserInterfaceHandler::BuyPiggyBank() {
    MusicAndSoundsController::PlayIfAny(GCC::ButtonClickSound);
    if (!MapPiggyBank::Display().purchasable) {
        ShowToast("Win more levels to fill your piggy bank");
        return;
    }
    // The purchase itself is a callback set from outside; while it is empty a toast answers the
    // press.
    if (!purchasePiggyBank) {
        ShowToast("Purchases are coming soon");
        return;
    }
    // Set before the call, in case the grant arrives while it is still running. It stays set until
    // a grant finds the bank at 0 gems.
    piggyPurchaseStarted_ = true;
    purchasePiggyBank();
}

// ---------------------------------------------------------------------------
// Free gems for a rewarded ad

void MapUserInterfaceHandler::FreeOfCostGemsAfterRewardd() {
    AdsManager& ads = AdsManager::Instance();
    // Leaving here records no request, so a later reward event is not mistaken for this press.
    if (!ads.IsAdmobRewardedReady(AdsType::admobAds)) return;
    freeGemsRequest_ = FreeGemsRequest::mapButton;
    ads.ShowRewardedVideos(RewardType::FreeGems, AdsType::admobAds);
}

void MapUserInterfaceHandler::CollectFreeGemsReward() {
    AdsManager& ads = AdsManager::Instance();
    if (!ads.IsAdmobRewardedReady(AdsType::admobAds)) return;
    freeGemsRequest_ = FreeGemsRequest::panel;
    ads.ShowRewardedVideos(RewardType::FreeGems, AdsType::admobAds);
}

void MapUserInterfaceHandler::OnFreeGemsAdPaid() {
    // The reward event also fires for ads asked for elsewhere; without a request from this screen
    // it is ignored.
    if (freeGemsRequest_ == FreeGemsRequest::none) return;
    // rewardSet marks a reward already paid out, so the same ad cannot pay twice.
    if (GCC::currentActiveReward != RewardType::FreeGems || GCC::rewardSet) return;
    const FreeGemsRequest request = freeGemsRequest_;
    // Cleared before paying; the copy above still tells which button asked.
    freeGemsRequest_ = FreeGemsRequest::none;
    GCC::rewardSet = true;
    lastFreeGems_ = engine::Random::Range(kFreeGemsMin, kFreeGemsMax + 1);
    GBM::HardCurrencyGems(lastFreeGems_);
    GameEventController::InvokeUpdateGameEconomyUIState();
    if (request == FreeGemsRequest::mapButton) {
        // OnUpdate reads this flag too and keeps the button hidden from now on, even with another
        // ad ready.
        GCC::MapRewardedPlayedOnce = true;
        SetShown(mapRewardedBtn, false);
        PlayRewardFlight(RewardKind::Gems, mapRewardedBtn.Get(), lastFreeGems_);
    } else {
        CloseDialogue(freeGemsRewardPanel.Get());
        StartRoutine(PanelGemsFlight());
    }
}

engine::Routine MapUserInterfaceHandler::PanelGemsFlight() {
    // Gives the panel time to close before the gems fly; the amount waits in lastFreeGems_.
    co_await engine::WaitRealtime(0.65f);
    PlayRewardFlight(RewardKind::Gems, nullptr, lastFreeGems_);
}

void MapUserInterfaceHandler::OnShopClosed() {
    // The free-gems panel is offered after the shop only when an ad is ready to back it.
    if (AdsManager::instance && AdsManager::instance->IsAdmobRewardedReady(AdsType::admobAds))
        OpenDialogue(freeGemsRewardPanel.Get());
}

void MapUserInterfaceHandler::OnAdsRemoved() { SetShown(noAdBtnInMap, false); }

// ---------------------------------------------------------------------------
// Feedback

void MapUserInterfaceHandler::ShowToast(const std::string& phrase) {
    engine::SceneObject* host = toastHost.Get();
    if (!host) host = &Object();
    // Callers pass the untranslated phrase; it is translated here.
    ToastManager::Show(*host, engine::Localisation::Translate(phrase));
}

int MapUserInterfaceHandler::PlayRewardFlight(RewardKind kind, engine::SceneObject* from, int amount) {
    RewardFlights* flights = rewardFlights.Get();
    if (!flights) {
        // With no flights to tick the counters up, the new totals are written at once.
        UpdateEconomyDisplay();
        return 0;
    }
    // The start is the caller's object, else rewardStart, else this component's own object.
    if (!from) from = rewardStart ? rewardStart.Get() : &Object();
    return flights->Fly(kind, from, amount);
}

// A purchase made in the shop opened over the map flies in the shop, over
// the map's shade; the map's counters show the new totals when it closes.
bool MapUserInterfaceHandler::FliesPurchaseHere() const { return !GCC::isShopOpened; }

bool MapUserInterfaceHandler::FlyWonKey() {
    CurveMover* mover = wonKeyFlight.Get();
    if (!mover) return false;
    // A start position set beforehand is kept; the fallback is filled in only once.
    if (!mover->startPos) mover->startPos = rewardStart ? rewardStart : engine::Ref<engine::SceneObject>(&Object());
    engine::SceneObject& key = mover->Object();
    key.SetAsLastSibling();  // over the map's popups
    // Switched off first because a key still active from an earlier flight would not restart on
    // SetActive(true) alone.
    key.SetActive(false);
    key.SetActive(true);  // flies from its start
    return true;
}

void MapUserInterfaceHandler::OnPurchaseGranted() {
    const PurchaseGrant& grant = PurchaseGrantEvent::lastGrant;
    // The piggy bank's own purchase empties it: its gems fly out of it.
    const bool piggyEmptied = piggyPurchaseStarted_ && MapPiggyBank::Gems() == 0;
    // Both the started purchase and the empty bank are required, so buying another pack while gems
    // remain in the bank leaves its popup open.
    if (piggyEmptied) {
        piggyPurchaseStarted_ = false;
        RefreshPiggyBank();
        CloseDialogue(piggyBankPopUp.Get());
    }
    // Checked after the piggy bank is dealt with, so its display and popup are updated even when
    // the shop shows the flights.
    if (!FliesPurchaseHere()) return;
    if (grant.gems > 0) PlayRewardFlight(RewardKind::Gems, piggyEmptied ? piggyBank.Get() : nullptr, grant.gems);
    int boosters = 0;
    // Units of all kinds share one flight: 2, 0 and 3 give a single flight of 5.
    for (int units : grant.boosters) boosters += units;
    if (boosters > 0) PlayRewardFlight(RewardKind::Boosters, nullptr, boosters);
    // The grant holds minutes and not a number of lives, so no amount is passed.
    if (grant.energyMinutes > 0) PlayRewardFlight(RewardKind::Lives, nullptr, 0);
}
