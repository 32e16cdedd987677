#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"

// What one upgrade of a kitchen item changes.
enum class ItemUpgradeKind {
    price,           // the item earns quantityAdjuster coins more
    time,            // the station works benefitAdjuster seconds faster
    count,           // one more plate in service; no economy value
    crepeStove,      // the breakfast toaster: 2 stoves become 4, crepes cook faster
    crepePlateRack,  // the breakfast crepe plates: 2 become 4
};

const char* ItemUpgradeKindName(ItemUpgradeKind kind);

// The values a designer sets for one item on the upgrade screen.
struct ItemModificationSettings {
    // Phrase key of the item's name.
    std::string kitchenItemName;
    // Table level (LevelNumberTable) from which the item can be upgraded.
    int32_t inWhichLevelUnlock = 1;
    // Coins for the next upgrade, indexed by the current level (three entries).
    std::vector<int32_t> itemEnrishCostList;
    // Price items: coins added by one upgrade. Crepe stove: stoves added.
    int32_t quantityAdjuster = 0;
    // Time items: seconds taken off by one upgrade; 0 for items without a time.
    int32_t benefitAdjuster = 0;
    // The details panel labels the numbers "Price" (true) or "Quantity".
    bool isFoodProduct = false;
};

// One upgradable kitchen item of a restaurant table: an ingredient, add-on,
// drink, stove, machine or plate rack. Its level (0, 1, 2; 2 is final) lives
// in the progress store under the item's upgrade-level key; the raised price
// or shortened time lives in the table's economy. Nothing else is kept: every
// refresh rebuilds the shown values from the store.
//
// Concrete classes (one per item, KitchenItemModifications.h) say which key
// and which economy value they change; the kinds in between
// (PriceItemModification ...) hold the rules. RefineProduct and
// RefreshItemCondition of a subclass do their own part and then call the
// base version.
//
// A scene component, one per item button of the upgrade screen; it also
// works on its own, without an object (tests, tools that need the rules).
class ItemModification : public engine::Component, public ItemModificationSettings {
public:
    ItemModification(int32_t tableNo, std::string upgradeLevelKey, ItemUpgradeKind kind);

    // The class name; the screen names the item's button after it and the
    // "ItemUpgrade" report carries it.
    const char* ItemObjectName() const { return TypeName(); }

    // Sets the editor values (the fields inherited from the settings).
    void Apply(const ItemModificationSettings& settings);

    // Values of the last refresh.
    int32_t itemEnrichCost = 0;
    int32_t itemRefineNumber = 0;
    int32_t quantityFrom = 0;
    int32_t quantityTo = 0;
    float befnefitFrom = 0.0f;
    float benifitTo = 0.0f;
    bool itemEnrichmentCompleted = false;
    bool isProductUnlock = false;
    // Set while a trial level change is being applied or undone.
    bool isItemInTrailMode = false;
    // The upgrade-level key's text, set by the refresh.
    std::string productEnrichmentNames;

    // Called by the base upgrade step outside trials, so the screen shows
    // the upgraded item in its details panel. May be empty.
    std::function<void(ItemModification&)> showInDetailsPanel;

    int32_t TableNo() const { return tableNo_; }
    ItemUpgradeKind Kind() const { return kind_; }
    const std::string& UpgradeLevelKey() const { return upgradeLevelKey_; }
    // The level as stored (the crepe station reads 1 for anything below 2).
    virtual int32_t StoredLevel() const;

    // Reads the stored level and values and works out what the screen shows.
    virtual void RefreshItemCondition();
    // One upgrade step (paid from the coins), or in trial mode the trial's
    // effect (free, key untouched). Does nothing at the final level.
    virtual void RefineProduct();

    // Pays the next upgrade when the coins suffice; otherwise nothing, so
    // the coin total never goes below zero.
    void ItemCostDetectection();
    // The trial upgrade paid by a rewarded ad: level 1 is stored, the key
    // goes on the trial list and the level-1 effect is applied for free.
    void EnrichTrailVersion();
    // Takes a trial upgrade back: level 0 again, effect reversed.
    void EraseTrailData();

protected:
    // The economy change of one step up (outside trials), or of the trial
    // effect at the refreshed level (1: apply, 0: reverse).
    virtual void StepUp() = 0;
    virtual void TrialEffect() = 0;
    // The number of the level after a normal step (crepe station: always 2).
    virtual int32_t LevelAfterStep() const { return itemRefineNumber + 1; }

    int32_t tableNo_;
    std::string upgradeLevelKey_;
    ItemUpgradeKind kind_;
};
