/*
 * Shows how full a table's key chest is, previews its contents and pays them out.
 * ChnagePrizeBoxInformation stores the key total and draws the bar, so it has to run before taps
 * can lead to a claim. A tap on the chest either opens the preview popup or, with all keys in,
 * goes on to the same claim as the collect button. Preview and claim both ask BoosterOfTable,
 * whose stored draw keeps them in agreement. The claim grants, marks, saves, redraws and only then
 * starts the flights.
 */
#include "achievements/PrizeChestBox.h"

#include <algorithm>

#include "boosters/GameBoosterController.h"
#include "economy/GameBusinessModel.h"
#include "energy/GameLivesController.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/DevicePreferences.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/GameEventController.h"
#include "feedback/RewardFlights.h"
#include "model/GamePlayState.h"
#include "motion/PopUpMotion.h"
#include "persistence/GameProgressSavor.h"

using GBM = GameBusinessModel;

namespace {

// A widget left unset is skipped, so callers need no checks of their own.
void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (auto* t = text.Get()) t->text = value;
}

void Show(engine::SceneObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

// Picks the child called "Panel" as the moving part, or the popup itself when it has no such
// child; a null popup gives a null panel.
PopUpMotion::Options PanelOf(engine::SceneObject* popUp) {
    engine::SceneObject* card = popUp ? popUp->Find("Panel") : nullptr;
    return PopUpMotion::Options{}.Restart().Panel(card ? card : popUp);
}

}  // namespace

int PrizeChestBox::CurrentTable() { return GamePlayState::liveRestaurantName; }

int PrizeChestBox::BoosterOfTable(int table) {
    const std::string key = ChestBoxBoostRewardConst + std::to_string(table);
    // HasKey decides whether to draw, because a stored 0 is a real booster and could not be told
    // from a missing value.
    if (!engine::DevicePreferences::HasKey(key)) engine::DevicePreferences::SetInt(key, engine::Random::Range(0, kBoosters));
    // A damaged value still names one of the five.
    return std::clamp(engine::DevicePreferences::GetInt(key, 0), 0, kBoosters - 1);
}

void PrizeChestBox::OnFirstRun() {
    // The listeners hold a handle instead of a raw pointer and ask it at each tap, so a tap does
    // nothing once the handle is empty.
    engine::Ref<PrizeChestBox> self(this);
    if (auto* chest = getBtnDiaInfomation.Get()) {
        chest->AddListener([self] {
            if (auto* box = self.Get()) box->DisplayLockPrizeInformation();
        });
    }
    if (auto* collect = getRewardBtn.Get()) {
        collect->AddListener([self] {
            if (auto* box = self.Get()) box->GettingPrizeBoxBons();
        });
    }
}

void PrizeChestBox::OnEnabled() {
    // Restores the chest without relying on InfoCoolDown having run to its end.
    if (auto* chest = getBtnDiaInfomation.Get()) chest->interactable = true;
}

void PrizeChestBox::ChnagePrizeBoxInformation(int totalKey) {
    // Kept for later taps: the preview and the claim both compare the table's keys with it.
    tableTotalKeys = totalKey;
    const bool claimed = GBM::IsChestBoxOfCurrentTableClaimed();
    Show(claimedMark.Get(), claimed);
    if (claimed) {
        if (auto* collect = getRewardBtn.Get()) collect->Object().SetActive(false);
        // An opened chest keeps its bar, full: every key is in.
        if (auto* bar = keyRewardProgressBar.Get()) {
            bar->Object().SetActive(true);
            bar->fillAmount = 1.0f;
        }
        SetText(txtToShowAchivedTxt, std::to_string(totalKey));
        SetText(txtToShowTotalKeys, "/" + std::to_string(totalKey));
        return;
    }
    const int keys = GBM::TableKey();
    SetText(txtToShowAchivedTxt, std::to_string(keys));
    SetText(txtToShowTotalKeys, "/" + std::to_string(totalKey));
    const bool full = keys >= totalKey;
    if (auto* bar = keyRewardProgressBar.Get()) {
        bar->Object().SetActive(!full);
        // The casts avoid integer division: 9 keys of 12 give 0.75, where integers would give 0. A
        // zero total gives an empty bar instead of a division by zero, and surplus keys stop at 1.
        bar->fillAmount = totalKey > 0 ? std::clamp(static_cast<float>(keys) / static_cast<float>(totalKey), 0.0f, 1.0f) : 0.0f;
    }
    if (auto* collect = getRewardBtn.Get()) {
        collect->Object().SetActive(full);
        collect->interactable = full;
    }
}

void PrizeChestBox::DisplayLockPrizeInformation() {
    if (GBM::IsChestBoxOfCurrentTableClaimed()) return;
    if (GBM::TableKey() >= tableTotalKeys && tableTotalKeys > 0) {
        GettingPrizeBoxBons();
        return;
    }
    const int table = CurrentTable();
    // Switched off at once so that a second tap cannot open the popup again or start another
    // cool-down.
    if (auto* chest = getBtnDiaInfomation.Get()) chest->interactable = false;
    const int booster = BoosterOfTable(table);
    if (auto* image = boosterPng.Get()) image->sprite = gameBoosterSprite[static_cast<size_t>(booster)];
    // The amounts grow with the table number: table 3 shows x1500 coins and x15 gems, the same
    // products the claim pays.
    SetText(softCurrencyCoinsTxt, "x" + std::to_string(kCoinsPerTable * table));
    SetText(hardCurrencyGemsTxt, "x" + std::to_string(kGemsPerTable * table));
    Show(levelSelection.Get(), false);
    PopUpMotion::Open(prizeBoxLockPopUp.Get(), PanelOf(prizeBoxLockPopUp.Get()));
    StartRoutine(InfoCoolDown());
}

engine::Routine PrizeChestBox::InfoCoolDown() {
    // The wait runs on real time, so a change to the game's time scale does not lengthen it.
    co_await engine::WaitRealtime(0.6f);
    if (auto* chest = getBtnDiaInfomation.Get()) chest->interactable = true;
}

void PrizeChestBox::GettingPrizeBoxBons() {
    // Both conditions are tested here again because the collect button calls this directly,
    // without the tests made for a tap on the chest.
    if (GBM::IsChestBoxOfCurrentTableClaimed()) return;
    if (tableTotalKeys <= 0 || GBM::TableKey() < tableTotalKeys) return;
    // Checked before the first grant, so a missing lives manager leaves the chest unclaimed and
    // nothing half paid.
    if (!GameLivesController::instance) {
        engine::Log::Write("PrizeChestBox: no lives manager, the chest stays closed");
        return;
    }
    const int table = CurrentTable();
    const int booster = BoosterOfTable(table);
    // The case order must match gameBoosterSprite, which the preview indexes with the same number.
    // BoosterOfTable returns 0 to 4, so default stands for 4.
    switch (booster) {
        case 0: GameBoosterController::AmountOfFireProof(1); break;
        case 1: GameBoosterController::AmountErnMoreCoinsCombo(1); break;
        case 2: GameBoosterController::AmountOfRepidCOok(1); break;
        case 3: GameBoosterController::AmountOfTwiceCoins(1); break;
        default: GameBoosterController::AmountOfKhplaServing(1); break;
    }
    GBM::SoftCurrencyCoins(kCoinsPerTable * table);
    GBM::HardCurrencyGems(kGemsPerTable * table);
    GameLivesController::instance->StartUnlimitedTimer(0, kUnlimitedMinutes);
    // Marked before the save, so the saved state holds the claim along with the rewards. From here
    // on another call returns at the top.
    GBM::IsChestBoxOfCurrentTableClaimed(true);
    if (GameProgressSavor::instance) GameProgressSavor::instance->SaveDataLocalAndCloud();
    GameEventController::InvokeUpdateGameEconomyUIState();
    ChnagePrizeBoxInformation(tableTotalKeys);
    // The list closes; the rewards fly over the map from where the chest was.
    FlyRewards(booster, kCoinsPerTable * table, kGemsPerTable * table);
    Show(levelSelection.Get(), false);
}

void PrizeChestBox::FlyRewards(int booster, int coins, int gems) {
    // The flights are only for show: the rewards are already granted, so returning without them
    // loses nothing but the animation.
    RewardFlights* flights = rewardFlights ? rewardFlights() : nullptr;
    engine::SceneObject* from = getBtnDiaInfomation ? &getBtnDiaInfomation.Get()->Object() : &Object();
    if (flights == nullptr) return;
    flights->Fly(RewardKind::Coins, from, coins);
    flights->Fly(RewardKind::Gems, from, gems);
    flights->FlyTo(from, boosterLanding.Get(), gameBoosterSprite[static_cast<size_t>(booster)]);
    for (const RewardFlights::Counter& counter : flights->counters)
        if (counter.kind == RewardKind::Lives && counter.target) flights->FlyTo(from, counter.target.Get(), unlimitedEnergySprite);
}

void PrizeChestBox::DismisspPrizeBoxPOpUp() {
    engine::Ref<engine::SceneObject> list = levelSelection;
    // The list comes back from the closing callback, which holds its own handle to it and copes
    // with a list that is gone by then.
    PopUpMotion::Close(prizeBoxLockPopUp.Get(), PanelOf(prizeBoxLockPopUp.Get()), [list] { Show(list.Get(), true); });
}
