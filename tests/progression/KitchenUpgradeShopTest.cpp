/*
 * Checks the kitchen upgrade screen against the real catalog and economy: buying with coins or
 * with coins and gems, the details shown, trials paid for by an ad, and recommendations. A test
 * usually shows an item first, which makes an unlocked item the current one, and then presses a
 * button that acts on it. Levels, purse, current item and reward state are shared statics, so the
 * fixture sets them up and clears subscriptions around each test. StartMap rebuilds the items and
 * the screen, and it is also the moment when running trials end.
 */
#include "progression/KitchenUpgradeShop.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "economy/EconomyFixture.h"
#include "economy/GameBusinessModel.h"
#include "economy/GameConstentController.h"
#include "economy/KitchenUpgradeCatalog.h"
#include "engine/platform/DevicePreferences.h"
#include "events/EngineAnalyticsManager.h"
#include "events/GameEventController.h"
#include "model/SubLevels.h"

namespace {

using GCC = GameConstentController;
using GBM = GameBusinessModel;
using Rest1 = GameBusinessModel::Rest1_Economy;
using Outcome = KitchenUpgradeShop::Outcome;

// Lets failures print a word and not a number. Where two results are compared, one side is made a
// std::string so that the text is compared and not the pointers.
const char* OutcomeName(Outcome outcome) {
    switch (outcome) {
        case Outcome::upgraded: return "upgraded";
        case Outcome::noCoinsOffer: return "noCoinsOffer";
        case Outcome::gemShop: return "gemShop";
        case Outcome::nothing: return "nothing";
    }
    return "?";
}

// Owns one catalog set and one shop on top of the economy fixture, and collects the analytics
// events the shop sends.
class KitchenUpgradeShopTest : public economytest::EconomyTest {
protected:
    void SetUp() override {
        economytest::EconomyTest::SetUp();
        // Must come before StartMap: the new shop subscribes to the reward event, and clearing
        // afterwards would remove its handler too.
        GameEventController::ClearAllSubscriptions();
        EngineAnalyticsManager::SetSink([this](const AnalyticsEvent& e) { events.push_back(e); });
        GCC::liveRestaurantName = 1;
        StartMap();
    }
    void TearDown() override {
        // The shop is destroyed before the set its lists were taken from, and the sink, which
        // captures this fixture, is removed before the fixture goes away.
        shop.reset();
        set = KitchenUpgradeSet{};
        EngineAnalyticsManager::SetSink(nullptr);
        GameEventController::ClearAllSubscriptions();
        economytest::EconomyTest::TearDown();
    }

    // The map scene is made again: new items, a new screen.
    void StartMap() {
        // The old screen goes first, taking its reward handler with it, so there is never a moment
        // with two handlers for one reward.
        shop.reset();
        set = KitchenUpgradeCatalog::MakeSet();
        shop = std::make_unique<KitchenUpgradeShop>();
        shop->restUtenislUpgradeList = set.restUtenislUpgradeList;
        shop->restPlatesonoUpgradeList = set.restPlatesonoUpgradeList;
        // Takes back the trials listed in GCC::trailDataStore, so creating a new map is enough to
        // end them.
        shop->RestoreUpgradeTrialDefaults();
    }
    // Look items up again after StartMap, since that replaces the set they belong to.
    ItemModification& Item(const std::string& name) {
        ItemModification* item = set.Find(name);
        EXPECT_NE(item, nullptr) << name;
        return *item;
    }
    // More than a query: an unlocked item also becomes GCC::CurrentItemModification, the one the
    // upgrade and trial buttons act on. A locked item leaves the current one as it was.
    KitchenUpgradeDetails Show(const std::string& name, bool internet = true, bool adReady = true) {
        return shop->ClickToUpgradeKitchentensil(Item(name), internet, adReady);
    }
    // The currency functions add their argument to the balance, so the difference is passed. With
    // 1000 coins held and 10 wanted, the call adds -990.
    static void SetPurse(int coins, int gems) {
        GBM::SoftCurrencyCoins(coins - GBM::SoftCurrencyCoins());
        GBM::HardCurrencyGems(gems - GBM::HardCurrencyGems());
    }
    // The ad service paying a reward of this type.
    static void AdPays(RewardType type) {
        // Both fields must be set before the event is raised: the shop's handler looks at the
        // reward type and ignores a reward already marked as granted.
        GCC::currentActiveReward = type;
        GCC::rewardSet = false;
        GameEventController::InvokeGiveReward();
    }

    KitchenUpgradeSet set;
    std::unique_ptr<KitchenUpgradeShop> shop;
    std::vector<AnalyticsEvent> events;
};

// ---------------------------------------------------------------------------
// Paying.

struct PurchaseCase {
    const char* name;
    int coins;
    int gems;
    int crepeLevel;  // level before the purchase; the crepe costs 100, then 250
    Outcome first;   // what UPGRADE does
    // Missing coins divided by 20 and rounded down; left at 0 where the purchase goes through at
    // once.
    int gemsNeeded;  // shown in the offer (noCoinsOffer, gemShop)
    int coinsAfter;  // after paying the rest in gems when offered
    int gemsAfter;
    int levelAfter;
};
void PrintTo(const PurchaseCase& c, std::ostream* os) {
    *os << c.name << ": " << c.coins << " coins, " << c.gems << " gems, level " << c.crepeLevel << " -> "
        << OutcomeName(c.first);
}

class PurchaseTest : public KitchenUpgradeShopTest, public ::testing::WithParamInterface<PurchaseCase> {};

TEST_P(PurchaseTest, MissingCoinsArePaidInGemsAtTwentyCoinsAGemRoundedDown) {
    const PurchaseCase& c = GetParam();
    // The level is set before the item is shown, so the price asked is the one for the next level.
    GBM::SetItemUpgradeLevel(GCC::Rest1_CrapeUpgrade, c.crepeLevel);
    SetPurse(c.coins, c.gems);
    Show("Restaurant1CrapeModification");

    const Outcome first = shop->DoUpgradeKitchenUtensil();
    EXPECT_EQ(OutcomeName(first), std::string(OutcomeName(c.first)));
    if (first != Outcome::upgraded) {
        EXPECT_EQ(shop->LastOffer().gemsNeeded, c.gemsNeeded);
        EXPECT_EQ(shop->LastOffer().coinsHeld, c.coins);
        // For the case with 130 coins at level 1 this is 250 - 130 = 120.
        EXPECT_EQ(shop->moreCoinReqValue, shop->LastOffer().cost - c.coins);
        // Nothing is spent before the player accepts.
        EXPECT_EQ(GBM::SoftCurrencyCoins(), c.coins);
        EXPECT_EQ(GBM::HardCurrencyGems(), c.gems);
    }
    // The player accepts the offer: the coins held are spent down to zero and gems cover the rest.
    if (first == Outcome::noCoinsOffer) {
        EXPECT_EQ(OutcomeName(shop->EnhanceItemUsingCoinsAndGems()), std::string("upgraded"));
    }
    // With too few gems, accepting leads to the gem shop again, and the checks below confirm that
    // neither purse nor level has changed.
    if (first == Outcome::gemShop) {
        EXPECT_EQ(OutcomeName(shop->EnhanceItemUsingCoinsAndGems()), std::string("gemShop"));
    }
    EXPECT_EQ(GBM::SoftCurrencyCoins(), c.coinsAfter);
    EXPECT_EQ(GBM::HardCurrencyGems(), c.gemsAfter);
    EXPECT_EQ(GBM::GetItemUpgradeLevel(GCC::Rest1_CrapeUpgrade), c.levelAfter);
    // A completed upgrade sends one event, however it was paid for; a refused one sends none.
    EXPECT_EQ(events.size(), c.levelAfter > c.crepeLevel ? 1u : 0u);
}

// The cases sit on both sides of the limits. At level 1 with 130 coins, 120 are missing and 120 /
// 20 = 6 gems are needed: 5 gems end in the gem shop, while 6 buy level 2 and leave both purses at
// 0.
INSTANTIATE_TEST_SUITE_P(
    Crepe, PurchaseTest,
    ::testing::Values(
        PurchaseCase{"EnoughCoins", 130, 10, 0, Outcome::upgraded, 0, 30, 10, 1},
        PurchaseCase{"ExactCoins", 100, 0, 0, Outcome::upgraded, 0, 0, 0, 1},
        // 10 coins missing are 10 / 20 = 0 gems: the coins go, no gem does.
        PurchaseCase{"NinetyCoinsThreeGems", 90, 3, 0, Outcome::noCoinsOffer, 0, 0, 3, 1},
        PurchaseCase{"NoCoinsFiveGems", 0, 5, 0, Outcome::noCoinsOffer, 5, 0, 0, 1},
        // 120 missing need 6 gems; 5 are not enough.
        PurchaseCase{"HundredTwentyMissingFiveGems", 130, 5, 1, Outcome::gemShop, 6, 130, 5, 1},
        PurchaseCase{"HundredTwentyMissingSixGems", 130, 6, 1, Outcome::noCoinsOffer, 6, 0, 0, 2},
        // Rounding down: 139 missing coins cost 6 gems, 19 coins are free.
        PurchaseCase{"RoundingGivesNineteenCoins", 111, 6, 1, Outcome::noCoinsOffer, 6, 0, 0, 2},
        PurchaseCase{"NineteenMissingNoGems", 81, 0, 0, Outcome::noCoinsOffer, 0, 0, 0, 1}),
    [](const ::testing::TestParamInfo<PurchaseCase>& info) { return info.param.name; });

TEST_F(KitchenUpgradeShopTest, AnUpgradeIsReportedAndCountsForTheDailyTask) {
    GBM::Set_Int_PreferenceValue(GCC::MapLevelKey(GCC::mapOneName), 12);  // daily tasks from level 10
    engine::DevicePreferences::SetInt("KitchenUpgrade", 1);
    // The counter is read through the same key function as the game, so the test holds no copy of
    // the key format.
    const std::string counter = GCC::DailyAgendaKey(TaskType::KitchenUpgrade);
    SetPurse(1000, 0);
    Show("Restaurant1CrapeModification");
    ASSERT_EQ(shop->DoUpgradeKitchenUtensil(), Outcome::upgraded);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].name, "ItemUpgrade");
    ASSERT_EQ(events[0].parameters.size(), 1u);
    EXPECT_EQ(events[0].parameters[0].first, "Table_1");
    // The number at the end is the level after the purchase, so the first upgrade reports 1 and
    // the second 2.
    EXPECT_EQ(events[0].parameters[0].second, "Restaurant1CrapeModification_UpgradeNo_1");
    EXPECT_EQ(GBM::Get_Int_PreferenceValue(counter, 0), 1);

    // Paid partly in gems: reported and counted the same way.
    SetPurse(10, 20);
    // The item shown earlier is still current. Its next level costs 250, so 240 coins are missing
    // and the offer asks for 240 / 20 = 12 of the 20 gems.
    ASSERT_EQ(shop->DoUpgradeKitchenUtensil(), Outcome::noCoinsOffer);
    ASSERT_EQ(shop->EnhanceItemUsingCoinsAndGems(), Outcome::upgraded);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1].parameters[0].second, "Restaurant1CrapeModification_UpgradeNo_2");
    EXPECT_EQ(GBM::Get_Int_PreferenceValue(counter, 0), 2);
}

TEST_F(KitchenUpgradeShopTest, CrepePriceGoesThreeFourFiveAndAThirdUpgradeDoesNothing) {
    SetPurse(1000, 10);
    EXPECT_EQ(Show("Restaurant1CrapeModification").quantityFrom, 3);
    EXPECT_EQ(shop->DoUpgradeKitchenUtensil(), Outcome::upgraded);
    EXPECT_EQ(Rest1::PRICE_OF_REST1_CRAPE(), 4);
    EXPECT_EQ(shop->DoUpgradeKitchenUtensil(), Outcome::upgraded);
    EXPECT_EQ(Rest1::PRICE_OF_REST1_CRAPE(), 5);
    const int coins = GBM::SoftCurrencyCoins();
    // The purse is not the reason for the refusal: 1000 - 100 - 250 leaves 650 coins. Level 2 is
    // the last one, so nothing is charged and no third event is sent.
    EXPECT_EQ(shop->DoUpgradeKitchenUtensil(), Outcome::nothing);
    EXPECT_EQ(Rest1::PRICE_OF_REST1_CRAPE(), 5);
    EXPECT_EQ(GBM::SoftCurrencyCoins(), coins);
    EXPECT_EQ(events.size(), 2u);

    const KitchenUpgradeDetails details = Show("Restaurant1CrapeModification");
    EXPECT_TRUE(details.finalLevel);
    EXPECT_FALSE(details.upgradeButtonShown);
    // One dot more than the level: 1 at level 0, 3 at level 2.
    EXPECT_EQ(details.dotsLit, 3);
    EXPECT_EQ(details.quantityFrom, 5);
}

TEST_F(KitchenUpgradeShopTest, ALockedItemShowsItsLevelAndNeverBecomesTheItemBought) {
    SetPurse(1000, 10);
    Show("Restaurant1CoffeeModification");
    const KitchenUpgradeDetails locked = Show("Restaurant1EggModification");
    EXPECT_TRUE(locked.locked);
    EXPECT_EQ(locked.lockPhrase, "Unlock at level.");
    EXPECT_EQ(locked.unlockLevel, Item("Restaurant1EggModification").inWhichLevelUnlock);
    // Compares addresses: showing the locked egg item must leave the coffee item shown before it
    // as the current one.
    EXPECT_EQ(GCC::CurrentItemModification.Get(), &Item("Restaurant1CoffeeModification"));
    // UPGRADE acts on the last unlocked item shown.
    EXPECT_EQ(shop->DoUpgradeKitchenUtensil(), Outcome::upgraded);
    EXPECT_EQ(GBM::GetItemUpgradeLevel(GCC::Rest1_CoffeeUpgrade), 1);
    EXPECT_EQ(GBM::GetItemUpgradeLevel(GCC::Rest1_BlueBerriesUpgrade), 0);
}

TEST_F(KitchenUpgradeShopTest, DetailsLabelPricesAndStationsAndShowTimesOnlyForTimedStations) {
    // The coffee machine is still locked at level 1, so the level is raised before its details are
    // asked for.
    GBM::LevelNumberTable(10);
    const KitchenUpgradeDetails crepe = Show("Restaurant1CrapeModification");
    EXPECT_EQ(crepe.label, "Price");
    EXPECT_EQ(crepe.icon, 0);
    EXPECT_FALSE(crepe.timeShown);
    EXPECT_EQ(crepe.cost, 100);
    EXPECT_EQ(crepe.dotsLit, 1);
    EXPECT_EQ(crepe.upgradeButtonText, "UPGRADE");

    const KitchenUpgradeDetails machine = Show("Restauarant1CoffeeMachineModification");
    EXPECT_EQ(machine.label, "Quantity");
    EXPECT_EQ(machine.icon, 1);
    EXPECT_TRUE(machine.timeShown);
    // The pair gives the making time now and after the next upgrade. The trial test further down
    // sees the same step, from 5 to 4, in the economy itself.
    EXPECT_FLOAT_EQ(machine.timeFrom, 5.0f);
    EXPECT_FLOAT_EQ(machine.timeTo, 4.0f);
    EXPECT_EQ(machine.quantityFrom, 1);
    EXPECT_EQ(machine.quantityTo, 2);

    const KitchenUpgradeDetails plates = Show("Restaurant1CrapePlateModification");
    EXPECT_FALSE(plates.timeShown);
    EXPECT_EQ(plates.quantityFrom, 2);
    EXPECT_EQ(plates.quantityTo, 4);
    EXPECT_EQ(plates.dotsLit, 2);
}

struct TrialButtonCase {
    const char* name;
    int level;
    bool internet;
    bool adReady;
    // Has three values because the screen may also be told to leave the button as it is, which is
    // different from hiding it.
    KitchenUpgradeDetails::TrialButton expected;
};
void PrintTo(const TrialButtonCase& c, std::ostream* os) { *os << c.name; }

class TrialButtonTest : public KitchenUpgradeShopTest, public ::testing::WithParamInterface<TrialButtonCase> {};

TEST_P(TrialButtonTest, ShowsOnlyForItemsNotYetUpgradedWhenAnAdIsReady) {
    GBM::SetItemUpgradeLevel(GCC::Rest1_CoffeeUpgrade, GetParam().level);
    EXPECT_EQ(Show("Restaurant1CoffeeModification", GetParam().internet, GetParam().adReady).trialButton,
              GetParam().expected);
}

using TB = KitchenUpgradeDetails::TrialButton;
// An item above level 0 hides the button even when an ad is ready. At level 0, no internet hides
// it, whereas a connection with the ad still loading leaves it unchanged.
INSTANTIATE_TEST_SUITE_P(Details, TrialButtonTest,
                         ::testing::Values(TrialButtonCase{"LevelZeroAdReady", 0, true, true, TB::shown},
                                           TrialButtonCase{"LevelZeroNoInternet", 0, false, false, TB::hidden},
                                           TrialButtonCase{"LevelZeroAdLoading", 0, true, false, TB::unchanged},
                                           TrialButtonCase{"LevelOneAdReady", 1, true, true, TB::hidden},
                                           TrialButtonCase{"FinalLevel", 2, true, true, TB::hidden}),
                         [](const ::testing::TestParamInfo<TrialButtonCase>& info) { return info.param.name; });

// ---------------------------------------------------------------------------
// Trials.

TEST_F(KitchenUpgradeShopTest, ATrialLastsUntilTheNextMapStart) {
    // Remembered to show that a trial costs no coins.
    const int coins = GBM::SoftCurrencyCoins();
    Show("Restaurant1CrapeModification");
    // True means that the trial was requested and is waiting for its ad. The level changes in the
    // reward handler, not here.
    ASSERT_TRUE(shop->UpgradeTrailVersionOfKitchenUtensil());
    EXPECT_EQ(GBM::GetItemUpgradeLevel(GCC::Rest1_CrapeUpgrade), 0);  // nothing before the ad pays
    AdPays(RewardType::TrailItemUpgrade);
    EXPECT_EQ(GBM::GetItemUpgradeLevel(GCC::Rest1_CrapeUpgrade), 1);
    EXPECT_EQ(Rest1::PRICE_OF_REST1_CRAPE(), 4);
    EXPECT_EQ(GBM::SoftCurrencyCoins(), coins);
    // The handler marks the reward as granted, which keeps the same reward from being used again.
    EXPECT_TRUE(GCC::rewardSet);

    const KitchenUpgradeDetails details = Show("Restaurant1CrapeModification");
    EXPECT_EQ(details.upgradeButtonText, "TRAIL");
    EXPECT_FALSE(details.upgradeButtonEnabled);
    EXPECT_EQ(details.trialButton, TB::hidden);
    // The disabled button is not the sole protection: calling the upgrade directly during a trial
    // does nothing either.
    EXPECT_EQ(shop->DoUpgradeKitchenUtensil(), Outcome::nothing);
    EXPECT_TRUE(events.empty());

    StartMap();
    // Ending the trial has to undo the level and the price it raised, and to drop the item from
    // the list in memory and the stored one.
    EXPECT_EQ(GBM::GetItemUpgradeLevel(GCC::Rest1_CrapeUpgrade), 0);
    EXPECT_EQ(Rest1::PRICE_OF_REST1_CRAPE(), 3);
    EXPECT_TRUE(GCC::trailDataStore.empty());
    EXPECT_EQ(GBM::Get_String_PreferenceValue(GCC::TrailVersionKeys, "?"), "");
    EXPECT_EQ(Show("Restaurant1CrapeModification").upgradeButtonText, "UPGRADE");
}

TEST_F(KitchenUpgradeShopTest, ATrialSavedBeforeAQuitIsTakenBackAtTheNextMapStart) {
    Show("Restauarant1CoffeeMachineModification");
    GBM::LevelNumberTable(10);
    Show("Restauarant1CoffeeMachineModification");
    ASSERT_TRUE(shop->UpgradeTrailVersionOfKitchenUtensil());
    AdPays(RewardType::TrailItemUpgrade);
    EXPECT_FLOAT_EQ(Rest1::MAKING_TIME_OF_COFFEE(), 4.0f);
    // The game is quit: only the stored list is left.
    GCC::trailDataStore.clear();
    // Rebuilds the list in memory from the stored one, as a new run of the game would. StartMap
    // can then take back a trial that this run knows about only from storage.
    GCC::ReadTrialValue();
    StartMap();
    EXPECT_FLOAT_EQ(Rest1::MAKING_TIME_OF_COFFEE(), 5.0f);
    EXPECT_EQ(GBM::GetItemUpgradeLevel(GCC::Rest1_CoffeeMachineUpgrade), 0);
}

TEST_F(KitchenUpgradeShopTest, OneRewardUpgradesOnlyTheItemTheAdWasAskedFor) {
    GBM::LevelNumberTable(10);
    // Three presses on three items before any ad pays.
    for (const char* name : {"Restaurant1CoffeeModification", "Restaurant1ChocolateModification",
                             "Restaurant1CrapeModification", "Restaurant1CrapeModification"}) {
        // Showing an item changes the current one, so each press asks for a trial of a different
        // item until the crepe, which is pressed twice. The latest request replaces the one before
        // it.
        Show(name);
        ASSERT_TRUE(shop->UpgradeTrailVersionOfKitchenUtensil()) << name;
    }
    // The handler belongs to the screen and not to a press: four requests still leave one
    // subscriber, or one ad would pay several times.
    EXPECT_EQ(GameEventController::giveRewrd.SubscriberCount(), 1u);
    AdPays(RewardType::TrailItemUpgrade);
    EXPECT_EQ(GBM::GetItemUpgradeLevel(GCC::Rest1_CrapeUpgrade), 1);
    EXPECT_EQ(Rest1::PRICE_OF_REST1_CRAPE(), 4);
    EXPECT_EQ(GBM::GetItemUpgradeLevel(GCC::Rest1_CoffeeUpgrade), 0);
    EXPECT_EQ(GBM::GetItemUpgradeLevel(GCC::Rest1_ChocolateUpgrade), 0);
    EXPECT_EQ(GCC::trailDataStore, (std::vector<std::string>{GCC::Rest1_CrapeUpgrade}));
    // The waiting item is cleared once it has been paid, so the second reward below leaves the
    // price at 4 and does not raise it to 5.
    EXPECT_EQ(shop->PendingTrialItem(), nullptr);

    // A second reward finds no item waiting.
    AdPays(RewardType::TrailItemUpgrade);
    EXPECT_EQ(Rest1::PRICE_OF_REST1_CRAPE(), 4);
    EXPECT_EQ(GCC::trailDataStore.size(), 1u);
}

TEST_F(KitchenUpgradeShopTest, OtherRewardsAndRewardsAlreadyGrantedAreIgnored) {
    Show("Restaurant1CoffeeModification");
    ASSERT_TRUE(shop->UpgradeTrailVersionOfKitchenUtensil());
    AdPays(RewardType::FreeGems);
    EXPECT_EQ(GBM::GetItemUpgradeLevel(GCC::Rest1_CoffeeUpgrade), 0);
    // Set by hand because AdPays would clear the granted mark that this step needs.
    GCC::currentActiveReward = RewardType::TrailItemUpgrade;
    GCC::rewardSet = true;
    GameEventController::InvokeGiveReward();
    EXPECT_EQ(GBM::GetItemUpgradeLevel(GCC::Rest1_CoffeeUpgrade), 0);
    // A reward that was ignored must not use up the request, so the matching reward that follows
    // can still pay for it.
    EXPECT_EQ(shop->PendingTrialItem(), &Item("Restaurant1CoffeeModification"));
    AdPays(RewardType::TrailItemUpgrade);
    EXPECT_EQ(GBM::GetItemUpgradeLevel(GCC::Rest1_CoffeeUpgrade), 1);
}

TEST_F(KitchenUpgradeShopTest, TheRewardHandlerGoesWithTheScreen) {
    Show("Restaurant1CoffeeModification");
    ASSERT_TRUE(shop->UpgradeTrailVersionOfKitchenUtensil());
    shop.reset();
    // Destroying the shop removes its handler; a later reward would otherwise call into an object
    // that is gone.
    EXPECT_EQ(GameEventController::giveRewrd.SubscriberCount(), 0u);
    AdPays(RewardType::TrailItemUpgrade);
    EXPECT_EQ(GBM::GetItemUpgradeLevel(GCC::Rest1_CoffeeUpgrade), 0);
    // Each new screen subscribes once.
    StartMap();
    StartMap();
    // Two map starts in a row leave one handler, because the first screen unsubscribes when the
    // second replaces it.
    EXPECT_EQ(GameEventController::giveRewrd.SubscriberCount(), 1u);
}

TEST_F(KitchenUpgradeShopTest, NoTrialForAnItemAlreadyUpgradedOrLocked) {
    GBM::SetItemUpgradeLevel(GCC::Rest1_CoffeeUpgrade, 1);
    Show("Restaurant1CoffeeModification");
    EXPECT_FALSE(shop->UpgradeTrailVersionOfKitchenUtensil());
    // Assigned directly, because showing a locked item would not make it current. This reaches the
    // lock check inside the trial request itself.
    GCC::CurrentItemModification = &Item("Restaurant1EggModification");  // locked
    EXPECT_FALSE(shop->UpgradeTrailVersionOfKitchenUtensil());
    EXPECT_EQ(shop->PendingTrialItem(), nullptr);
}

// ---------------------------------------------------------------------------
// Recommended items.

TEST_F(KitchenUpgradeShopTest, ACoinsLevelRecommendsAnIngredientAndAnyOtherAStation) {
    // High enough for the crepe, the coffee and the coffee machine expected below to be unlocked;
    // a locked item would be passed over.
    GBM::LevelNumberTable(10);
    SubLevels coinsLevel;
    coinsLevel.coins = 50;
    SubLevels dishesLevel;
    dishesLevel.dishes = 10;

    // The level's goal picks the list: coins lead to the ingredients, and the dishes goal to the
    // stations. Within the ingredients, the first at level 0 wins, then the first at level 1, and
    // with none below level 2 the result is null.
    EXPECT_EQ(shop->RecommendedFor(coinsLevel, 1), &Item("Restaurant1CrapeModification"));
    // The first station at level 0 (the crepe station starts at level 1).
    EXPECT_EQ(shop->RecommendedFor(dishesLevel, 1), &Item("Restauarant1CoffeeMachineModification"));

    GBM::SetItemUpgradeLevel(GCC::Rest1_CrapeUpgrade, 1);
    // The crepe comes first in the list but is now at level 1, so the coffee, still at level 0, is
    // preferred.
    EXPECT_EQ(shop->RecommendedFor(coinsLevel, 1), &Item("Restaurant1CoffeeModification"));

    // Every ingredient at level 1: the first of them.
    for (const auto& ref : set.restUtenislUpgradeList[0].itemUpgrade) GBM::SetItemUpgradeLevel(ref->UpgradeLevelKey(), 1);
    EXPECT_EQ(shop->RecommendedFor(coinsLevel, 1), &Item("Restaurant1CrapeModification"));

    // Every ingredient at level 2: none, and the stations are not looked at.
    for (const auto& ref : set.restUtenislUpgradeList[0].itemUpgrade) GBM::SetItemUpgradeLevel(ref->UpgradeLevelKey(), 2);
    EXPECT_EQ(shop->RecommendedFor(coinsLevel, 1), nullptr);

    // Locked items are never recommended.
    GBM::LevelNumberTable(1);
    // Keeps the coffee machine at level 0, so its lock is what rules it out and not its upgrade
    // level.
    GBM::SetItemUpgradeLevel(GCC::Rest1_CoffeeMachineUpgrade, 0);
    EXPECT_EQ(shop->RecommendedFor(dishesLevel, 1), nullptr);
    EXPECT_EQ(shop->RecommendedFor(dishesLevel, 9), nullptr);
}

}  // namespace
