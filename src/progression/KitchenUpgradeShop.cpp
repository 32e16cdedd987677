/*
 * Decides what the kitchen upgrade screen shows, sells and lends, and settles the coins and gems
 * for it. Showing an unlocked item makes it the shared current item, and the purchase and trial
 * calls start from that item through Buyable, which checks it afresh. A purchase ends in Upgrade,
 * or in OfferOrShop when coins are short. A trial takes two steps: the request remembers the item
 * in trialItem_, and the reward event grants it later.
 */
#include "progression/KitchenUpgradeShop.h"

#include "ads/AdsManager.h"
#include "economy/CurrencyConverter.h"
#include "economy/GameBusinessModel.h"
#include "economy/GameConstentController.h"
#include "engine/platform/Log.h"
#include "events/EngineAnalyticsManager.h"
#include "events/GameEventController.h"
#include "model/SubLevels.h"

namespace {

using GBM = GameBusinessModel;
using GCC = GameConstentController;

constexpr int32_t kFinalLevel = 2;

// Table numbers count from 1, so table 1 is lists[0]; a number outside the list gives null.
const TableItemUpgrade* TableList(const std::vector<TableItemUpgrade>& lists, int tableNo) {
    if (tableNo < 1 || static_cast<size_t>(tableNo) > lists.size()) return nullptr;
    return &lists[static_cast<size_t>(tableNo) - 1];
}

// The current item, when it can be bought.
ItemModification* Buyable() {
    ItemModification* item = GCC::CurrentItemModification.Get();
    if (!item) return nullptr;
    // Refreshed first, so the checks below judge the state the refresh leaves.
    item->RefreshItemCondition();
    if (!item->isProductUnlock || item->itemEnrichmentCompleted) return nullptr;
    // An item on trial can be neither bought nor put on trial again until the trial is taken back.
    if (GCC::InTrialRelease(item->UpgradeLevelKey())) return nullptr;
    return item;
}

}  // namespace

KitchenUpgradeShop::KitchenUpgradeShop() {
    GameEventController::giveRewrd.Subscribe(this, &KitchenUpgradeShop::EnrichTrailVersion);
}

KitchenUpgradeShop::~KitchenUpgradeShop() {
    // The event was given a raw pointer to this shop, so the same pair has to be removed before
    // the shop is gone.
    GameEventController::giveRewrd.Unsubscribe(this, &KitchenUpgradeShop::EnrichTrailVersion);
}

void KitchenUpgradeShop::RestoreUpgradeTrialDefaults() {
    for (const auto* lists : {&restUtenislUpgradeList, &restPlatesonoUpgradeList}) {
        for (const TableItemUpgrade& table : *lists) {
            for (const auto& ref : table.itemUpgrade) {
                ItemModification* item = ref.Get();
                if (!item) continue;
                item->RefreshItemCondition();
                if (GCC::InTrialRelease(item->UpgradeLevelKey())) item->EraseTrailData();
            }
        }
    }
    // Reset only after both lists are walked, because the loop asks InTrialRelease which items to
    // take back.
    GCC::ResetTrailUpgradeSettings();
}

KitchenUpgradeDetails KitchenUpgradeShop::ClickToUpgradeKitchentensil(ItemModification& item, bool internetAvailable,
                                                                      bool rewardedAdReady) {
    item.RefreshItemCondition();
    KitchenUpgradeDetails details;
    details.namePhrase = item.kitchenItemName;
    // Returns before the current item is set, so an item chosen earlier stays the one the purchase
    // and trial calls act on.
    if (!item.isProductUnlock) {
        details.locked = true;
        details.lockPhrase = "Unlock at level.";
        details.unlockLevel = item.inWhichLevelUnlock;
        return details;
    }
    details.finalLevel = item.itemRefineNumber >= kFinalLevel;
    details.timeShown = item.benefitAdjuster > 0;
    details.timeFrom = item.befnefitFrom;
    details.timeTo = item.benifitTo;
    details.quantityFrom = item.quantityFrom;
    details.quantityTo = item.quantityTo;
    details.upgradeButtonShown = !details.finalLevel;
    details.label = item.isFoodProduct ? "Price" : "Quantity";
    details.icon = item.isFoodProduct ? 0 : 1;
    details.cost = item.itemEnrichCost;
    // Level 0 lights one dot and level 2 lights three.
    details.dotsLit = item.itemRefineNumber + 1;
    const bool onTrial = GCC::InTrialRelease(item.UpgradeLevelKey());
    details.upgradeButtonEnabled = !onTrial;
    details.upgradeButtonText = onTrial ? "TRAIL" : "UPGRADE";
    // Only level 0 can be tried. A ready ad shows the button whatever the internet flag says;
    // without an ad, no internet hides it, and with internet it stays as the screen has it.
    if (item.itemRefineNumber != 0) {
        details.trialButton = KitchenUpgradeDetails::TrialButton::hidden;
    } else if (rewardedAdReady) {
        details.trialButton = KitchenUpgradeDetails::TrialButton::shown;
    } else if (!internetAvailable) {
        details.trialButton = KitchenUpgradeDetails::TrialButton::hidden;
    } else {
        details.trialButton = KitchenUpgradeDetails::TrialButton::unchanged;
    }
    GCC::CurrentItemModification = &item;
    return details;
}

KitchenUpgradeShop::Outcome KitchenUpgradeShop::DoUpgradeKitchenUtensil() {
    ItemModification* item = Buyable();
    if (!item) return Outcome::nothing;
    // Coins equal to the cost are enough. When they fall short nothing is spent yet; only the
    // offer is worked out.
    if (GBM::SoftCurrencyCoins() < item->itemEnrichCost) return OfferOrShop(*item);
    item->RefineProduct();
    return Upgrade(*item);
}

KitchenUpgradeShop::Outcome KitchenUpgradeShop::OfferOrShop(ItemModification& item) {
    offer_.coinsHeld = GBM::SoftCurrencyCoins();
    offer_.cost = item.itemEnrichCost;
    // A cost of 500 with 450 coins held leaves 50 to be paid in gems.
    offer_.moreCoinReqValue = offer_.cost - offer_.coinsHeld;
    // Rounded toward zero: up to 19 missing coins cost no gem.
    offer_.gemsNeeded = CurrencyConverter::ConvertCoinToGem(offer_.moreCoinReqValue);
    moreCoinReqValue = offer_.moreCoinReqValue;
    // Gems equal to the need are enough for the offer.
    if (GBM::HardCurrencyGems() < offer_.gemsNeeded) return Outcome::gemShop;
    return Outcome::noCoinsOffer;
}

KitchenUpgradeShop::Outcome KitchenUpgradeShop::EnhanceItemUsingCoinsAndGems() {
    ItemModification* item = Buyable();
    if (!item) return Outcome::nothing;
    // Worked out again: the totals may have moved since the offer opened.
    if (GBM::SoftCurrencyCoins() >= item->itemEnrichCost) return DoUpgradeKitchenUtensil();
    // This call also renews offer_, so the amounts taken below match the present totals. If the
    // gems no longer suffice, it returns before anything is spent.
    if (const Outcome outcome = OfferOrShop(*item); outcome != Outcome::noCoinsOffer) return outcome;
    // Given an amount, these calls add it to the total, so a negative amount spends.
    GBM::HardCurrencyGems(-offer_.gemsNeeded);
    GBM::SoftCurrencyCoins(-offer_.coinsHeld);
    // With no coins left the step finds nothing to take.
    item->RefineProduct();
    return Upgrade(*item);
}

// Shared end of both ways to pay. It runs after RefineProduct, so the analytics event carries the
// refine number that step left.
KitchenUpgradeShop::Outcome KitchenUpgradeShop::Upgrade(ItemModification& item) {
    EngineAnalyticsManager::ItemUpgrade(item.TableNo(), item.ItemObjectName(), item.itemRefineNumber);
    GCC::ModifyDailyAgendaValue(TaskType::KitchenUpgrade, 1);
    return Outcome::upgraded;
}

bool KitchenUpgradeShop::UpgradeTrailVersionOfKitchenUtensil() {
    ItemModification* item = Buyable();
    if (!item || item->itemRefineNumber != 0) return false;
    // Remembered before the ad is requested, so the reward handler finds the item however soon the
    // event arrives. A later request replaces it.
    trialItem_ = item;
    if (!AdsManager::instance) {
        engine::Log::Write("KitchenUpgradeShop: no ad service, the trial of " + std::string(item->ItemObjectName()) +
                           " waits for an ad that cannot come");
        return true;
    }
    AdsManager::instance->ShowRewardedVideos(RewardType::TrailItemUpgrade, AdsType::admobAds);
    return true;
}

void KitchenUpgradeShop::EnrichTrailVersion() {
    // The event is shared with other rewards, so the active reward type is checked first, then
    // whether it was already granted.
    if (GCC::currentActiveReward != RewardType::TrailItemUpgrade || GCC::rewardSet) return;
    ItemModification* item = trialItem_.Get();
    if (!item) return;
    // Both marks are set before the grant, so a repeated event finds nothing left to give.
    GCC::rewardSet = true;
    trialItem_ = nullptr;
    item->EnrichTrailVersion();
}

ItemModification* KitchenUpgradeShop::RecommendedIn(const TableItemUpgrade& list) {
    // The whole list is searched for level 0 before level 1 is considered: with a level 1 item
    // first and an unlocked level 0 item second, the second is returned. Level 2 items are never
    // returned.
    for (int32_t level : {0, 1}) {
        for (const auto& ref : list.itemUpgrade) {
            ItemModification* item = ref.Get();
            if (!item) continue;
            item->RefreshItemCondition();
            if (item->isProductUnlock && item->itemRefineNumber == level) return item;
        }
    }
    return nullptr;
}

ItemModification* KitchenUpgradeShop::RecommendedFor(const SubLevels& subLevel, int tableNo) const {
    // A table number without a list gives null here, and so no recommendation.
    const TableItemUpgrade* list =
        TableList(subLevel.coins > 0 ? restUtenislUpgradeList : restPlatesonoUpgradeList, tableNo);
    return list ? RecommendedIn(*list) : nullptr;
}
