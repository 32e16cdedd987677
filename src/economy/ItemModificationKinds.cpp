/*
 * Turns one upgrade of a kitchen item into a change of a price, a cooking time, or a stove or
 * plate number. The price and time kinds reach their economy value through a get/set pair, so
 * nothing here caches it and a refresh reads it anew. Each refresh fills in the level and the
 * from/to numbers before handing over to the base refresh. StepUp and TrialEffect change only the
 * economy; storing the level is not done here. TrialEffect picks its direction from
 * itemRefineNumber, so a refresh must have run after the level changed.
 */
#include "economy/ItemModificationKinds.h"

#include <utility>

#include "economy/GameBusinessModel.h"
#include "model/GameKeys.h"

namespace {

using GBM = GameBusinessModel;
using Rest1 = GameBusinessModel::Rest1_Economy;

// The crepe station's stoves and plates after its one upgrade.
constexpr int kUpgradedCrapeStations = 4;
// Plates the crepe plate rack's upgrade adds.
constexpr int kCrapePlateStep = 2;

}  // namespace

// ---- price ----

PriceItemModification::PriceItemModification(int32_t tableNo, std::string upgradeLevelKey, EconomyPrice price)
    : ItemModification(tableNo, std::move(upgradeLevelKey), ItemUpgradeKind::price), price_(price) {}

void PriceItemModification::RefreshItemCondition() {
    itemRefineNumber = StoredLevel();
    quantityFrom = price_.get();
    quantityTo = quantityFrom + quantityAdjuster;
    ItemModification::RefreshItemCondition();
}

// Builds on the current price, so steps add up: with 10 coins and an adjuster of 2, two steps give
// 12, then 14.
void PriceItemModification::StepUp() { price_.set(price_.get() + quantityAdjuster); }

void PriceItemModification::TrialEffect() {
    // Level 1 applies the trial and level 0 takes it back, 10 to 13 to 10 with an adjuster of 3.
    // Other levels leave the price alone. The adjuster must stay the same between the two calls,
    // or the old price does not return.
    if (itemRefineNumber == 1) price_.set(price_.get() + quantityAdjuster);
    if (itemRefineNumber == 0) price_.set(price_.get() - quantityAdjuster);
}

// ---- time ----

TimeItemModification::TimeItemModification(int32_t tableNo, std::string upgradeLevelKey, EconomyTime time)
    : ItemModification(tableNo, std::move(upgradeLevelKey), ItemUpgradeKind::time), time_(time) {}

void TimeItemModification::RefreshItemCondition() {
    itemRefineNumber = StoredLevel();
    befnefitFrom = time_.get();
    benifitTo = befnefitFrom - static_cast<float>(benefitAdjuster);
    // These count from one: level 0 shows 1 to 2.
    quantityFrom = itemRefineNumber + 1;
    quantityTo = itemRefineNumber + 2;
    ItemModification::RefreshItemCondition();
}

void TimeItemModification::StepUp() { time_.set(time_.get() - static_cast<float>(benefitAdjuster)); }

void TimeItemModification::TrialEffect() {
    if (itemRefineNumber == 1) time_.set(time_.get() - static_cast<float>(benefitAdjuster));
    if (itemRefineNumber == 0) time_.set(time_.get() + static_cast<float>(benefitAdjuster));
}

// ---- count ----

CountItemModification::CountItemModification(int32_t tableNo, std::string upgradeLevelKey)
    : ItemModification(tableNo, std::move(upgradeLevelKey), ItemUpgradeKind::count) {}

void CountItemModification::RefreshItemCondition() {
    itemRefineNumber = StoredLevel();
    quantityFrom = itemRefineNumber + 1;
    quantityTo = itemRefineNumber + 2;
    ItemModification::RefreshItemCondition();
}

// ---- the breakfast house's crepe station ----

Restaurant1CrapeMachineModification::Restaurant1CrapeMachineModification()
    : TimeItemModification(1, GameKeys::Rest1_ToastMachineUpgrade,
                           EconomyTime{&Rest1::COOKING_TIME_OF_BREAD, &Rest1::COOKING_TIME_OF_BREAD}) {
    // The time base class has already set the kind to time, so it is replaced here.
    kind_ = ItemUpgradeKind::crepeStove;
}

int32_t Restaurant1CrapeMachineModification::StoredLevel() const { return GBM::CrapeStationLevel(upgradeLevelKey_); }

void Restaurant1CrapeMachineModification::RefreshItemCondition() {
    // Must run first, because it writes level-based numbers (2 and 3 at level 1) that the stove
    // numbers then replace.
    TimeItemModification::RefreshItemCondition();
    // The shown numbers are stoves, not levels.
    quantityFrom = GBM::CrapeStoveQuantity();
    // The preview uses quantityAdjuster but StepUp stores a fixed 4, so they agree from two stoves
    // only with an adjuster of 2.
    quantityTo = quantityFrom + quantityAdjuster;
}

void Restaurant1CrapeMachineModification::StepUp() {
    // An absolute number, so repeating it changes nothing, whereas the time below shrinks on every
    // call.
    GBM::CrapeStoveQuantity(kUpgradedCrapeStations);
    TimeItemModification::StepUp();
}

Restaurant1CrapePlateModification::Restaurant1CrapePlateModification()
    : ItemModification(1, GameKeys::Rest1_ToastPlateUpgrade, ItemUpgradeKind::crepePlateRack) {}

int32_t Restaurant1CrapePlateModification::StoredLevel() const { return GBM::CrapeStationLevel(upgradeLevelKey_); }

void Restaurant1CrapePlateModification::RefreshItemCondition() {
    itemRefineNumber = StoredLevel();
    quantityFrom = GBM::ToastPlateQuantity();
    quantityTo = quantityFrom + kCrapePlateStep;
    ItemModification::RefreshItemCondition();
}

void Restaurant1CrapePlateModification::StepUp() { GBM::ToastPlateQuantity(kUpgradedCrapeStations); }
