/*
 * Keeps booster stock in the saved preferences and the switched-on state in static memory, and
 * moves units between the two. The named functions and the index functions end in the same
 * helpers: Read and Add for stock, Entry for catalogue data, Flag for the switches. Activate takes
 * a unit and sets a paid mark, and Deactivate gives the unit back only where that mark is set.
 * SetActive and ActivateRandomBoost switch boosters on without touching stock. Index functions
 * check with ValidIndex before they use Entry, Flag or paid_.
 */
#include "boosters/GameBoosterController.h"

#include <optional>

#include "economy/GameBusinessModel.h"
#include "economy/GameConstentController.h"
#include "engine/core/Engine.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"

using GCC = GameConstentController;
using GBM = GameBusinessModel;

namespace {

struct CatalogueEntry {
    // Points at the key held by GameConstentController; the entry does not own it.
    const std::string* stockKey;
    int unlockLevel;
    std::string title;
    std::string description;
    std::string lockMessage;
    int price;
    // Counted (and taken back) with the daily task on each paid activation.
    std::optional<InsideGameRewardOnCompletingGoals> achievement;
};

// The five selectable boosters in booster-index order. A first-map level
// above the breakfast house's 15 levels is named by its burger-shop level.
const CatalogueEntry& Entry(int index) {
    // Built on the first call and kept for the rest of the run, so references to its strings stay
    // valid. The row order must match kAutoServe to kNoBurn, because the index is used directly.
    static const CatalogueEntry entries[GameBoosterController::kBoosterCount] = {
        {&GCC::TotalNoOfAutoServeBoost, GCC::autoServeBoostUnlockLevel, "Auto Serve", "Serve Food automatically",
         "You're required to finish level 26 in Burger Shop.", 50, std::nullopt},
        {&GCC::TotalNoOfInstantCookBoost, GCC::instantBoostCookUnlockLevel, "Instant Cook", "Instantly Cook food",
         "You're required to finish level 12 in Burger Shop.", 50, InsideGameRewardOnCompletingGoals::UseInstantCook},
        {&GCC::TotalNoOfDoubleCoinBoost, GCC::doubleCoinBoostUnlockLevel, "Double coins", "Double your earn coins",
         "You're required to finish level 23 in Burger Shop", 40, InsideGameRewardOnCompletingGoals::UseDoubleCoinBoost},
        {&GCC::TotalNoOfComboExtender, GCC::comboExtenderBoostUnlockLevel, "Combo Freezer",
         "Extend the time of combo clock", "You're required to finish level 18 in Burger Shop", 60, std::nullopt},
        {&GCC::TotalNoOfNoBurnBoost, GCC::noBurnBoostUnlockLevel, "No Burn", "Keep food from burning",
         "You're required to finish level 10 of Breakfast Restaurent", 40,
         InsideGameRewardOnCompletingGoals::UseNoBurnBoost},
    };
    // There is no range check here; the caller must have passed ValidIndex.
    return entries[index];
}

// A stock read from the save is never negative nor beyond this.
constexpr int kMaxStock = GameBoosterController::kMaxStock;

int Read(const std::string& key, int defaultValue) {
    // The default applies while the key has no saved value, and the result is held to
    // 0..kMaxStock.
    return GBM::Get_Int_PreferenceValueInRange(key, defaultValue, 0, kMaxStock);
}
void Add(const std::string& key, int defaultValue, int change) {
    // The default must be the one Read uses for the same key, because a first change starts from
    // it: cupcakes begin at 5, so using one stores 4.
    GBM::Add_Int_PreferenceValueInRange(key, defaultValue, change, 0, kMaxStock);
}

const std::string& Empty() {
    // The getters return references, so the empty result for a bad index needs an object that
    // outlives the call.
    static const std::string empty;
    return empty;
}

}  // namespace

// Stock, switches and paid marks are all static, so none of them is lost or reset when the
// component comes or goes.
void GameBoosterController::OnCreated() { engine::ClaimPersistentSingleton(instance, this); }

void GameBoosterController::OnDestroyed() { engine::ReleaseSingleton(instance, this); }

// ---- stock ----

int GameBoosterController::AmountOfKhplaServing() { return Read(GCC::TotalNoOfAutoServeBoost, 0); }
void GameBoosterController::AmountOfKhplaServing(int change) { Add(GCC::TotalNoOfAutoServeBoost, 0, change); }
int GameBoosterController::AmountOfRepidCOok() { return Read(GCC::TotalNoOfInstantCookBoost, 0); }
void GameBoosterController::AmountOfRepidCOok(int change) { Add(GCC::TotalNoOfInstantCookBoost, 0, change); }
int GameBoosterController::AmountOfTwiceCoins() { return Read(GCC::TotalNoOfDoubleCoinBoost, 0); }
void GameBoosterController::AmountOfTwiceCoins(int change) { Add(GCC::TotalNoOfDoubleCoinBoost, 0, change); }
int GameBoosterController::AmountErnMoreCoinsCombo() { return Read(GCC::TotalNoOfComboExtender, 0); }
void GameBoosterController::AmountErnMoreCoinsCombo(int change) { Add(GCC::TotalNoOfComboExtender, 0, change); }
int GameBoosterController::AmountOfFireProof() { return Read(GCC::TotalNoOfNoBurnBoost, 0); }
void GameBoosterController::AmountOfFireProof(int change) { Add(GCC::TotalNoOfNoBurnBoost, 0, change); }
// This stock and the ones below have no booster index, so Activate, Deactivate and the catalogue
// do not cover them.
int GameBoosterController::AmountOfNorUserBooster() { return Read(GCC::TotalNoOfMoreCustomerBoost, 0); }
void GameBoosterController::AmountOfNorUserBooster(int change) { Add(GCC::TotalNoOfMoreCustomerBoost, 0, change); }
int GameBoosterController::AmoutOfNorTime() { return Read(GCC::TotalNoOfExtraTimeBoost, 0); }
void GameBoosterController::AmoutOfNorTime(int change) { Add(GCC::TotalNoOfExtraTimeBoost, 0, change); }
int GameBoosterController::AmountOf2ndWar() { return Read(GCC::TotalNoOfSecondChanceBoost, 0); }
void GameBoosterController::AmountOf2ndWar(int change) { Add(GCC::TotalNoOfSecondChanceBoost, 0, change); }
// The default of 5 is repeated in the adding overload and both must change together; the candies
// do the same with 1.
int GameBoosterController::numberOfAvialableCakes() { return Read(GCC::TotalNoOfCupCakes, 5); }
void GameBoosterController::numberOfAvialableCakes(int change) { Add(GCC::TotalNoOfCupCakes, 5, change); }
int GameBoosterController::AmountOfCandiesGolyAvilable() { return Read(GCC::TotalNoOfCandies, 1); }
void GameBoosterController::AmountOfCandiesGolyAvilable(int change) { Add(GCC::TotalNoOfCandies, 1, change); }

// ---- by index ----

bool GameBoosterController::ValidIndex(int index) {
    if (index >= 0 && index < kBoosterCount) return true;
    // Logging happens here, so each index function reports a bad index without code of its own.
    engine::Log::Write("GameBoosterController: no booster with index " + std::to_string(index));
    return false;
}

bool& GameBoosterController::Flag(int index) {
    switch (index) {
        case kAutoServe: return user_Sara_Khapla_Serving_Boost_Active_Dy;
        case kInstantCook: return user_Sara_RepidCook_Booster_Active_Dy;
        case kDoubleCoins: return user_Sara_TwiceCoins_Booster_Active_Dy;
        case kComboExtender: return user_Sara_ComboWalaBooster_Booster_Active_Dy;
        // No burn is the fallback case, so an unchecked index would read or switch that booster by
        // mistake. Callers validate first.
        default: return user_Sara_FireProof_Booster_Active_Dy;
    }
}

int GameBoosterController::Stock(int index) {
    if (!ValidIndex(index)) return 0;
    return Read(*Entry(index).stockKey, 0);
}

void GameBoosterController::AddStock(int index, int change) {
    if (!ValidIndex(index)) return;
    Add(*Entry(index).stockKey, 0, change);
}

bool GameBoosterController::IsActive(int index) { return ValidIndex(index) && Flag(index); }

void GameBoosterController::SetActive(int index, bool on) {
    if (!ValidIndex(index)) return;
    // Clearing the mark applies in both directions. After SetActive(1, true), Deactivate(1)
    // switches instant cook off and returns nothing to stock.
    Flag(index) = on;
    // Switched on for the coming level: nothing is paid until the level starts.
    paid_[static_cast<size_t>(index)] = false;
}

void GameBoosterController::Activate(int index) {
    if (!ValidIndex(index)) return;
    Flag(index) = true;
    // The pending grant is used up by one activation: with a grant waiting and 3 in stock, the
    // first Activate leaves 3 and the next leaves 2.
    if (aya_Da_Booster_dy_ReplyPopUp_Na_Active_Showya_Di) {
        // The first activation after a rewarded replay is free, whichever booster it is.
        aya_Da_Booster_dy_ReplyPopUp_Na_Active_Showya_Di = false;
        // Without this, a mark left from an earlier paid activation would make Deactivate hand
        // back a unit that was not taken.
        paid_[static_cast<size_t>(index)] = false;
        return;
    }
    AddStock(index, -1);
    GCC::ModifyDailyAgendaValue(TaskType::BoostLover, 1);
    // The daily task counts each paid activation, but auto serve and combo extender have no
    // achievement and skip this step.
    if (const auto& achievement = Entry(index).achievement) GCC::UpdateAchievementsValue(*achievement, 1);
    // Records that Deactivate has a unit and its counts to take back.
    paid_[static_cast<size_t>(index)] = true;
}

void GameBoosterController::Deactivate(int index) {
    if (!ValidIndex(index)) return;
    Flag(index) = false;
    // Only a paid activation is given back: a free one took nothing and counted nothing.
    if (!paid_[static_cast<size_t>(index)]) return;
    // Cleared so that a second Deactivate changes nothing: stock goes 3, 2 on activation, 3 on the
    // first call and stays 3 on the next.
    paid_[static_cast<size_t>(index)] = false;
    AddStock(index, 1);
    GCC::ModifyDailyAgendaValue(TaskType::BoostLover, -1);
    if (const auto& achievement = Entry(index).achievement) GCC::UpdateAchievementsValue(*achievement, -1);
}

bool GameBoosterController::IsPaid(int index) { return ValidIndex(index) && paid_[static_cast<size_t>(index)]; }

int GameBoosterController::UnlockLevel(int index) { return ValidIndex(index) ? Entry(index).unlockLevel : 0; }

bool GameBoosterController::IsLocked(int index) {
    // A player exactly at the unlock level may use the booster. An invalid index reads as not
    // locked.
    return ValidIndex(index) && GBM::IntroLevelMap1() < Entry(index).unlockLevel;
}

const std::string& GameBoosterController::DefaultTitle(int index) {
    // The reference points into the static catalogue, or to the shared empty string for a bad
    // index.
    return ValidIndex(index) ? Entry(index).title : Empty();
}
const std::string& GameBoosterController::DefaultDescription(int index) {
    return ValidIndex(index) ? Entry(index).description : Empty();
}
const std::string& GameBoosterController::DefaultLockMessage(int index) {
    return ValidIndex(index) ? Entry(index).lockMessage : Empty();
}
int GameBoosterController::DefaultPrice(int index) { return ValidIndex(index) ? Entry(index).price : 0; }

// ---- the named operations ----

void GameBoosterController::KhplaServingBoosterActiveKra() { Activate(kAutoServe); }
// These named forms follow the full rules of Activate, so any of them can use up a waiting free
// grant.
void GameBoosterController::RepidCook_Booster_Active_Kra() { Activate(kInstantCook); }
void GameBoosterController::TwiceCoinsBoosterActivekRa() { Activate(kDoubleCoins); }
void GameBoosterController::ChanceToErnMoreCoinsActiveKra() { Activate(kComboExtender); }
void GameBoosterController::FireProofActiveKRA() { Activate(kNoBurn); }

void GameBoosterController::DeActivateAutoServeBoost() { Deactivate(kAutoServe); }
void GameBoosterController::DeActivateInstantCookBoost() { Deactivate(kInstantCook); }
void GameBoosterController::DeActivateDoubleCoinBoost() { Deactivate(kDoubleCoins); }
// Acts on the combo extender, the same booster that ChanceToErnMoreCoinsActiveKra switches on.
void GameBoosterController::DeActivateNoAngryBoost() { Deactivate(kComboExtender); }
void GameBoosterController::DeActivateNoBurnBoost() { Deactivate(kNoBurn); }

void GameBoosterController::ResetActiveBooster() {
    user_Sara_Khapla_Serving_Boost_Active_Dy = false;
    user_Sara_RepidCook_Booster_Active_Dy = false;
    user_Sara_FireProof_Booster_Active_Dy = false;
    user_Sara_TwiceCoins_Booster_Active_Dy = false;
    user_Sara_ComboWalaBooster_Booster_Active_Dy = false;
    // The marks must go with the switches, or a later Deactivate would refund a booster from a
    // finished level. A waiting free grant is left alone.
    paid_.fill(false);
}

void GameBoosterController::ActivateRandomBoost() {
    aya_Da_Booster_dy_ReplyPopUp_Na_Active_Showya_Di = true;
    // The upper bound is exclusive, so the draw is 0..4 and fits the table below.
    boostNo = engine::Random::Range(0, 5);
    // The draw's own order, not the booster index.
    static constexpr int kDrawToIndex[5] = {kAutoServe, kInstantCook, kNoBurn, kComboExtender, kDoubleCoins};
    // Uses SetActive because Activate would spend the grant just set. A draw of 2 switches on no
    // burn, index 4, and the next Activate of any booster is still free.
    SetActive(kDrawToIndex[boostNo], true);
}

void GameBoosterController::ResetForTests() {
    // Only memory is reset; the saved stock stays as it is.
    ResetActiveBooster();
    aya_Da_Booster_dy_ReplyPopUp_Na_Active_Showya_Di = false;
    boostNo = 0;
}
