/*
 * Holds GameConstentController to its contract: literal texts, composed store keys, switches kept
 * in device preferences, counters, the naming pass, the trial list and scene requests. Many tests
 * are a local table of cases walked by a single loop, with expected values written out as literals
 * so that they can't change along with the code. The controller's state is static and outlives a
 * test, so tests start from StartOver() or ResetForTests() where leftovers would matter. Progress
 * is read back through the fixture's store and device switches through engine::DevicePreferences.
 * Scene tests also need a live engine::Engine and must step it before a requested scene shows up.
 */
#include "economy/GameConstentController.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "EconomyFixture.h"
#include "economy/GameBusinessModel.h"
#include "engine/core/Engine.h"
#include "engine/platform/DevicePreferences.h"
#include "engine/platform/Log.h"
#include "engine/platform/Reachability.h"

namespace {

using GCC = GameConstentController;
using GBM = GameBusinessModel;
// Supplies `store` and StartOver() to the tests that touch saved state. Tests that need neither
// use plain TEST under other suite names, because GoogleTest fails a suite that mixes TEST and
// TEST_F.
class GameConstentControllerTest : public economytest::EconomyTest {};

// ---------------------------------------------------------------------------
// Texts. Saves, the sound library, the scene list and the store catalogue
// meet on these exact texts; the sample favours the ones that differ from
// their field's name.

struct TextCase {
    // Bound to the controller's own string rather than a copy. The tables using it are local to a
    // test body, so they are built after the static strings have been initialised.
    const std::string& field;
    const char* text;
};

// The text, not the field name, is what a saved value is filed under. Renaming a field is
// harmless, but changing its text makes existing saves unreachable: LastUnlockMap, for example, is
// read back below under "unlockMap".
TEST(GameConstentControllerTexts, ConstantsKeepTheirExactTexts) {
    const TextCase cases[] = {
        // progress and account keys
        {GCC::levelNoConst, "TotalLevelNumber"},
        {GCC::TotalCoins, "TotalCoins"},
        {GCC::TotalGems, "TotalGems"},
        {GCC::TotalKeysConst, "TotalKeys"},
        {GCC::TableKeysConstant, "TableTotalKeys"},
        {GCC::DiscardMode, "DiscardMode"},
        {GCC::SaveDateData, "SaveDateData"},
        {GCC::LastUnlockMap, "unlockMap"},
        {GCC::LastUnlockTable, "unlockTable"},
        {GCC::LastUnlockTableNo, "LastUnlockTableNo"},
        {GCC::GemsInPiggyBankCons, "GemsInPiggyBankCons"},
        {GCC::DataLoadedToServerOnce, "DataLoadedToServerOnce"},
        {GCC::TutorialPlay, "TutorialPlayed"},
        {GCC::TrailVersionKeys, "TrailVersionKeys"},
        // scenes
        {GCC::mapOneName, "Hometown_Map"},
        {GCC::Table_1, "BreakFastRes"},
        {GCC::MainMenu_, "MainMenu"},
        {GCC::gameShopSceneName, "Game Shop"},
        {GCC::loadingSceneName, "LoadingScene"},
        // booster stock and tutorial keys
        {GCC::TotalNoOfComboExtender, "TotalNoOfNoAngryBoost"},
        {GCC::TotalNoOfAutoServeBoost, "TotalAutoServeBoost"},
        {GCC::TotalNoOfCupCakes, "AmountOfCupCakes"},
        {GCC::TotalNoOfCandies, "AmountOfCandiesGoly"},
        {GCC::TotalNoOfSecondChanceBoost, "TotalNoOfSecondChanceBoost"},
        {GCC::TwiceCoinsBoosterTutIsPlayed, "TwiceCoinsBoosterTutIsPlayed"},
        // item titles
        {GCC::Res1_Drink, "Rest1_Coffee"},
        {GCC::Res1_Chocolate, "Res1_Chocolate"},
        {GCC::Rest1_Crape, "Rest1_Crape"},
        {GCC::Rest2_BurgerMeat, "REST2_BurgerMeat"},
        {GCC::Rest4_Vinager, "Rest7_BasilLeaf"},
        {GCC::Rest4_Asparagus, "Rest4_Shrimps"},
        {GCC::Rest4_Fish, "Table7_Pizza"},
        {GCC::Rest4_Lemon, "Table7_TomatoSause"},
        {GCC::Rest4_Minies, "Table7_Sausage"},
        {GCC::ChristmasTable_CakeGingerBreadCandies, "ChristmasTable_CakeGingerBreadCandies"},
        {GCC::ChristmasTable_JuiceMachine, "ChristmasTable_CakeTreeCandies"},
        {GCC::ChristmasTable_Juice, "ChristmasTable_CakeTreeCandies"},
        // upgrade-level keys
        {GCC::Rest1_StrawberyyUpgrade, "Rest1_StrawberyyUpgrade"},
        {GCC::Rest2_DrinkGlassUpgrade, "Rest2_JuiceGlassUpgrade"},
        {GCC::Rest2_AloganoChipsUpgrade, "Rest2_FriesUpgrade"},
        {GCC::Rest2_SheenyPryUpgrade, "Rest2_GreenLeavesUpgrade"},
        {GCC::Rest2_BurgerMeatStoveUpgrade, "Rest2_BurgerPattyStoveUpgrade"},
        {GCC::Rest3_DountStove_Upgrade, "Rest2_DountStove_Upgrade"},
        {GCC::Rest4_LoobsterPLatesUpgrade, "Rest4_LoobsterPLatesUpgrade"},
        {GCC::Rest4_DrinkMachineUpgrade, "Rest3_WineMachineUpgrade"},
        {GCC::ChristmasTable_CakeGingerBreadUpgrade, "ChristmasTable_CakeCrisUpgrade"},
        {GCC::ChristmasTable_SoupPotatosUpgrade, "ChristmasTable_SoupPotatoesUpgrade"},
        {GCC::ChristmasTable_FishLemonSauceUpgrade, "ChristmasTable_FishLemonSauceUpgrade"},
        // price and time keys whose text is not the field's name
        {GCC::Rest1_BreadCookingTime, "Rest1_ToastCookingTime"},
        {GCC::Rest2_PaneerPrice, "Rest2_CheesePrice"},
        {GCC::Rest2_ChakniPrice, "Rest2_KetchUpPrice"},
        {GCC::Rest2_BurgerRotyPrice, "Rest2_BurgerBunPrice"},
        {GCC::Rest2_HotDogRotyPrice, "Rest2_HotDogBunPrice"},
        {GCC::Rest3_DonutBurningTime, "Rest3_PastryBurningTime"},
        {GCC::ChristmasTable_CakeGingerBreadPrice, "ChristmasTable_CakeGingerBreadCandiesPrice"},
        {GCC::ChristmasTable_FishLemonSaucePrice, "ChristmasTable_FishLemonPrice"},
        {GCC::Rest4_LoosbterBurningTime, "Rest4_LoosbterBurningTime"},
        {GCC::Rest4_fishCookingTime, "Rest4_fishCookingTime"},
        // sounds
        {GCC::ButtonClickSound, "ButtonClickSound"},
        {GCC::Activate_Booster, "Pop_ShowSound"},
        {GCC::UpgradeItemSound, "DoUpgradeKitchenUtensil"},
        {GCC::FemaleWaitingSound, "FemaleWaiting"},
        {GCC::ItemRecieveSound, "ItemReceive"},
        {GCC::UserAllOrderIsCompletd, "AllOrderComplete"},
        {GCC::CustomerEneterSound, "CustomerEnter"},
        {GCC::levelButtonAppearSound, "LevelButtonAppear"},
        {GCC::PouringSound, "Pouring"},
        {GCC::New_Table_Unlcok, "New_Table_Unlcok"},
        {GCC::level, "level"},
        // store products: every id must match the catalogue
        {GCC::GameBeaginerPckId, "Game_Learner_pck_tangoMerle"},
        {GCC::ApprenticeID, "apprentice_pack_tangoMerle"},
        {GCC::SpicyID, "spicy_pack_tangoMerle"},
        {GCC::SavoryID, "savory_pack_tangoMerle"},
        {GCC::HeadChefID, "head_chef_pack_tangoMerle"},
        {GCC::LargePckID, "jumbo_pack_tangoMerle"},
        {GCC::Diamond100ID, "gems_100_tangoMerle"},
        {GCC::Diamond650ID, "gems_650_tangoMerle"},
        {GCC::Diamond1300ID, "gems_1300_tangoMerle"},
        {GCC::Diamond3400ID, "gems_34000_tangoMerle"},
        {GCC::Diaond7000ID, "gems_7000_tangoMerle"},
        {GCC::Diamond15000ID, "gems_15000_tangoMerle"},
        {GCC::GameLives60Min, "energy_60_min_tangoMerle"},
        {GCC::khas320Gems, "special_320_gems_tangoMerle"},
        {GCC::Khas680Gems, "special_680_gems_tangoMerle"},
        {GCC::DontRunAds, "dont_run_ad_tangoWillow"},
        {GCC::LimitedOfferFirst, "special_offer_one_tangoMerle"},
        {GCC::LimitedOfferSecond, "special_offer_two_tangoMerle"},
        {GCC::NoAdsAndOfferToo, "purchase_no_ads_and_offer_tangoMerle"},
        {GCC::PurchasePannyGemsBank, "purchase_pinny_bank_gems_tangoMerle"},
    };
    // Comparing a std::string with a C string compares characters, not addresses. EXPECT rather
    // than ASSERT lets the loop go on, so a single run reports all the rows that differ.
    for (const auto& c : cases) EXPECT_EQ(c.field, c.text);
}

// The level thresholds are plain ints, so they need a table type of their own. A row ties a field
// to its number, such as 10 for noBurnBoostUnlockLevel and 41 for autoServeBoostUnlockLevel.
TEST(GameConstentControllerTexts, UnlockLevels) {
    const struct {
        int level;
        int expected;
    } cases[] = {
        {GCC::noBurnBoostUnlockLevel, 10},       {GCC::comboExtenderBoostUnlockLevel, 33},
        {GCC::instantBoostCookUnlockLevel, 27},  {GCC::autoServeBoostUnlockLevel, 41},
        {GCC::doubleCoinBoostUnlockLevel, 38},   {GCC::levelToUnlockCake, 13},
        {GCC::levelToUnlockCandiSweet, 14},
    };
    for (const auto& c : cases) EXPECT_EQ(c.level, c.expected);
}

// Two kitchen items sharing an upgrade-level key would upgrade each other.
TEST(GameConstentControllerTexts, UpgradeLevelKeysAreAllDistinct) {
    // Pointers, because a vector can't hold references. The list is kept by hand: a new upgrade
    // key is not checked for clashes until it is added here.
    const std::vector<const std::string*> keys = {
        &GCC::Rest1_CrapeUpgrade, &GCC::Rest1_ChocolateUpgrade, &GCC::Rest1_CheeseUpgrade,
        &GCC::Rest1_StrawberyyUpgrade, &GCC::Rest1_BlueBerriesUpgrade, &GCC::Rest1_CoffeeUpgrade,
        &GCC::Rest1_ToastMachineUpgrade, &GCC::Rest1_ToastPlateUpgrade, &GCC::Rest1_CoffeeMachineUpgrade,
        &GCC::Rest2_DrinkGlassUpgrade, &GCC::Rest2_DrinkMachineUpgrade, &GCC::Rest2_AloganoChipsUpgrade,
        &GCC::Rest2_AloganoMachineUpgrade, &GCC::Rest2_PaneerUpgrade, &GCC::Rest2_ChakniUpgrade,
        &GCC::Rest2_BurgerRotyUpgrade, &GCC::Rest2_BurgerPlateUpgrade, &GCC::Rest2_HotDogRotyUpgrade,
        &GCC::Rest2_HotDogStoveUpgrade, &GCC::Rest2_SheenyPryUpgrade, &GCC::Rest2_BurgerMeatUpgrade,
        &GCC::Rest2_BurgerMeatStoveUpgrade, &GCC::Rest2_HotDogMeatUpgrade, &GCC::Rest2_HotDogPlateUpgrade,
        &GCC::Rest3_milkshakeUpgrade, &GCC::Rest3_pastriesSpritesUpgrade, &GCC::Rest3_pastriesCreamSpritesUpgrade,
        &GCC::Rest3_pastriesJellySpritesUpgrade, &GCC::Rest3_pastriesCoconutSpritesUpgrade,
        &GCC::Rest3_donutUpgrade, &GCC::Rest3_donutsChocolateUpgrade, &GCC::Rest3_donutSprinklesUpgrade,
        &GCC::Rest3_donutStrawberryCreamUpgrade, &GCC::Rest3_donutStrawSprinklesUpgrade,
        &GCC::Rest3_waffersSpritesUpgrade, &GCC::Rest3_DonutPlatesUpgrade, &GCC::Rest3_DountStove_Upgrade,
        &GCC::Rest3_PastriesPlatesUpgrade, &GCC::Rest3_PastriesStovesUpgrade, &GCC::Rest3_WafferStoveUpgrade,
        &GCC::Rest3_WafferPlateUpgrade, &GCC::Rest3_MalikShakeMachineUpgrade, &GCC::Rest4_WineUpgrade,
        &GCC::Rest4_LoobsterUpgrade, &GCC::Rest4_VinagerUpgrade, &GCC::Rest4_AsparagusUpgrade,
        &GCC::Rest4_FishUpgrade, &GCC::Rest4_LemonUpgrade, &GCC::Rest4_MiniesUpgrade,
        &GCC::Rest4_MixVigitablesUpgrade, &GCC::Rest4_LoobsterPLatesUpgrade, &GCC::Rest4_LoobsterStoveUpgrade,
        &GCC::Rest4_FishPlatesUpgrade, &GCC::Rest4_FishStoveUpgrade, &GCC::Rest4_FruitMix_MachineUpgrade,
        &GCC::Rest4_DrinkMachineUpgrade, &GCC::ChristmasTable_JuiceMachineUpgrade, &GCC::ChristmasTable_JuiceUpgrade,
        &GCC::ChristmasTable_CakeUpgrade, &GCC::ChristmasTable_CakePlateUpgrade,
        &GCC::ChristmasTable_CakeSnowCandiesUpgrade, &GCC::ChristmasTable_CakeBlueCreamUpgrade,
        &GCC::ChristmasTable_CakeChocolateUpgrade, &GCC::ChristmasTable_CakeTreeUpgrade,
        &GCC::ChristmasTable_CakeGiftCandiesUpgrade, &GCC::ChristmasTable_SoupUpgrade,
        &GCC::ChristmasTable_SoupPlateUpgrade, &GCC::ChristmasTable_SoupStoveUpgrade,
        &GCC::ChristmasTable_SoupGreenLeafUpgrade, &GCC::ChristmasTable_SoupSauceUpgrade,
        &GCC::ChristmasTable_FishPlateUpgrade, &GCC::ChristmasTable_FishUpgrade,
        &GCC::ChristmasTable_FishOnionUpgrade, &GCC::ChristmasTable_FishLemonSauceUpgrade,
        &GCC::ChristmasTable_CakeGingerBreadUpgrade, &GCC::ChristmasTable_SoupPotatosUpgrade,
    };
    // Collects texts, not addresses, so two different fields with equal text do collide.
    // Rest3_DountStove_Upgrade holds "Rest2_DountStove_Upgrade" and still passes, since no other
    // key in the list has that text.
    std::set<std::string> seen;
    // insert() returns false in `second` when the text is already in the set, so the failure is
    // reported at the later of the two fields and prints the text they share.
    for (const auto* key : keys) EXPECT_TRUE(seen.insert(*key).second) << "shared upgrade key " << *key;
}

// ---------------------------------------------------------------------------
// Composed keys: constant + decimal number(s) + map, nothing in between.

struct ComposedCase {
    // A plain function pointer, to which the captureless lambdas in the table convert. It puts off
    // building the key until the loop calls it, so a row may depend on state that is set after the
    // table is initialised.
    std::string (*build)();
    const char* expected;
};

// With no separator, digits run into their neighbours: level text "Rest1_Level3_2" with table 1
// gives "Rest1_Level3_21Hometown_Map", and level 12 with table 2 reads as 122. Adding a separator
// or padding the numbers would move saved values to keys that old saves don't have.
TEST(GameConstentControllerKeys, ComposedKeysConcatenateTheirParts) {
    const ComposedCase cases[] = {
        {[] { return GCC::MapLevelKey("Hometown_Map"); }, "TotalLevelNumberHometown_Map"},
        {[] { return GCC::TableLevelKey(2, "Hometown_Map"); }, "TotalLevelNumber2Hometown_Map"},
        {[] { return GCC::TableLevelKey(10, "Italy_Map"); }, "TotalLevelNumber10Italy_Map"},
        {[] { return GCC::MapKeyCountKey("Italy_Map"); }, "TotalKeysItaly_Map"},
        {[] { return GCC::TableKeyCountKey(1, "Hometown_Map"); }, "TableTotalKeys1Hometown_Map"},
        {[] { return GCC::LevelCompleteKey("Rest1_Level3_2", 1, "Hometown_Map"); }, "Rest1_Level3_21Hometown_Map"},
        {[] { return GCC::KeyBoxOpenedKey(3, "Hometown_Map"); }, "IsKeyBoxOpened3Hometown_Map"},
        {[] { return GCC::GiftRewardKey(5, 1, "Hometown_Map"); }, "5GiftReward1Hometown_Map"},
        {[] { return GCC::GiftRewardKey(15, 4, "Hometown_Map"); }, "15GiftReward4Hometown_Map"},
        {[] { return GCC::MapCompletedKey("Hometown_Map"); }, "MapCompletedHometown_Map"},
        {[] { return GCC::TutorialPlayedKey(3, 1, "Hometown_Map"); }, "TutorialPlayed31Hometown_Map"},
        {[] { return GCC::TutorialPlayedKey(12, 2, "Hometown_Map"); }, "TutorialPlayed122Hometown_Map"},
        {[] { return GCC::DailyAgendaKey(TaskType::KitchenUpgrade); }, "KitchenUpgradeDailyAgendaName"},
        {[] { return GCC::DailyAgendaKey(TaskType::ComboMaster); }, "ComboMasterDailyAgendaName"},
        {[] { return GCC::AchievementKey(InsideGameRewardOnCompletingGoals::PlayGameUptoSomeDays); },
         "PlayGameUptoSomeDaysInsideGameRewardOnCompletingGoals"},
        {[] { return GCC::AchievementKey(InsideGameRewardOnCompletingGoals::ServeHotdogs); },
         "ServeHotdogsInsideGameRewardOnCompletingGoals"},
        // the play state at process start
        {[] { return GCC::EventLevelKey(); }, "TotalLevelNumberEventMap"},
        {[] { return GCC::EventLevelCompleteKey("Event_Level1_1", 5); }, "Event_Level1_15EventMap"},
    };
    // Must run before the loop. The two event rows pass no map and expect "EventMap", which is the
    // value the reset gives, not whatever event an earlier test left active.
    GCC::ResetForTests();
    for (const auto& c : cases) EXPECT_EQ(c.build(), c.expected);
}

// The "current" overloads take map, table and event map at the moment of the
// call, so one property follows the player from map to map.
TEST(GameConstentControllerKeys, CurrentKeysFollowThePlayState) {
    GCC::ResetForTests();
    GCC::liveMapName = "Hometown_Map";
    GCC::liveRestaurantName = 1;
    // Taken before the state changes on purpose. If the key were remembered from this first call,
    // the table below would still get "Hometown_Map" and table 1 in place of "Italy_Map" and table
    // 3.
    EXPECT_EQ(GCC::TableLevelKey(), "TotalLevelNumber1Hometown_Map");

    // Plain assignments are enough to move the player; no refresh call follows. Normal keys take
    // the map and table set here, while the two event keys take CurrentActiveEventName and ignore
    // liveMapName.
    GCC::liveMapName = "Italy_Map";
    GCC::liveRestaurantName = 3;
    GCC::CurrentActiveEventName = "WinterMap";
    const struct {
        // Held by value, so the key is built while the table is being initialised. The play state
        // therefore has to be set above the table; setting it afterwards would have no effect on
        // these rows.
        std::string current;
        const char* expected;
    } cases[] = {
        {GCC::MapLevelKey(), "TotalLevelNumberItaly_Map"},
        {GCC::TableLevelKey(), "TotalLevelNumber3Italy_Map"},
        {GCC::EventLevelKey(), "TotalLevelNumberWinterMap"},
        {GCC::MapKeyCountKey(), "TotalKeysItaly_Map"},
        {GCC::TableKeyCountKey(), "TableTotalKeys3Italy_Map"},
        {GCC::LevelCompleteKey("Rest3_Level1_1", 3), "Rest3_Level1_13Italy_Map"},
        {GCC::EventLevelCompleteKey("Event_Level2_1", 5), "Event_Level2_15WinterMap"},
        {GCC::KeyBoxOpenedKey(), "IsKeyBoxOpened3Italy_Map"},
        {GCC::GiftRewardKey(10), "10GiftReward3Italy_Map"},
        {GCC::MapCompletedKey(), "MapCompletedItaly_Map"},
        {GCC::TutorialPlayedKey(1), "TutorialPlayed13Italy_Map"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.current, c.expected);
    // These statics are shared by the whole process, so "Italy_Map" and "WinterMap" would
    // otherwise carry over into whichever test runs next.
    GCC::ResetForTests();
}

// Values outside the known enumerators must give an empty C string, not a null pointer.
// EXPECT_STREQ tells the two apart, so returning null would fail here.
TEST(GameConstentControllerKeys, UnknownEnumeratorsGiveEmptyNames) {
    EXPECT_STREQ(TaskTypeName(static_cast<TaskType>(11)), "");
    EXPECT_STREQ(InsideGameRewardOnCompletingGoalsName(static_cast<InsideGameRewardOnCompletingGoals>(-1)), "");
}

// ---------------------------------------------------------------------------
// Device preference properties: on only when the stored int is exactly 1.

struct PrefPropertyCase {
    // Written out separately from the accessors, so the test also proves under which key the value
    // is filed and not just that getter and setter agree with each other.
    const char* key;
    // Getter and setter share one name and differ by their argument. Wrapping them in lambdas
    // picks the overload without a cast.
    bool (*get)();
    void (*set)(int);
    // What the getter answers while nothing is stored. Sound, music and notifications start on,
    // and data selection starts as not done.
    bool byDefault;
};

TEST_F(GameConstentControllerTest, DevicePreferencePropertiesReadOneAsOn) {
    const PrefPropertyCase cases[] = {
        {"IsMobileNotificationOn", [] { return GCC::IsNotificationOn(); }, [](int v) { GCC::IsNotificationOn(v); }, true},
        {"isDataSelectionDone", [] { return GCC::isDataSelectionDone(); }, [](int v) { GCC::isDataSelectionDone(v); }, false},
        {"SoundState", [] { return GCC::SoundState(); }, [](int v) { GCC::SoundState(v); }, true},
        {"MusicState", [] { return GCC::MusicState(); }, [](int v) { GCC::MusicState(v); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        // Has to come before the first set(), as it is the one check that sees an unwritten key.
        // The rows use different keys, so no reset is needed between them.
        EXPECT_EQ(c.get(), c.byDefault);
        c.set(0);
        EXPECT_FALSE(c.get());
        // The fallback of -1 differs from the value written, so a setter that stored nothing, or
        // used another key, can't pass for a stored 0.
        EXPECT_EQ(engine::DevicePreferences::GetInt(c.key, -1), 0);
        c.set(1);
        EXPECT_TRUE(c.get());
        // Separates "exactly 1" from "not zero": 2 must read as off, yet stay in the preferences
        // as 2 and not be turned into 0 or 1.
        c.set(2);
        EXPECT_FALSE(c.get());
        EXPECT_EQ(engine::DevicePreferences::GetInt(c.key, -1), 2);
        // Device preferences, not progress: a cloud copy never carries them.
        EXPECT_EQ(GBM::Get_Int_PreferenceValue(c.key, -1), -1);
    }
}

TEST_F(GameConstentControllerTest, InternetIsAvailableOnAnyReachability) {
    const struct {
        engine::Reachability::Status status;
        bool available;
    } cases[] = {
        {engine::Reachability::NotReachable, false},
        {engine::Reachability::ViaCarrier, true},
        {engine::Reachability::ViaLocalArea, true},
    };
    for (const auto& c : cases) {
        engine::Reachability::Set(c.status);
        // The status name goes into the message because a bare true/false mismatch would not tell
        // which row failed.
        EXPECT_EQ(GCC::CheckInternetAvailable(), c.available) << engine::Reachability::Name(c.status);
    }
}

// ---------------------------------------------------------------------------
// Counters.

TEST_F(GameConstentControllerTest, DailyTaskCountsOnlyFromLevelTenAndWhileTheTaskIsToday) {
    // Two gates must both be open. The level comes from the store and the flag from the device
    // preferences, under the bare task name. The rows sit on the edges: 9 against 10 for the
    // level, and 0, 2 and a missing flag against 1.
    const struct {
        int firstMapLevel;
        int todayFlag;  // -1: never written
        int expectedCount;
    } cases[] = {
        {9, 1, 0},    // below level 10 nothing counts, whatever the flags say
        {1, 1, 0},
        {10, 1, 3},   // from level 10 on an active task counts
        {40, 1, 3},
        {10, 0, 0},   // not one of today's tasks
        {10, 2, 0},
        {10, -1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "level " << c.firstMapLevel << " flag " << c.todayFlag);
        // Needed for each row, since the counter adds up: without it the level 40 row would add 3
        // to the 3 left by the level 10 row and find 6.
        StartOver();
        store->SetInt("TotalLevelNumberHometown_Map", c.firstMapLevel);
        // Skipping the write for -1 tests a flag that is absent, which must count as "not today"
        // just like a stored 0.
        if (c.todayFlag >= 0) engine::DevicePreferences::SetInt("RushHour", c.todayFlag);
        GCC::ModifyDailyAgendaValue(TaskType::RushHour, 3);
        EXPECT_EQ(store->GetInt("RushHourDailyAgendaName", 0), c.expectedCount);
    }
}

TEST_F(GameConstentControllerTest, DailyTaskAddsToItsCounterAndUsesTheFirstMapLevel) {
    // Playing on the second map does not hide the first map's progress.
    store->SetInt("TotalLevelNumberHometown_Map", 12);
    // No level is stored for this map, so a gate that looked at the current map instead of the
    // first one would leave the counter at 0 and fail the check below.
    GCC::liveMapName = "Italy_Map";
    engine::DevicePreferences::SetInt("BoostLover", 1);
    engine::DevicePreferences::SetInt("RushHour", 1);

    GCC::ModifyDailyAgendaValue(TaskType::BoostLover, 1);
    GCC::ModifyDailyAgendaValue(TaskType::BoostLover, 1);
    GCC::ModifyDailyAgendaValue(TaskType::BoostLover, -1);  // a refunded booster
    // 1 + 1 - 1 = 1: negative amounts pass through the same gates and are added as they are.
    EXPECT_EQ(store->GetInt("BoostLoverDailyAgendaName", 0), 1);
    // Other tasks keep their own counters.
    EXPECT_EQ(store->GetInt("RushHourDailyAgendaName", 0), 0);
}

TEST_F(GameConstentControllerTest, AchievementCounterAddsWithoutCondition) {
    // Level 1 player: achievements count anyway.
    GCC::UpdateAchievementsValue(InsideGameRewardOnCompletingGoals::ServeBurger, 1);
    // Adds to the stored value instead of replacing it: 1 + 4 = 5, checked below. Neither a map
    // level nor a "today" flag is written in this test, which would stop a daily task.
    GCC::UpdateAchievementsValue(InsideGameRewardOnCompletingGoals::ServeBurger, 4);
    // A decrease on a counter that was not yet written starts from 0 and is stored as -1; there is
    // no floor at zero.
    GCC::UpdateAchievementsValue(InsideGameRewardOnCompletingGoals::UseNoBurnBoost, -1);
    EXPECT_EQ(store->GetInt("ServeBurgerInsideGameRewardOnCompletingGoals", 0), 5);
    EXPECT_EQ(store->GetInt("UseNoBurnBoostInsideGameRewardOnCompletingGoals", 0), -1);
}

// ---------------------------------------------------------------------------
// Naming pass: furthest map, and furthest played table of the first map.

struct NamingCase {
    // One saved game and the three texts the pass should write for it. `name` is just the label
    // shown when a row fails.
    const char* name;
    // Full store key and the level to put under it. An empty list stands for a new player.
    std::vector<std::pair<const char*, int>> levels;
    const char* map;
    const char* table;
    // Text, not a number: the pass stores the table number as a string, so it must be read with
    // GetString.
    const char* tableNo;
};

// A table of the first map counts as played from level 2, and the highest such table wins. With
// table 2 at level 1 and table 3 at level 3, the first fails, the walk goes on, and the result is
// "DonutShopRes" and "3". If no table qualifies, the result is "BreakFastRes" and "1". Map and
// table are chosen separately, so they may belong to different maps.
TEST_F(GameConstentControllerTest, NamingPassRecordsTheFurthestMapAndTable) {
    const NamingCase cases[] = {
        {"new player", {}, "Hometown_Map", "BreakFastRes", "1"},
        {"burger shop played", {{"TotalLevelNumber2Hometown_Map", 2}}, "Hometown_Map", "BurgerShopRes", "2"},
        // the walk does not stop at the first table that fails the test
        {"burger shop at 1, donut shop at 3",
         {{"TotalLevelNumber2Hometown_Map", 1}, {"TotalLevelNumber3Hometown_Map", 3}},
         "Hometown_Map", "DonutShopRes", "3"},
        {"seafood played",
         {{"TotalLevelNumber2Hometown_Map", 9}, {"TotalLevelNumber4Hometown_Map", 2}},
         "Hometown_Map", "SeaFoodRes", "4"},
        // the second map counts from its level 2; its tables have no names,
        // so the first map's table stays
        {"second map reached",
         {{"TotalLevelNumberItaly_Map", 2}, {"TotalLevelNumber3Hometown_Map", 5}},
         "Italy_Map", "DonutShopRes", "3"},
        {"second map not yet played", {{"TotalLevelNumberItaly_Map", 1}}, "Hometown_Map", "BreakFastRes", "1"},
        // a table level of another map does not count on the first map
        {"table level on the second map only", {{"TotalLevelNumber2Italy_Map", 6}}, "Hometown_Map", "BreakFastRes", "1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Levels of the previous row would otherwise remain, and a table played there could win
        // over the one expected here.
        StartOver();
        for (const auto& [key, level] : c.levels) store->SetInt(key, level);
        // Values that match no expected result. The pass can't reach the right answer by copying
        // the play state, and a change it fails to undo shows up in the last two checks.
        GCC::liveMapName = "EventMap";
        GCC::liveRestaurantName = 7;

        GCC::GiveNameToTheGameMapAndToTheRestaurant();

        // No row expects "?", so a key the pass did not write fails the comparison instead of
        // looking like a valid name.
        EXPECT_EQ(store->GetString("unlockMap", "?"), c.map);
        EXPECT_EQ(store->GetString("unlockTable", "?"), c.table);
        EXPECT_EQ(store->GetString("LastUnlockTableNo", "?"), c.tableNo);
        // the play state is left as found
        EXPECT_EQ(GCC::liveMapName, "EventMap");
        EXPECT_EQ(GCC::liveRestaurantName, 7);
    }
}

// ---------------------------------------------------------------------------
// Trial list.

TEST_F(GameConstentControllerTest, TrialListIsSavedAsAJsonListAndReadBack) {
    // Storing a key updates the list in memory and the saved text in the same call; no separate
    // save step follows before the text is checked.
    GCC::StoreTrailValue(GCC::Rest1_CoffeeUpgrade);
    GCC::StoreTrailValue(GCC::Rest2_HotDogStoveUpgrade);
    GCC::StoreTrailValue(GCC::Rest1_CoffeeUpgrade);  // duplicates are kept
    // Compares the whole text, so order of insertion and the absence of spaces are part of the
    // check. The raw string literal avoids escaping the quotes.
    EXPECT_EQ(store->GetString("TrailVersionKeys", ""),
              R"(["Rest1_CoffeeUpgrade","Rest2_HotDogStoveUpgrade","Rest1_CoffeeUpgrade"])");
    EXPECT_TRUE(GCC::InTrialRelease("Rest1_CoffeeUpgrade"));
    EXPECT_TRUE(GCC::InTrialRelease("Rest2_HotDogStoveUpgrade"));
    EXPECT_FALSE(GCC::InTrialRelease("Rest1_CrapeUpgrade"));

    // After a restart the list is empty until the store hands it back.
    GCC::trailDataStore.clear();
    // Shows that the lookup reads the list in memory and does not fall back to the store, so
    // ReadTrialValue() must run before trial keys are recognised after a start.
    EXPECT_FALSE(GCC::InTrialRelease("Rest1_CoffeeUpgrade"));
    GCC::ReadTrialValue();
    EXPECT_EQ(GCC::trailDataStore,
              (std::vector<std::string>{"Rest1_CoffeeUpgrade", "Rest2_HotDogStoveUpgrade", "Rest1_CoffeeUpgrade"}));

    // Both copies must be cleared. If the saved text stayed, the next ReadTrialValue() would bring
    // the ended trials back.
    GCC::ResetTrailUpgradeSettings();
    EXPECT_TRUE(GCC::trailDataStore.empty());
    EXPECT_EQ(store->GetString("TrailVersionKeys", "?"), "");
    EXPECT_FALSE(GCC::InTrialRelease("Rest1_CoffeeUpgrade"));
}

// Reading is all or nothing. In the row whose second element is 3, the valid first key is not
// taken over either. A missing or empty text is the normal state of a player without trials and
// stays quiet, while damaged text is logged.
TEST_F(GameConstentControllerTest, ReadingTrialListKeepsTheListWhenNothingUsableIsStored) {
    const struct {
        const char* stored;  // null: never written
        bool logs;
    } cases[] = {
        {nullptr, false},
        {"", false},
        {"[\"Rest1_CoffeeUpgrade\"", true},   // cut off
        {"{\"a\":1}", true},                  // not a list
        {"[\"Rest1_CoffeeUpgrade\",3]", true},  // not all keys
        {"not json", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "(none)");
        StartOver();
        // Starts from a list that occurs in none of the stored texts, so "kept" can be told from
        // "emptied" and from "partly read".
        GCC::trailDataStore = {"Rest4_WineUpgrade"};
        if (c.stored) store->SetString("TrailVersionKeys", c.stored);
        // Created inside the loop so that its count starts at zero for the row, and before the
        // read so that the message is caught.
        engine::Log::Capture log;
        GCC::ReadTrialValue();
        EXPECT_EQ(GCC::trailDataStore, std::vector<std::string>{"Rest4_WineUpgrade"});
        EXPECT_EQ(log.Count(), c.logs ? 1u : 0u);
    }
}

TEST_F(GameConstentControllerTest, AStoredEmptyListReplacesTheListInMemory) {
    GCC::trailDataStore = {"Rest4_WineUpgrade"};
    // A valid list that happens to have no elements. Unlike an empty text, it counts as an answer
    // from the store and therefore replaces what is in memory.
    store->SetString("TrailVersionKeys", "[]");
    GCC::ReadTrialValue();
    EXPECT_TRUE(GCC::trailDataStore.empty());
}

// ---------------------------------------------------------------------------
// Scene changes and the shop.

class GameConstentControllerSceneTest : public GameConstentControllerTest {
protected:
    // The base fixture is set up first and torn down last, so the engine lives entirely within the
    // time the base state is ready.
    void SetUp() override {
        GameConstentControllerTest::SetUp();
        world = std::make_unique<engine::Engine>();
        // The builders do nothing, because the tests look just at which scenes are loaded. It also
        // means no scene code runs that could change the controller's flags.
        world->RegisterScene("MainMenu", [](engine::Scene&) {});
        world->RegisterScene("LoadingScene", [](engine::Scene&) {});
        world->RegisterScene("Game Shop", [](engine::Scene&) {});
        // Loads at once, so a test starts with the menu in place and needs no frame of its own
        // before making requests.
        world->LoadSceneNow("MainMenu");
    }
    // The engine goes before the base state does. Leaving it alive would also break the last test,
    // which requires that no engine is current.
    void TearDown() override {
        world.reset();
        GameConstentControllerTest::TearDown();
    }
    // Advances the engine by n steps of a sixtieth of a second. Requests made through the
    // controller are checked after such steps, not straight after the call.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world->Step(1.0f / 60.0f);
    }
    // A pointer, so that the engine can be created in SetUp and destroyed at a chosen moment in
    // TearDown, ahead of the base fixture's cleanup.
    std::unique_ptr<engine::Engine> world;
};

TEST_F(GameConstentControllerSceneTest, ShopOpensOnceAndKeepsTheFirstPage) {
    // Both calls come before any frame, so the shop scene isn't loaded yet when the second
    // arrives. The isShopOpened flag is what has to turn it away, and the first call's `true` must
    // survive in ShowBoostDialogue.
    GCC::LoadShop(true);
    GCC::LoadShop(false);
    EXPECT_TRUE(GCC::isShopOpened);
    EXPECT_TRUE(GCC::ShowBoostDialogue);
    Frames(1);
    EXPECT_TRUE(world->IsSceneLoaded("Game Shop"));
    EXPECT_TRUE(world->IsSceneLoaded("MainMenu"));  // on top, not instead
    size_t shops = 0;
    // The comparison adds 0 or 1 per scene. A count is needed because IsSceneLoaded() would be
    // just as true with two shops stacked on each other.
    for (const auto& scene : world->LoadedScenes()) shops += scene->Name() == "Game Shop";
    EXPECT_EQ(shops, 1u);

    // Once the shop has closed it can open again, on the page asked for.
    GCC::isShopOpened = false;
    // The flag above is cleared by hand because the shop scene here is empty. The frame after this
    // lets the unload take effect before the shop is asked for again.
    world->UnloadScene("Game Shop");
    Frames(1);
    GCC::LoadShop(false);
    // The page choice is set during the call itself; the scene follows with the next frame.
    EXPECT_FALSE(GCC::ShowBoostDialogue);
    Frames(1);
    EXPECT_TRUE(world->IsSceneLoaded("Game Shop"));
}

TEST_F(GameConstentControllerSceneTest, LoadSceneGoesThroughTheLoadingScene) {
    engine::SceneObject* spinner = world->CreateObject("Spinner");
    engine::Tweens::Scale(spinner, 2.0f, 5.0f);
    // ASSERT, because the later count of 0 would prove nothing if no tween had been running to
    // begin with.
    ASSERT_EQ(engine::Tweens::ActiveCount(), 1u);

    // The target is not registered with this engine, and the test still passes: the call records
    // the name in sceneToLoad and asks the engine for "LoadingScene" alone.
    GCC::LoadScene("BurgerShopRes", true);
    EXPECT_EQ(GCC::sceneToLoad, "BurgerShopRes");
    EXPECT_TRUE(GCC::isContentBundleScene);
    // Checked before any frame has run, so the tweens must be stopped by the call and not by the
    // old scene being unloaded later.
    EXPECT_EQ(engine::Tweens::ActiveCount(), 0u);
    // 30 steps are half a second of game time. By then the loading scene has replaced the menu,
    // whereas the shop is put on top of it.
    Frames(30);
    EXPECT_TRUE(world->IsSceneLoaded("LoadingScene"));
    EXPECT_FALSE(world->IsSceneLoaded("MainMenu"));

    // A second request overwrites both the target and the bundle flag, so the `true` from the
    // first call does not stick to a scene that was requested with `false`.
    GCC::LoadScene("Hometown_Map", false);
    EXPECT_EQ(GCC::sceneToLoad, "Hometown_Map");
    EXPECT_FALSE(GCC::isContentBundleScene);
}

// Until the game has a shop scene, asking for the shop says no (the button
// shows its own "coming soon") without an error about an unknown scene.
TEST_F(GameConstentControllerTest, AShopTheGameDoesNotHaveIsNotTriedNorLeftMarkedOpen) {
    // Uses the plain fixture and an engine of its own, as the scene fixture would already have
    // registered the shop.
    engine::Engine world;  // knows no scenes
    engine::Log::Capture log;
    EXPECT_FALSE(GCC::LoadShop(true));
    // A flag left set would make later requests look like repeats of an open shop and be turned
    // away, so the retry at the end depends on this.
    EXPECT_FALSE(GCC::isShopOpened);
    // The missing message shows that the controller finds out whether the scene exists before
    // requesting it, and doesn't learn it from a failed load.
    EXPECT_FALSE(log.Contains("is not known"));
    world.RegisterScene("Game Shop", [](engine::Scene&) {});
    EXPECT_TRUE(GCC::LoadShop(true)) << "the same call opens a shop the game has";
}

TEST(GameConstentControllerScenes, WithoutAnEngineRequestsAreRecordedAndLogged) {
    GCC::ResetForTests();
    // Stops the test if an engine from an earlier test is still current, since the calls below
    // would then reach it and take the normal path.
    ASSERT_FALSE(engine::Engine::HasCurrent());
    engine::Log::Capture log;
    GCC::LoadShop(true);
    // The two requests differ here: the shop must not be marked open when nothing can open it,
    // while LoadScene still records its target.
    EXPECT_FALSE(GCC::isShopOpened);
    GCC::LoadScene("Italy_Map", false);
    EXPECT_EQ(GCC::sceneToLoad, "Italy_Map");
    // Two requests without an engine leave two log entries in total; neither call crashes or fails
    // silently.
    EXPECT_EQ(log.Count(), 2u);
    // "Italy_Map" would otherwise stay in sceneToLoad for the tests that follow.
    GCC::ResetForTests();
}

}  // namespace
