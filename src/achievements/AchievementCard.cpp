/*
 * Shows one achievement goal with its tiers of rewards and pays out the tier that is waiting. All
 * lasting state sits in integer preferences: a progress counter for the goal, plus a reached mark
 * and a claimed mark for each tier. A refresh reads them, may mark one more tier as reached, and
 * sets up the texts, bar, stars and claim button. A claim relies on what the last refresh left
 * behind, namely the reward value, the shown description and the button's visibility, and then
 * refreshes again.
 */
#include "achievements/AchievementCard.h"

#include <algorithm>

#include "achievements/ProgressManager.h"
#include "economy/GameBusinessModel.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Localisation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/GameKeys.h"
#include "persistence/GameProgressSavor.h"

using GBM = GameBusinessModel;
using Kind = InsideGameRewardOnCompletingGoals;

namespace {

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (auto* t = text.Get()) t->text = value;
}

void Show(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (auto* o = object.Get()) o->SetActive(shown);
}

}  // namespace

std::string AchievementCard::CounterKey(Kind kind) { return GameKeys::AchievementKey(kind); }

// The key holds the target number, so changing a tier's target leaves its old mark behind, and two
// tiers of one kind with equal targets would share a mark.
std::string AchievementCard::ReachedKey(Kind kind, int target) {
    return std::string(InsideGameRewardOnCompletingGoalsName(kind)) + std::to_string(target);
}

// The description is part of the key, so it must be the untranslated text, and rewording it makes
// a claimed tier read as unclaimed.
std::string AchievementCard::ClaimedKey(Kind kind, const std::string& description) {
    return std::string(InsideGameRewardOnCompletingGoalsName(kind)) + description + "Claimed";
}

bool AchievementCard::TierReached(int tier) const {
    return GBM::Get_Int_PreferenceValue(
               ReachedKey(gameGoals.achRewardOnCompletingGoalsType, gameGoals.achTargetsValue[static_cast<size_t>(tier)]), 0) == 1;
}

bool AchievementCard::TierCollected(int tier) const {
    return GBM::Get_Int_PreferenceValue(
               ClaimedKey(gameGoals.achRewardOnCompletingGoalsType, gameGoals.descTxt[static_cast<size_t>(tier)]), 0) == 1;
}

// The button's own active flag is the record of a waiting reward; a refresh sets it and a claim
// clears it.
bool AchievementCard::Claimable() const {
    const auto* button = claimBtn.Get();
    return button && button->Object().ActiveSelf();
}

void AchievementCard::OnFirstRun() {
    if (auto* button = claimBtn.Get()) {
        // The listener holds a Ref and looks the card up at each press, so it does nothing when
        // the card can't be found.
        engine::Ref<AchievementCard> self(this);
        button->AddListener([self] {
            if (auto* card = self.Get()) card->ClaimReward();
        });
    }
}

void AchievementCard::UpdateAchState() {
    SetText(titleTxt, engine::Localisation::Translate(gameGoals.achTitle));
    SetUpdateAchievements(gameGoals.achRewardOnCompletingGoalsType);
}

void AchievementCard::ShowTier(int tier) {
    const size_t i = static_cast<size_t>(tier);
    SetText(rewardGemsTxt, std::to_string(gameGoals.achRewards[i]));
    // Kept untranslated because ClaimReward builds the claimed key from it.
    shownDesc_ = gameGoals.descTxt[i];
    SetText(descTxt, engine::Localisation::Translate(shownDesc_));
    if (auto* medal = medalImg.Get()) medal->sprite = medalSps[i];
}

void AchievementCard::SetUpdateAchievements(Kind kind) {
    const std::string counter = CounterKey(kind);
    const int value = GBM::Get_Int_PreferenceValue(counter, 0);
    SetText(achValueTxt, std::to_string(value) + "/");
    ShowTier(0);
    Show(gemData, true);
    Show(completedTxt, false);
    if (auto* button = claimBtn.Get()) button->Object().SetActive(false);
    for (const auto& star : stars)
        if (auto* image = star.Get()) image->sprite = starOffSprite;

    // The last tier's claimed mark alone stands for the whole goal, so every star is lit without
    // looking at the earlier tiers.
    if (TierCollected(kTiers - 1)) {
        for (const auto& star : stars)
            if (auto* image = star.Get()) image->sprite = starOnSprite;
        ShowTier(kTiers - 1);
        Show(completedTxt, true);
        Show(gemData, false);
        Show(fillBrCon, false);
        fill_ = 1.0f;
        return;
    }

    // Moves the shown tier past the collected ones, then stops at the first tier not yet reached.
    // Both ways out of that tier break, so one refresh marks at most one tier as reached.
    for (int tier = 0; tier < kTiers; ++tier) {
        if (tier < kTiers - 1 && TierCollected(tier)) ShowTier(tier + 1);
        if (TierReached(tier)) continue;
        const int target = gameGoals.achTargetsValue[static_cast<size_t>(tier)];
        SetText(totalValueTxt, std::to_string(target));
        // A target of zero or less counts as full, which also avoids dividing by zero. fill_ may
        // exceed 1, as with 12 of 10 giving 1.2, while the bar is clamped to 1.
        fill_ = target > 0 ? static_cast<float>(value) / static_cast<float>(target) : 1.0f;
        if (auto* bar = fillBr.Get()) bar->fillAmount = std::clamp(fill_, 0.0f, 1.0f);
        if (TierCollected(tier) || value < target) break;
        GBM::Set_Int_PreferenceValue(ReachedKey(kind, target), 1);
        // The surplus carries over to the next tier: 12 against a target of 10 leaves 2. Targets
        // therefore count from the previous tier, not from the start.
        GBM::Set_Int_PreferenceValue(counter, value - target);
        break;
    }

    Show(fillBrCon, true);
    // Lights a star for each collected tier until it meets one reached but not collected. That
    // lowest waiting tier gets the button, so rewards are claimed in order.
    for (int tier = 0; tier < kTiers; ++tier) {
        if (!TierReached(tier)) continue;
        if (!TierCollected(tier)) {
            claimableRewardValue = gameGoals.achRewards[static_cast<size_t>(tier)];
            if (auto* button = claimBtn.Get()) {
                button->Object().SetActive(true);
                button->interactable = true;
            }
            Show(fillBrCon, false);
            break;
        }
        if (static_cast<size_t>(tier) < stars.size()) {
            if (auto* image = stars[static_cast<size_t>(tier)].Get()) image->sprite = starOnSprite;
        }
    }
}

void AchievementCard::ClaimReward() {
    engine::Button* button = claimBtn.Get();
    if (!button || !button->Object().ActiveSelf()) return;
    const Kind kind = gameGoals.achRewardOnCompletingGoalsType;
    // The shown description is the waiting tier's: its mark is the one to set.
    const std::string key = ClaimedKey(kind, shownDesc_);
    if (GBM::Get_Int_PreferenceValue(key, 0) == 1) return;
    // Hidden before paying, so another call meanwhile stops at the check above.
    button->Object().SetActive(false);
    GBM::HardCurrencyGems(claimableRewardValue);
    GBM::Set_Int_PreferenceValue(key, 1);
    if (GameProgressSavor::instance) GameProgressSavor::instance->SaveDataLocalAndCloud();
    // Runs after the claimed mark is set, so the refresh moves on to the next tier and may offer
    // its reward at once.
    SetUpdateAchievements(kind);
    if (auto* manager = achiementManeger.Get()) manager->RedeemRewardAndDismissGoaldPopUp();
}
