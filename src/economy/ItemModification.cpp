/*
 * Holds the upgrade step shared by the kitchen items and leaves the economy change itself to
 * StepUp and TrialEffect of the subclass. A normal step refreshes, changes the economy, stores the
 * new level, pays and refreshes again. A trial goes the other way round: EnrichTrailVersion and
 * EraseTrailData write the level first, refresh, set isItemInTrailMode and then let RefineProduct
 * apply or reverse the effect. itemRefineNumber and itemEnrichCost carry values between these
 * calls, so the order of refresh, store and pay matters.
 */
#include "economy/ItemModification.h"

#include <utility>

#include "economy/GameBusinessModel.h"
#include "economy/GameConstentController.h"
#include "engine/platform/Log.h"
#include "events/GameEventController.h"

namespace {

using GBM = GameBusinessModel;

// Highest level, and so the highest index into the cost list: levels 0, 1 and 2 need three
// entries.
constexpr int32_t kFinalLevel = 2;

}  // namespace

const char* ItemUpgradeKindName(ItemUpgradeKind kind) {
    switch (kind) {
        case ItemUpgradeKind::price: return "price";
        case ItemUpgradeKind::time: return "time";
        case ItemUpgradeKind::count: return "count";
        case ItemUpgradeKind::crepeStove: return "crepe stove";
        case ItemUpgradeKind::crepePlateRack: return "crepe plate rack";
    }
    // Reached only by a value outside the enum. The switch has no default, so a compiler can warn
    // when a new kind is left out.
    return "";
}

ItemModification::ItemModification(int32_t tableNo, std::string upgradeLevelKey, ItemUpgradeKind kind)
    : tableNo_(tableNo), upgradeLevelKey_(std::move(upgradeLevelKey)), kind_(kind) {}

void ItemModification::Apply(const ItemModificationSettings& settings) {
    // The cast assigns just the settings part of the object. Table, key, kind and the values of
    // the last refresh stay, so a refresh must follow before itemEnrichCost matches the new cost
    // list.
    static_cast<ItemModificationSettings&>(*this) = settings;
}

int32_t ItemModification::StoredLevel() const {
    const int32_t stored = GBM::GetItemUpgradeLevel(upgradeLevelKey_, 0);
    // Only the returned value is limited, with 5 read as 2 and -1 as 0. The store keeps its
    // number, so the message is logged again at each read.
    if (stored >= 0 && stored <= kFinalLevel) return stored;
    // A damaged save must not index past the cost list or sprites.
    engine::Log::Write("ItemModification: \"" + upgradeLevelKey_ + "\" holds level " + std::to_string(stored) +
                       "; read as " + (stored < 0 ? "0" : "2"));
    return stored < 0 ? 0 : kFinalLevel;
}

// Relies on the subclass having set itemRefineNumber first, because completion and cost are both
// worked out from it.
void ItemModification::RefreshItemCondition() {
    productEnrichmentNames = upgradeLevelKey_;
    isProductUnlock = GBM::LevelNumberOfTable(tableNo_) >= inWhichLevelUnlock;
    itemEnrichmentCompleted = itemRefineNumber >= kFinalLevel;
    // The sign is tested before the cast, since a negative level would turn into a huge index. The
    // final level is looked up too, so a list without a third entry logs a message at level 2.
    if (itemRefineNumber >= 0 && static_cast<size_t>(itemRefineNumber) < itemEnrishCostList.size()) {
        itemEnrichCost = itemEnrishCostList[static_cast<size_t>(itemRefineNumber)];
    } else {
        engine::Log::Write(std::string("ItemModification: ") + ItemObjectName() + " has no cost for level " +
                           std::to_string(itemRefineNumber));
        itemEnrichCost = 0;
    }
}

void ItemModification::RefineProduct() {
    const bool trial = isItemInTrailMode;
    if (trial) {
        // The flag covers one call only. No refresh comes before TrialEffect here: it works on the
        // itemRefineNumber that the caller has just refreshed, 1 to apply or 0 to reverse.
        isItemInTrailMode = false;
        TrialEffect();
    } else {
        RefreshItemCondition();
        if (itemEnrichmentCompleted) return;  // level 2 is final: nothing changes, nothing is paid
        // Until the refresh further down, itemRefineNumber and itemEnrichCost still describe the
        // old level. With costs 100, 250, 0 at level 0, the step stores level 1 and the payment
        // uses 100; the later refresh then shows 250.
        StepUp();
        GBM::SetItemUpgradeLevel(upgradeLevelKey_, LevelAfterStep());
        ItemCostDetectection();  // the cost of the level before the step
    }
    RefreshItemCondition();
    if (!trial && showInDetailsPanel) showInDetailsPanel(*this);
    GameEventController::InvokeUpdateGameEconomyUIState();
}

void ItemModification::ItemCostDetectection() {
    if (GBM::SoftCurrencyCoins() >= itemEnrichCost) GBM::SoftCurrencyCoins(-itemEnrichCost);
}

void ItemModification::EnrichTrailVersion() {
    // The level is written before the refresh so that itemRefineNumber is 1 when TrialEffect runs,
    // which selects the apply branch. This overwrites the stored level, so it fits an item at
    // level 0.
    GBM::SetItemUpgradeLevel(upgradeLevelKey_, 1);
    RefreshItemCondition();
    GameConstentController::StoreTrailValue(upgradeLevelKey_);
    isItemInTrailMode = true;
    RefineProduct();
    RefreshItemCondition();
}

void ItemModification::EraseTrailData() {
    // Storing 0 first makes the refreshed level select the reverse branch of TrialEffect. That
    // branch takes off exactly one step, so one applied trial must precede this call. The trial
    // list is not touched here.
    GBM::SetItemUpgradeLevel(upgradeLevelKey_, 0);
    isItemInTrailMode = true;
    RefreshItemCondition();
    RefineProduct();
}
