#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "economy/TableItemUpgrade.h"
#include "engine/core/Handle.h"
#include "events/GameEvent.h"

struct SubLevels;

// What the details panel of the upgrade screen shows for one item.
struct KitchenUpgradeDetails {
    enum class TrialButton { hidden, shown, unchanged };

    std::string namePhrase;
    // Locked: only the lock line shows, "Unlock at level." + " " + level.
    bool locked = false;
    std::string lockPhrase;
    int32_t unlockLevel = 0;
    // The time area, for items with a time; at the final level only the
    // current time shows.
    bool timeShown = false;
    float timeFrom = 0.0f;
    float timeTo = 0.0f;
    // Before and after numbers; at the final level only the final number.
    int32_t quantityFrom = 0;
    int32_t quantityTo = 0;
    bool finalLevel = false;
    // "Price" with icon 0 for food, "Quantity" with icon 1 otherwise.
    std::string label;
    int32_t icon = 0;
    int32_t cost = 0;
    int32_t dotsLit = 0;
    bool upgradeButtonShown = true;
    bool upgradeButtonEnabled = true;
    // "UPGRADE", or "TRAIL" while the item is on trial.
    std::string upgradeButtonText;
    TrialButton trialButton = TrialButton::hidden;
};

// The rules of the kitchen upgrade screen, without its widgets: showing an
// item, paying for an upgrade (missing coins paid in gems), the free trial
// after a rewarded ad and its undo when the map starts again, and the item
// recommended for a level. The screen owns one and hands it its two lists.
//
// The reward handler of the trial ad is subscribed once, when the shop is
// made, and goes with it; it upgrades only the item the ad was asked for.
class KitchenUpgradeShop : public GameEventOwner {
public:
    enum class Outcome {
        upgraded,      // paid and upgraded
        noCoinsOffer,  // coins short, gems enough: offer to pay the rest in gems
        gemShop,       // coins and gems short: the gem shop opens
        nothing,       // no current item, locked, final level or on trial
    };

    // The numbers of the pay-the-rest-in-gems offer.
    struct NoCoinsOffer {
        int32_t coinsHeld = 0;
        int32_t cost = 0;
        int32_t moreCoinReqValue = 0;
        int32_t gemsNeeded = 0;
    };

    KitchenUpgradeShop();
    ~KitchenUpgradeShop();
    KitchenUpgradeShop(const KitchenUpgradeShop&) = delete;
    KitchenUpgradeShop& operator=(const KitchenUpgradeShop&) = delete;

    // One entry per table (index = table number - 1): the ingredient and
    // drink items, and the station items.
    std::vector<TableItemUpgrade> restUtenislUpgradeList;
    std::vector<TableItemUpgrade> restPlatesonoUpgradeList;

    // At map start: refreshes every item, takes back every trial upgrade and
    // empties the trial list, so a trial lasts until the map opens again.
    void RestoreUpgradeTrialDefaults();

    // Shows an item in the details panel. A locked item shows its lock line
    // and does not become the current item.
    KitchenUpgradeDetails ClickToUpgradeKitchentensil(ItemModification& item, bool internetAvailable,
                                                      bool rewardedAdReady);

    // UPGRADE on the current item.
    Outcome DoUpgradeKitchenUtensil();
    // Paying the rest in gems (after noCoinsOffer): spends the gems needed
    // and every coin held, then upgrades.
    Outcome EnhanceItemUsingCoinsAndGems();
    // The offer's numbers from the last noCoinsOffer or gemShop outcome.
    const NoCoinsOffer& LastOffer() const { return offer_; }
    int32_t moreCoinReqValue = 0;

    // The trial button: asks for a rewarded ad paying a trial of the current
    // item (level 0 only). False when there is nothing to ask for.
    bool UpgradeTrailVersionOfKitchenUtensil();
    // The reward handler: grants only a trial reward not yet granted, and
    // only to the item the ad was asked for.
    void EnrichTrailVersion();
    // The item whose ad is running, if any.
    ItemModification* PendingTrialItem() const { return trialItem_.Get(); }

    // The first unlocked item at level 0 of the list, else the first
    // unlocked at level 1; null when there is none.
    static ItemModification* RecommendedIn(const TableItemUpgrade& list);
    // The item recommended for a sub-level of a table (1 to 4): a coins
    // target looks at the ingredients only, any other at the stations only.
    ItemModification* RecommendedFor(const SubLevels& subLevel, int tableNo) const;

private:
    Outcome Upgrade(ItemModification& item);
    Outcome OfferOrShop(ItemModification& item);

    NoCoinsOffer offer_;
    engine::Ref<ItemModification> trialItem_;
};
