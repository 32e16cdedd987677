/*
 * Drives the static accessors of GameBusinessModel against a progress store and then reads the
 * store directly, so both the value and the key it is kept under are pinned. Keys for levels,
 * table keys and chests are put together at the moment of the call from the map and table in
 * GameConstentController, so tests set that state first and the fixture puts it back afterwards.
 * Coins and gems take signed changes while the other setters replace. The last test needs a
 * running engine, because it covers the component that links the store's load hook to the trial
 * list.
 */
#include "economy/GameBusinessModel.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "EconomyFixture.h"
#include "economy/GameConstentController.h"
#include "engine/core/Engine.h"
#include "engine/platform/Log.h"
#include "model/SubLevels.h"
#include "persistence/GameProgressSavor.h"

namespace {

using GCC = GameConstentController;
using GBM = GameBusinessModel;
// Adds nothing to the shared fixture; it gives these tests a suite name of their own, with a new
// store and default play state for each.
class GameBusinessModelTest : public economytest::EconomyTest {};

// ---------------------------------------------------------------------------
// Typed accessors.

TEST_F(GameBusinessModelTest, TypedAccessorsRoundTripThroughTheStore) {
    // Nothing is stored under the key yet, so each read hands back the default of its caller.
    EXPECT_EQ(GBM::Get_Int_PreferenceValue("Answer", 7), 7);
    EXPECT_FLOAT_EQ(GBM::Get_Float_PreferenceValue("Answer", 1.5f), 1.5f);
    EXPECT_EQ(GBM::Get_String_PreferenceValue("Answer", "none"), "none");

    // One key for all three kinds on purpose: if they shared an entry, the last write would
    // replace the other two.
    GBM::Set_Int_PreferenceValue("Answer", 42);
    GBM::Set_Float_PreferenceValue("Answer", 2.25f);
    GBM::Set_String_PreferenceValue("Answer", "forty-two");

    // The three kinds under one key are independent entries.
    EXPECT_EQ(GBM::Get_Int_PreferenceValue("Answer", 7), 42);
    EXPECT_FLOAT_EQ(GBM::Get_Float_PreferenceValue("Answer", 1.5f), 2.25f);
    EXPECT_EQ(GBM::Get_String_PreferenceValue("Answer", "none"), "forty-two");
    // and they are the store's own entries
    EXPECT_EQ(store->GetInt("Answer", 0), 42);
    EXPECT_FLOAT_EQ(store->GetFloat("Answer", 0.0f), 2.25f);
    EXPECT_EQ(store->GetString("Answer", ""), "forty-two");

    // The typed setter replaces and does not limit the range: the entry goes from 42 to -3, not to
    // 39 and not to 0. Limits belong to the properties built on top of it.
    GBM::Set_Int_PreferenceValue("Answer", -3);
    EXPECT_EQ(GBM::Get_Int_PreferenceValue("Answer", 7), -3);
}

// A plain TEST, because the fixture would create the store whose absence is being tested.
TEST(GameBusinessModelWithoutStore, GetsReturnDefaultsAndSetsLogAndKeepNothing) {
    // Depends on every earlier fixture test having destroyed its store; with one left over, the
    // expectations below would mean nothing.
    ASSERT_EQ(GameProgressSavor::instance, nullptr);
    engine::Log::Capture log;
    EXPECT_EQ(GBM::Get_Int_PreferenceValue("TotalCoins", 130), 130);
    EXPECT_FLOAT_EQ(GBM::Get_Float_PreferenceValue("Rest1_ToastCookingTime", 4.0f), 4.0f);
    EXPECT_EQ(GBM::Get_String_PreferenceValue("unlockMap", "Hometown_Map"), "Hometown_Map");
    // Reading without a store is silent, as the default is a usable answer. Only a lost write is
    // worth a log line.
    EXPECT_EQ(log.Count(), 0u);

    GBM::Set_Int_PreferenceValue("TotalCoins", 5);
    GBM::Set_Float_PreferenceValue("Rest1_ToastCookingTime", 1.0f);
    GBM::Set_String_PreferenceValue("unlockMap", "Italy_Map");
    // One line for each of the three refused writes, and the next check wants the key to be named
    // in it.
    EXPECT_EQ(log.Count(), 3u);
    EXPECT_TRUE(log.Contains("TotalCoins"));
    // The 5 set above went nowhere, so the coins still read as the starting 130.
    EXPECT_EQ(GBM::SoftCurrencyCoins(), 130);
}

// ---------------------------------------------------------------------------
// Progress properties.

TEST_F(GameBusinessModelTest, NewPlayerStartsWithTheGivenAmounts) {
    // No setter has run, so these amounts come from the defaults in the getters and not from
    // stored entries.
    EXPECT_EQ(GBM::SoftCurrencyCoins(), 130);
    EXPECT_EQ(GBM::HardCurrencyGems(), 10);
    EXPECT_EQ(GBM::Lives(), 5);
    EXPECT_EQ(GBM::IntroLevelMap1(), 1);
    EXPECT_EQ(GBM::EventLevelNo(), 1);
    EXPECT_EQ(GBM::DiscardModeValue(), 2);
    EXPECT_EQ(GBM::CupcakeShopStorNo(), 5);
    EXPECT_EQ(GBM::LastUnlockMap(), "Hometown_Map");
    EXPECT_FALSE(GBM::InfiniteEnergyActivated());
    EXPECT_FALSE(GBM::DataLoadedToServerOnce());
    EXPECT_FALSE(GBM::RemoveAds());
    // Level 1 and no keys on every map and table.
    for (const char* map : {"Hometown_Map", "Italy_Map"}) {
        // The current map is global state that the getters look up on each call, so changing it
        // here is enough to move them to another set of entries.
        GCC::liveMapName = map;
        EXPECT_EQ(GBM::TotalLevelNumber(), 1) << map;
        EXPECT_EQ(GBM::TotalKeys(), 0) << map;
        for (int table = 1; table <= 4; ++table) {
            // Table and map together select the entry, which gives eight combinations in the two
            // loops, and each must start out untouched.
            GCC::liveRestaurantName = table;
            EXPECT_EQ(GBM::LevelNumberTable(), 1) << map << table;
            EXPECT_EQ(GBM::TableKey(), 0) << map << table;
            EXPECT_FALSE(GBM::IsChestBoxOfCurrentTableClaimed()) << map << table;
        }
    }
}

// Coins and gems take a change, never a total.
TEST_F(GameBusinessModelTest, CoinAndGemSettersAddTheSignedChange) {
    const struct {
        const char* name;
        // Getter and setter are overloads of one name. The lambdas each settle on one of them and,
        // as they capture nothing, convert to plain function pointers.
        int (*get)();
        void (*change)(int);
        const char* key;
        // Applied in order to the new player's amount: coins go 130 + 25 - 5 + 0 = 150, gems go 10
        // - 4 - 6 = 0.
        std::vector<int> changes;
        int expected;
    } cases[] = {
        {"spend 40 coins", [] { return GBM::SoftCurrencyCoins(); }, [](int v) { GBM::SoftCurrencyCoins(v); },
         "TotalCoins", {-40}, 90},
        {"earn and spend coins", [] { return GBM::SoftCurrencyCoins(); }, [](int v) { GBM::SoftCurrencyCoins(v); },
         "TotalCoins", {25, -5, 0}, 150},
        // the spending screens check the balance; the setter stops at 0
        {"overspend coins", [] { return GBM::SoftCurrencyCoins(); }, [](int v) { GBM::SoftCurrencyCoins(v); },
         "TotalCoins", {-140}, 0},
        {"grant 5 gems", [] { return GBM::HardCurrencyGems(); }, [](int v) { GBM::HardCurrencyGems(v); },
         "TotalGems", {5}, 15},
        {"spend gems", [] { return GBM::HardCurrencyGems(); }, [](int v) { GBM::HardCurrencyGems(v); },
         "TotalGems", {-4, -6}, 0},
        {"coins stop at the top of the range", [] { return GBM::SoftCurrencyCoins(); },
         [](int v) { GBM::SoftCurrencyCoins(v); }, "TotalCoins", {std::numeric_limits<int>::max()},
         std::numeric_limits<int>::max()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row counts from 130 coins or 10 gems, so what the previous row earned or spent has
        // to be gone.
        StartOver();
        // Both ends are held: 130 - 140 stops at 0 instead of -10, and 130 plus the largest int
        // stays at the largest int instead of overflowing.
        for (int change : c.changes) c.change(change);
        EXPECT_EQ(c.get(), c.expected);
        // Reads past the getter, to show that the limited total is what was saved and not merely
        // what is displayed.
        EXPECT_EQ(store->GetInt(c.key, 0), c.expected);
    }
}

// Every other int property stores the value given under its own key, built
// from the play state of the moment.
TEST_F(GameBusinessModelTest, IntPropertiesStoreUnderTheirKeys) {
    const struct {
        // Written out in full to pin how keys are put together: prefix, then the table number
        // where there is one, then the map. Saved games depend on this exact spelling.
        const char* key;
        int (*get)();
        void (*set)(int);
    } cases[] = {
        {"TotalLevelNumberItaly_Map", [] { return GBM::TotalLevelNumber(); }, [](int v) { GBM::TotalLevelNumber(v); }},
        {"TotalLevelNumber2Italy_Map", [] { return GBM::LevelNumberTable(); }, [](int v) { GBM::LevelNumberTable(v); }},
        {"TotalLevelNumberEventMap", [] { return GBM::EventLevelNo(); }, [](int v) { GBM::EventLevelNo(v); }},
        {"TotalKeysItaly_Map", [] { return GBM::TotalKeys(); }, [](int v) { GBM::TotalKeys(v); }},
        {"TableTotalKeys2Italy_Map", [] { return GBM::TableKey(); }, [](int v) { GBM::TableKey(v); }},
        {"currentEnergy", [] { return GBM::Lives(); }, [](int v) { GBM::Lives(v); }},
        {"DiscardMode", [] { return GBM::DiscardModeValue(); }, [](int v) { GBM::DiscardModeValue(v); }},
        {"CupcakeShopStorNo", [] { return GBM::CupcakeShopStorNo(); }, [](int v) { GBM::CupcakeShopStorNo(v); }},
    };
    // Must be set before the rows run, because the keys ending in Italy_Map, and those with a 2 in
    // them, come from these two values. The event level ignores both and stays under EventMap.
    GCC::liveMapName = "Italy_Map";
    GCC::liveRestaurantName = 2;
    // Rises by one a row, from 21 to 28, so no row writes the value of another and each is far
    // from the defaults.
    int value = 20;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        c.set(++value);
        // The default of -1 shows an entry that was never written, for example because the setter
        // built a different key.
        EXPECT_EQ(store->GetInt(c.key, -1), value);
        c.set(value);  // a set replaces, it does not add
        EXPECT_EQ(c.get(), value);
        // Changes the entry behind the setter's back. The getter has to follow, so it may not keep
        // a copy of its own: the first row reads 21, then 31.
        store->SetInt(c.key, value + 10);
        EXPECT_EQ(c.get(), value + 10);
    }
}

TEST_F(GameBusinessModelTest, FlagPropertiesStoreOneOrZeroAndReadOnlyOneAsSet) {
    const struct {
        const char* key;
        bool (*get)();
        void (*set)(bool);
    } cases[] = {
        {"UnlimitedEnergyTimeActive", [] { return GBM::InfiniteEnergyActivated(); },
         [](bool v) { GBM::InfiniteEnergyActivated(v); }},
        {"DataLoadedToServerOnce", [] { return GBM::DataLoadedToServerOnce(); },
         [](bool v) { GBM::DataLoadedToServerOnce(v); }},
        {"RemoveAds", [] { return GBM::RemoveAds(); }, [](bool v) { GBM::RemoveAds(v); }},
        {"IsKeyBoxOpened3Hometown_Map", [] { return GBM::IsChestBoxOfCurrentTableClaimed(); },
         [](bool v) { GBM::IsChestBoxOfCurrentTableClaimed(v); }},
    };
    // Goes into the chest key together with the map, which the fixture left at Hometown_Map; the
    // other three flags do not depend on it.
    GCC::liveRestaurantName = 3;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        c.set(true);
        EXPECT_EQ(store->GetInt(c.key, -1), 1);
        EXPECT_TRUE(c.get());
        c.set(false);
        // Clearing a flag writes a 0 and does not remove the entry, or the default of -1 would
        // come back here.
        EXPECT_EQ(store->GetInt(c.key, -1), 0);
        EXPECT_FALSE(c.get());
        // Exactly 1 counts as set. A getter that tested for any value but 0 would take this 2 for
        // true.
        store->SetInt(c.key, 2);
        EXPECT_FALSE(c.get());
    }
}

TEST_F(GameBusinessModelTest, LastUnlockMapIsItsOwnStringEntry) {
    // Two entries with similar names hold a map name, LastUnlockMapName and unlockMap. Writing one
    // must leave the other as it was, which is checked below through a default that comes back
    // unchanged.
    GBM::LastUnlockMap("Italy_Map");
    EXPECT_EQ(store->GetString("LastUnlockMapName", ""), "Italy_Map");
    EXPECT_EQ(GBM::LastUnlockMap(), "Italy_Map");
    // not the naming pass's furthest map
    EXPECT_EQ(store->GetString("unlockMap", "untouched"), "untouched");
}

TEST_F(GameBusinessModelTest, SwitchingTableReadsThatTablesEntries) {
    // Different numbers in all four entries, so mixing up tables, or levels with keys, cannot give
    // a right answer by accident.
    store->SetInt("TotalLevelNumber1Hometown_Map", 9);
    store->SetInt("TableTotalKeys1Hometown_Map", 6);
    store->SetInt("TotalLevelNumber2Hometown_Map", 4);
    store->SetInt("TableTotalKeys2Hometown_Map", 2);

    GCC::liveRestaurantName = 1;
    EXPECT_EQ(GBM::LevelNumberTable(), 9);
    EXPECT_EQ(GBM::TableKey(), 6);
    // Nothing is reloaded or saved between the tables; the next read alone moves from 9 and 6 to 4
    // and 2.
    GCC::liveRestaurantName = 2;
    EXPECT_EQ(GBM::LevelNumberTable(), 4);
    EXPECT_EQ(GBM::TableKey(), 2);
}

TEST_F(GameBusinessModelTest, MapLevelFollowsTheCurrentMapButIntroLevelStaysOnTheFirst) {
    // Levels 17 and 3 tell the two maps apart: the map level changes with the current map, the
    // intro level must keep reading 17.
    store->SetInt("TotalLevelNumberHometown_Map", 17);
    store->SetInt("TotalLevelNumberItaly_Map", 3);
    GCC::liveMapName = "Hometown_Map";
    EXPECT_EQ(GBM::TotalLevelNumber(), 17);
    GCC::liveMapName = "Italy_Map";
    EXPECT_EQ(GBM::TotalLevelNumber(), 3);
    EXPECT_EQ(GBM::IntroLevelMap1(), 17);
    // Even with the event line as the current map, the intro level reads the first map's entry.
    GCC::liveMapName = "EventMap";
    EXPECT_EQ(GBM::IntroLevelMap1(), 17);
}

// A damaged or edited save: lives, coins and gems out of range read as the
// nearest end (one log line per key), and the next change starts from there.
TEST_F(GameBusinessModelTest, ValuesOutOfRangeInASaveReadAsTheNearestEnd) {
    const struct {
        const char* name;
        const char* key;
        int stored;
        int (*get)();
        // Takes no argument, since each row brings its own change: one life spent, or a fixed
        // amount of coins or gems.
        void (*change)();
        int expected;
        // Counted from the limited value and not from the stored one: -1000 coins read as 0, so
        // earning 30 gives 30 and not -970.
        int afterChange;
    } cases[] = {
        {"negative lives", "currentEnergy", -5, [] { return GBM::Lives(); }, [] { GBM::ReduceEnergy(); }, 0, 0},
        {"lives at the top of int", "currentEnergy", 2147483647, [] { return GBM::Lives(); },
         [] { GBM::ReduceEnergy(); }, GBM::kMaxLivesStored, GBM::kMaxLivesStored - 1},
        {"negative coins", "TotalCoins", -1000, [] { return GBM::SoftCurrencyCoins(); },
         [] { GBM::SoftCurrencyCoins(30); }, 0, 30},
        {"coins at the bottom of int", "TotalCoins", std::numeric_limits<int>::min(),
         [] { return GBM::SoftCurrencyCoins(); }, [] { GBM::SoftCurrencyCoins(-1); }, 0, 0},
        {"negative gems", "TotalGems", -7, [] { return GBM::HardCurrencyGems(); }, [] { GBM::HardCurrencyGems(5); },
         0, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StartOver();
        // Lives and coins each come up in two rows, and the log speaks once per key. Without this
        // reset the second row of a key would find its line already used up.
        GBM::ResetRangeLogForTests();
        store->SetInt(c.key, c.stored);
        // Opened after the damaged value is in place, so that just the lines written by the reads
        // are counted.
        engine::Log::Capture log;
        EXPECT_EQ(c.get(), c.expected);
        // The same read again on purpose; the count below would be 2 if the limit were logged each
        // time.
        EXPECT_EQ(c.get(), c.expected);
        EXPECT_EQ(log.Count(), 1u) << "one line for the key, not one per read";
        EXPECT_EQ(store->GetInt(c.key, 0), c.stored) << "reading alone changes nothing";
        // The entry is put right by the first change, not by reading: until here the damaged
        // number is still in the save.
        c.change();
        EXPECT_EQ(store->GetInt(c.key, 0), c.afterChange);
    }
}

// Covers the ordinary step, the step to the last life, the floor and the unlimited case, where 3
// lives stay 3. The flag is tested with lives left, since at 0 the floor would hide whether it
// works.
TEST_F(GameBusinessModelTest, ReduceEnergyTakesOneLifeUnlessEnergyIsUnlimited) {
    const struct {
        int lives;
        bool unlimited;
        int expected;
    } cases[] = {
        {5, false, 4},
        {1, false, 0},
        {0, false, 0},  // never below none
        {3, true, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.lives << (c.unlimited ? " unlimited" : ""));
        StartOver();
        GBM::Lives(c.lives);
        // Stored for false as well, so every row states both inputs of ReduceEnergy and leans on
        // no default.
        GBM::InfiniteEnergyActivated(c.unlimited);
        GBM::ReduceEnergy();
        EXPECT_EQ(GBM::Lives(), c.expected);
    }
}

// ---------------------------------------------------------------------------
// Level completion.

SubLevels MakeSubLevel(const std::string& assetName, int tableNo) {
    // Fills in the two fields that go into the completion key; the remaining ones keep their
    // defaults, as these tests make no use of them.
    SubLevels sub;
    sub.assetName = assetName;
    sub.tableNo = tableNo;
    return sub;
}

TEST_F(GameBusinessModelTest, CompletionIsStoredPerAssetNameTableAndMap) {
    // The key is asset name, table number and map without separators: Rest1_Level3_2, 1 and
    // Hometown_Map. The 21 in the stored key is therefore the end of the name followed by the
    // table, not a number.
    const SubLevels crepe = MakeSubLevel("Rest1_Level3_2", 1);
    EXPECT_FALSE(GBM::GetLevelCompleteState(crepe));
    GBM::SetLevelCompleteState(crepe);
    EXPECT_EQ(store->GetInt("Rest1_Level3_21Hometown_Map", 0), 1);
    EXPECT_TRUE(GBM::GetLevelCompleteState(crepe));
    // The pointer overload has to find the same flag as the reference one.
    EXPECT_TRUE(GBM::GetLevelCompleteState(&crepe));

    // Same asset name and table: one flag.
    EXPECT_TRUE(GBM::GetLevelCompleteState(MakeSubLevel("Rest1_Level3_2", 1)));
    // Another table or another map: not completed.
    EXPECT_FALSE(GBM::GetLevelCompleteState(MakeSubLevel("Rest1_Level3_2", 2)));
    // The map is not part of the sub-level but is read from the play state at the time of the
    // call, so the same object stops being completed once the map changes.
    GCC::liveMapName = "Italy_Map";
    EXPECT_FALSE(GBM::GetLevelCompleteState(crepe));
    // The event line keeps its own flags.
    EXPECT_FALSE(GBM::GetEventLevelCompleteState(crepe));
}

TEST_F(GameBusinessModelTest, EventCompletionIsStoredUnderTheEventMap) {
    // Table 5 joins the name as before, which makes Event_Level2_15 followed by EventMap.
    const SubLevels cake = MakeSubLevel("Event_Level2_1", 5);
    // Set to an ordinary map to show that the event functions do not look at it: the flag still
    // lands under EventMap, and the ordinary read on this map finds nothing.
    GCC::liveMapName = "Hometown_Map";
    GBM::SetLevelCompleteStateOfEvent(&cake);
    EXPECT_EQ(store->GetInt("Event_Level2_15EventMap", 0), 1);
    EXPECT_TRUE(GBM::GetEventLevelCompleteState(cake));
    EXPECT_FALSE(GBM::GetLevelCompleteState(cake));
}

TEST_F(GameBusinessModelTest, MissingSubLevelReadsAsNotCompletedAndStoresNothing) {
    engine::Log::Capture log;
    // A typed null pointer selects the pointer overloads, the ones that can be handed a missing
    // sub-level.
    const SubLevels* none = nullptr;
    EXPECT_FALSE(GBM::GetLevelCompleteState(none));
    EXPECT_FALSE(GBM::GetEventLevelCompleteState(none));
    GBM::SetLevelCompleteState(none);
    GBM::SetLevelCompleteStateOfEvent(none);
    // One line for each call, the two reads included. Here a read is logged too, unlike a read
    // without a store, which quietly returns its default.
    EXPECT_EQ(log.Count(), 4u);
    // An empty asset name would make "0Hometown_Map"-style keys; none was written.
    EXPECT_EQ(store->GetInt("0Hometown_Map", -1), -1);
    EXPECT_EQ(store->GetInt("0EventMap", -1), -1);
}

// ---------------------------------------------------------------------------
// Table economies: every value with its stored key and default.

struct IntValueCase {
    // The key as saved on devices. It does not always follow the pattern, as Rest3_Pastries shows,
    // and has to be copied exactly.
    const char* key;
    // What the getter returns for a new player, before any upgrade has stored a value.
    int byDefault;
    int (*get)();
    void (*set)(int);
};
// The same shape for times. It is a separate type because times are kept as float entries and
// prices as int entries, which do not see each other even under one key.
struct FloatValueCase {
    const char* key;
    float byDefault;
    float (*get)();
    void (*set)(float);
};

// Key and accessor names often disagree: Rest1_EggPrice lies behind the blueberries accessor and
// Rest1_BerriesPrice behind the strawberry one. The pairing in the row is what counts. Changing a
// key here and in the model would cut players off from the upgrades they have stored.
const IntValueCase kPrices[] = {
    {"Rest1_CrapePrice", 3, [] { return GameBusinessModel::Rest1_Economy::PRICE_OF_REST1_CRAPE(); }, [](int v) { GameBusinessModel::Rest1_Economy::PRICE_OF_REST1_CRAPE(v); }},
    {"Rest1_ChocolatePrice", 3, [] { return GameBusinessModel::Rest1_Economy::PRICE_OF_REST1_CHOCOLATE(); }, [](int v) { GameBusinessModel::Rest1_Economy::PRICE_OF_REST1_CHOCOLATE(v); }},
    {"Rest1_BerriesPrice", 3, [] { return GameBusinessModel::Rest1_Economy::PRICE_OF_REST1_STRAWBERRY(); }, [](int v) { GameBusinessModel::Rest1_Economy::PRICE_OF_REST1_STRAWBERRY(v); }},
    {"Rest1_EggPrice", 3, [] { return GameBusinessModel::Rest1_Economy::PRICE_OF_REST1_BLUEBERRIES(); }, [](int v) { GameBusinessModel::Rest1_Economy::PRICE_OF_REST1_BLUEBERRIES(v); }},
    {"Rest1_CheesePrice", 3, [] { return GameBusinessModel::Rest1_Economy::PRICE_OF_TABLE1_CHEESE(); }, [](int v) { GameBusinessModel::Rest1_Economy::PRICE_OF_TABLE1_CHEESE(v); }},
    {"Rest1_DrinkPrice", 3, [] { return GameBusinessModel::Rest1_Economy::PRICE_OF_TABLE1_COFFEE(); }, [](int v) { GameBusinessModel::Rest1_Economy::PRICE_OF_TABLE1_COFFEE(v); }},
    {"Rest2_BurgerPattyPrice", 4, [] { return GameBusinessModel::Rest2_Economy::PRICE_OF_REST2_BURGER_MEAT(); }, [](int v) { GameBusinessModel::Rest2_Economy::PRICE_OF_REST2_BURGER_MEAT(v); }},
    {"Rest2_HotDogSausagePrice", 4, [] { return GameBusinessModel::Rest2_Economy::PRICE_OF_REST2_HOTDOG_SAUSAGE(); }, [](int v) { GameBusinessModel::Rest2_Economy::PRICE_OF_REST2_HOTDOG_SAUSAGE(v); }},
    {"Rest2_JuicePrice", 4, [] { return GameBusinessModel::Rest2_Economy::PRICE_OF_REST2_DRINK(); }, [](int v) { GameBusinessModel::Rest2_Economy::PRICE_OF_REST2_DRINK(v); }},
    {"Rest2_KetchUpPrice", 2, [] { return GameBusinessModel::Rest2_Economy::PRICE_OF_TABLE2_KETCHUP(); }, [](int v) { GameBusinessModel::Rest2_Economy::PRICE_OF_TABLE2_KETCHUP(v); }},
    {"Rest2_CheesePrice", 2, [] { return GameBusinessModel::Rest2_Economy::PRICE_OF_REST2_PANEER(); }, [](int v) { GameBusinessModel::Rest2_Economy::PRICE_OF_REST2_PANEER(v); }},
    {"Rest2_BurgerBunPrice", 3, [] { return GameBusinessModel::Rest2_Economy::PRICE_OF_REST2_BURGER_BUN(); }, [](int v) { GameBusinessModel::Rest2_Economy::PRICE_OF_REST2_BURGER_BUN(v); }},
    {"Rest2_HotDogBunPrice", 3, [] { return GameBusinessModel::Rest2_Economy::PRICE_OF_REST2_HOTDOG_BUN(); }, [](int v) { GameBusinessModel::Rest2_Economy::PRICE_OF_REST2_HOTDOG_BUN(v); }},
    {"Rest2_GreenLeavesPrice", 2, [] { return GameBusinessModel::Rest2_Economy::PRICE_OF_REST2_SHEENY_PARY(); }, [](int v) { GameBusinessModel::Rest2_Economy::PRICE_OF_REST2_SHEENY_PARY(v); }},
    {"Rest2_FriesPrice", 5, [] { return GameBusinessModel::Rest2_Economy::PRICE_OF_REST2_ALOGANOCHIPS(); }, [](int v) { GameBusinessModel::Rest2_Economy::PRICE_OF_REST2_ALOGANOCHIPS(v); }},
    {"Rest3_DonutPrice", 5, [] { return GameBusinessModel::Rest3_Economy::PRICE_OF_REST3_DONUT(); }, [](int v) { GameBusinessModel::Rest3_Economy::PRICE_OF_REST3_DONUT(v); }},
    {"Rest3_Pastries", 5, [] { return GameBusinessModel::Rest3_Economy::PRICE_OF_REST3_PESTRIES(); }, [](int v) { GameBusinessModel::Rest3_Economy::PRICE_OF_REST3_PESTRIES(v); }},
    {"Rest3_JellyPrice", 3, [] { return GameBusinessModel::Rest3_Economy::PRICE_OF_REST3_JELLY(); }, [](int v) { GameBusinessModel::Rest3_Economy::PRICE_OF_REST3_JELLY(v); }},
    {"Rest3_MilkShakePrice", 5, [] { return GameBusinessModel::Rest3_Economy::PRICE_OF_REST3_MAILKSHAKE(); }, [](int v) { GameBusinessModel::Rest3_Economy::PRICE_OF_REST3_MAILKSHAKE(v); }},
    {"Rest3_WaferPrice", 6, [] { return GameBusinessModel::Rest3_Economy::PRICE_OF_REST3_WAFER(); }, [](int v) { GameBusinessModel::Rest3_Economy::PRICE_OF_REST3_WAFER(v); }},
    {"Rest3_PastriesCoconut", 3, [] { return GameBusinessModel::Rest3_Economy::PRICE_OF_REST3_COCONUT(); }, [](int v) { GameBusinessModel::Rest3_Economy::PRICE_OF_REST3_COCONUT(v); }},
    {"Rest3_ChocolatePrice", 4, [] { return GameBusinessModel::Rest3_Economy::PRICE_OF_TABLE3_CHOCOLATE(); }, [](int v) { GameBusinessModel::Rest3_Economy::PRICE_OF_TABLE3_CHOCOLATE(v); }},
    {"Rest3_StrawberryPrice", 4, [] { return GameBusinessModel::Rest3_Economy::PRICE_OF_REST3_STRAWBERRY_CREAM(); }, [](int v) { GameBusinessModel::Rest3_Economy::PRICE_OF_REST3_STRAWBERRY_CREAM(v); }},
    {"Rest3_SprinklesPrice", 3, [] { return GameBusinessModel::Rest3_Economy::PRICE_OF_REST3_SPRINKLES(); }, [](int v) { GameBusinessModel::Rest3_Economy::PRICE_OF_REST3_SPRINKLES(v); }},
    {"Rest3_WhiteCreamPrice", 3, [] { return GameBusinessModel::Rest3_Economy::PRICE_OF_REST3_WHITECREAM(); }, [](int v) { GameBusinessModel::Rest3_Economy::PRICE_OF_REST3_WHITECREAM(v); }},
    {"Rest4_LoobsterPrice", 5, [] { return GameBusinessModel::Rest4_Economy::PRICE_OF_REST4_LOOBSTER(); }, [](int v) { GameBusinessModel::Rest4_Economy::PRICE_OF_REST4_LOOBSTER(v); }},
    {"Rest4_FishPrice", 4, [] { return GameBusinessModel::Rest4_Economy::PRICE_OF_REST4_FISH(); }, [](int v) { GameBusinessModel::Rest4_Economy::PRICE_OF_REST4_FISH(v); }},
    {"Rest4_VinagerPrice", 3, [] { return GameBusinessModel::Rest4_Economy::PRICE_OF_REST4_VINAGER(); }, [](int v) { GameBusinessModel::Rest4_Economy::PRICE_OF_REST4_VINAGER(v); }},
    {"Rest4_LemonPrice", 2, [] { return GameBusinessModel::Rest4_Economy::PRICE_OF_REST4_LEMON(); }, [](int v) { GameBusinessModel::Rest4_Economy::PRICE_OF_REST4_LEMON(v); }},
    {"Rest4_AsparagusPrice", 2, [] { return GameBusinessModel::Rest4_Economy::PRICE_OF_REST4_ASPARAGUS(); }, [](int v) { GameBusinessModel::Rest4_Economy::PRICE_OF_REST4_ASPARAGUS(v); }},
    {"Rest4_MiniesPrice", 2, [] { return GameBusinessModel::Rest4_Economy::PRICE_OF_REST4_MINIES(); }, [](int v) { GameBusinessModel::Rest4_Economy::PRICE_OF_REST4_MINIES(v); }},
    {"Rest4_WinePrice", 3, [] { return GameBusinessModel::Rest4_Economy::PRICE_OF_REST4_WINE(); }, [](int v) { GameBusinessModel::Rest4_Economy::PRICE_OF_REST4_WINE(v); }},
    {"Rest4_Fruit_Mix_Price", 4, [] { return GameBusinessModel::Rest4_Economy::PRICE_OF_TABLE4_FRUIT_MIX(); }, [](int v) { GameBusinessModel::Rest4_Economy::PRICE_OF_TABLE4_FRUIT_MIX(v); }},
    {"ChristmasTable_CakePrice", 5, [] { return GameBusinessModel::ChristmasTable_Economy::PRICE_OF_CHRISTMAS_TABLE_CAKE(); }, [](int v) { GameBusinessModel::ChristmasTable_Economy::PRICE_OF_CHRISTMAS_TABLE_CAKE(v); }},
    {"ChristmasTable_CakeBlueCreamPrice", 4, [] { return GameBusinessModel::ChristmasTable_Economy::PRICE_OF_CHRISTMAS_TABLE_CAKE_BLUE_CREAM(); }, [](int v) { GameBusinessModel::ChristmasTable_Economy::PRICE_OF_CHRISTMAS_TABLE_CAKE_BLUE_CREAM(v); }},
    {"ChristmasTable_CakeChocolatePrice", 2, [] { return GameBusinessModel::ChristmasTable_Economy::PRICE_OF_CHRISTMAS_TABLE_CAKE_CHOCOLATE(); }, [](int v) { GameBusinessModel::ChristmasTable_Economy::PRICE_OF_CHRISTMAS_TABLE_CAKE_CHOCOLATE(v); }},
    {"ChristmasTable_CakeGiftCandiesPrice", 2, [] { return GameBusinessModel::ChristmasTable_Economy::PRICE_OF_CHRISTMAS_TABLE_CAKE_GIFT_CANDIES(); }, [](int v) { GameBusinessModel::ChristmasTable_Economy::PRICE_OF_CHRISTMAS_TABLE_CAKE_GIFT_CANDIES(v); }},
    {"ChristmasTable_CakeTreeCandiesPrice", 2, [] { return GameBusinessModel::ChristmasTable_Economy::PRICE_OF_CHRISTMAS_TABLE_CAKE_TREE_CANDIES(); }, [](int v) { GameBusinessModel::ChristmasTable_Economy::PRICE_OF_CHRISTMAS_TABLE_CAKE_TREE_CANDIES(v); }},
    {"ChristmasTable_CakeGingerBreadCandiesPrice", 3, [] { return GameBusinessModel::ChristmasTable_Economy::PRICE_OF_CHRISTMAS_TABLE_CAKE_GINGER_BREAD(); }, [](int v) { GameBusinessModel::ChristmasTable_Economy::PRICE_OF_CHRISTMAS_TABLE_CAKE_GINGER_BREAD(v); }},
    {"ChristmasTable_CakeSnowCandiesPrice", 3, [] { return GameBusinessModel::ChristmasTable_Economy::PRICE_OF_CHRISTMAS_TABLE_CAKE_SNOW_CANDIES(); }, [](int v) { GameBusinessModel::ChristmasTable_Economy::PRICE_OF_CHRISTMAS_TABLE_CAKE_SNOW_CANDIES(v); }},
    {"ChristmasTable_JuicePrice", 4, [] { return GameBusinessModel::ChristmasTable_Economy::PRICE_OF_CHRISTMAS_TABLE_JUICE(); }, [](int v) { GameBusinessModel::ChristmasTable_Economy::PRICE_OF_CHRISTMAS_TABLE_JUICE(v); }},
    {"ChristmasTable_FishPrice", 4, [] { return GameBusinessModel::ChristmasTable_Economy::PRICE_OF_CHRISTMAS_TABLE_FISH_PRICE(); }, [](int v) { GameBusinessModel::ChristmasTable_Economy::PRICE_OF_CHRISTMAS_TABLE_FISH_PRICE(v); }},
    {"ChristmasTable_FishOnionPrice", 4, [] { return GameBusinessModel::ChristmasTable_Economy::PRICE_OF_CHRISTMAS_TABLE_FISH_ONION(); }, [](int v) { GameBusinessModel::ChristmasTable_Economy::PRICE_OF_CHRISTMAS_TABLE_FISH_ONION(v); }},
    {"ChristmasTable_FishLemonPrice", 4, [] { return GameBusinessModel::ChristmasTable_Economy::PRICE_OF_CHRISTMAS_TABLE_FISH_LEMON_SAUCE(); }, [](int v) { GameBusinessModel::ChristmasTable_Economy::PRICE_OF_CHRISTMAS_TABLE_FISH_LEMON_SAUCE(v); }},
    {"ChristmasTable_SoupPrice", 4, [] { return GameBusinessModel::ChristmasTable_Economy::PRICE_OF_CHRISTMAS_TABLE_SOUP_PRICE(); }, [](int v) { GameBusinessModel::ChristmasTable_Economy::PRICE_OF_CHRISTMAS_TABLE_SOUP_PRICE(v); }},
    {"ChristmasTable_SoupSaucePrice", 4, [] { return GameBusinessModel::ChristmasTable_Economy::PRICE_OF_CHRISTMAS_TABLE_SOUP_SAUCE(); }, [](int v) { GameBusinessModel::ChristmasTable_Economy::PRICE_OF_CHRISTMAS_TABLE_SOUP_SAUCE(v); }},
    {"ChristmasTable_SoupPotatosPrice", 4, [] { return GameBusinessModel::ChristmasTable_Economy::PRICE_OF_CHRISTMAS_TABLE_SOUP_POTATOS(); }, [](int v) { GameBusinessModel::ChristmasTable_Economy::PRICE_OF_CHRISTMAS_TABLE_SOUP_POTATOS(v); }},
    {"ChristmasTable_SoupGreenLeafPrice", 4, [] { return GameBusinessModel::ChristmasTable_Economy::PRICE_OF_CHRISTMAS_TABLE_SOUP_GREENLEAF(); }, [](int v) { GameBusinessModel::ChristmasTable_Economy::PRICE_OF_CHRISTMAS_TABLE_SOUP_GREENLEAF(v); }},
};
// Two accessors differ by a single letter: COOKING_DURATION_OF_MEAT uses the patty's key and
// COOKING_DURAION_OF_MEAT the sausage's. Rest3_PastryBurningTime stands twice, once for donuts and
// once for pastries, since both read that entry. Keys are sensitive to case, as in
// Rest4_fishCookingTime next to Rest4_FishBurningTime.
const FloatValueCase kTimes[] = {
    {"Rest1_ToastCookingTime", 4.0f, [] { return GameBusinessModel::Rest1_Economy::COOKING_TIME_OF_BREAD(); }, [](float v) { GameBusinessModel::Rest1_Economy::COOKING_TIME_OF_BREAD(v); }},
    {"Rest1_ToastBurningTime", 15.0f, [] { return GameBusinessModel::Rest1_Economy::BURNING_TIME_OF_BREAD(); }, [](float v) { GameBusinessModel::Rest1_Economy::BURNING_TIME_OF_BREAD(v); }},
    {"Rest1_CoffeeMakingTime", 5.0f, [] { return GameBusinessModel::Rest1_Economy::MAKING_TIME_OF_COFFEE(); }, [](float v) { GameBusinessModel::Rest1_Economy::MAKING_TIME_OF_COFFEE(v); }},
    {"Rest2_PattyCookingTime", 7.0f, [] { return GameBusinessModel::Rest2_Economy::COOKING_DURATION_OF_MEAT(); }, [](float v) { GameBusinessModel::Rest2_Economy::COOKING_DURATION_OF_MEAT(v); }},
    {"Rest2_PattyBurningTime", 10.0f, [] { return GameBusinessModel::Rest2_Economy::BURNING_DURATION_OF_MEAT(); }, [](float v) { GameBusinessModel::Rest2_Economy::BURNING_DURATION_OF_MEAT(v); }},
    {"Rest2_SausageCookingTime", 7.0f, [] { return GameBusinessModel::Rest2_Economy::COOKING_DURAION_OF_MEAT(); }, [](float v) { GameBusinessModel::Rest2_Economy::COOKING_DURAION_OF_MEAT(v); }},
    {"Rest2_SausageBurningTime", 10.0f, [] { return GameBusinessModel::Rest2_Economy::BURNING_TIME_OF_SAUSAGE(); }, [](float v) { GameBusinessModel::Rest2_Economy::BURNING_TIME_OF_SAUSAGE(v); }},
    {"Rest2_JuiceMakingTime", 6.0f, [] { return GameBusinessModel::Rest2_Economy::MAKING_TIME_OF_DRINK(); }, [](float v) { GameBusinessModel::Rest2_Economy::MAKING_TIME_OF_DRINK(v); }},
    {"Rest2_FriesMakingTime", 5.0f, [] { return GameBusinessModel::Rest2_Economy::MAKING_TIME_OF_ALOGANO_CHIPS(); }, [](float v) { GameBusinessModel::Rest2_Economy::MAKING_TIME_OF_ALOGANO_CHIPS(v); }},
    {"Rest3_MilkshakeMakingTime", 6.0f, [] { return GameBusinessModel::Rest3_Economy::MAKING_TIME_OF_DRINK(); }, [](float v) { GameBusinessModel::Rest3_Economy::MAKING_TIME_OF_DRINK(v); }},
    {"Rest3_DonutCookingTime", 5.0f, [] { return GameBusinessModel::Rest3_Economy::COOKING_TIME_OF_DONUT(); }, [](float v) { GameBusinessModel::Rest3_Economy::COOKING_TIME_OF_DONUT(v); }},
    {"Rest3_PastryBurningTime", 10.0f, [] { return GameBusinessModel::Rest3_Economy::BURNING_TIME_OF_DONUT(); }, [](float v) { GameBusinessModel::Rest3_Economy::BURNING_TIME_OF_DONUT(v); }},
    {"Rest3_PastryCookingTime", 5.0f, [] { return GameBusinessModel::Rest3_Economy::COOKING_TIME_OF_PESTRIES(); }, [](float v) { GameBusinessModel::Rest3_Economy::COOKING_TIME_OF_PESTRIES(v); }},
    {"Rest3_PastryBurningTime", 10.0f, [] { return GameBusinessModel::Rest3_Economy::BURNING_TIME_OF_PESTRIES(); }, [](float v) { GameBusinessModel::Rest3_Economy::BURNING_TIME_OF_PESTRIES(v); }},
    {"Rest3_WaferMakingTime", 5.0f, [] { return GameBusinessModel::Rest3_Economy::MAKING_TIME_OF_WAFERS(); }, [](float v) { GameBusinessModel::Rest3_Economy::MAKING_TIME_OF_WAFERS(v); }},
    {"Rest4_LoobsterCookingTime", 7.0f, [] { return GameBusinessModel::Rest4_Economy::COOKING_TIME_OF_LOOBSTER(); }, [](float v) { GameBusinessModel::Rest4_Economy::COOKING_TIME_OF_LOOBSTER(v); }},
    {"Rest4_LoosbterBurningTime", 10.0f, [] { return GameBusinessModel::Rest4_Economy::BURNING_TIME_OF_LOOBSTER(); }, [](float v) { GameBusinessModel::Rest4_Economy::BURNING_TIME_OF_LOOBSTER(v); }},
    {"Rest4_fishCookingTime", 7.0f, [] { return GameBusinessModel::Rest4_Economy::COOKING_TIME_OF_FISH(); }, [](float v) { GameBusinessModel::Rest4_Economy::COOKING_TIME_OF_FISH(v); }},
    {"Rest4_FishBurningTime", 10.0f, [] { return GameBusinessModel::Rest4_Economy::BURNING_TIME_OF_FISH(); }, [](float v) { GameBusinessModel::Rest4_Economy::BURNING_TIME_OF_FISH(v); }},
    {"Rest4_wineMakingTime", 7.0f, [] { return GameBusinessModel::Rest4_Economy::MAKING_TIME_OF_WIN(); }, [](float v) { GameBusinessModel::Rest4_Economy::MAKING_TIME_OF_WIN(v); }},
    {"Rest4_MixVegitableMakingTime", 7.0f, [] { return GameBusinessModel::Rest4_Economy::MAKING_TIME_OF_MIXVEGITABLE(); }, [](float v) { GameBusinessModel::Rest4_Economy::MAKING_TIME_OF_MIXVEGITABLE(v); }},
    {"ChristmasTable_FishCookingTime", 7.0f, [] { return GameBusinessModel::ChristmasTable_Economy::COOKING_TIME_OF_FISH(); }, [](float v) { GameBusinessModel::ChristmasTable_Economy::COOKING_TIME_OF_FISH(v); }},
    {"ChristmasTable_FishBurningTime", 10.0f, [] { return GameBusinessModel::ChristmasTable_Economy::BURNING_TIME_OF_FISH(); }, [](float v) { GameBusinessModel::ChristmasTable_Economy::BURNING_TIME_OF_FISH(v); }},
    {"ChristmasTable_SoupCookingTime", 7.0f, [] { return GameBusinessModel::ChristmasTable_Economy::COOKING_TIME_OF_SOUP(); }, [](float v) { GameBusinessModel::ChristmasTable_Economy::COOKING_TIME_OF_SOUP(v); }},
    {"ChristmasTable_JuiceMakingTime", 7.0f, [] { return GameBusinessModel::ChristmasTable_Economy::MAKING_TIME_OF_JUICE(); }, [](float v) { GameBusinessModel::ChristmasTable_Economy::MAKING_TIME_OF_JUICE(v); }},
};

TEST_F(GameBusinessModelTest, EveryEconomyValueReadsItsDefaultUntilStored) {
    // Runs on a new store, so a wrong number here is a wrong default and not a leftover upgrade.
    // The key is printed, because the loop would not otherwise say which row failed.
    for (const auto& c : kPrices) EXPECT_EQ(c.get(), c.byDefault) << c.key;
    for (const auto& c : kTimes) EXPECT_FLOAT_EQ(c.get(), c.byDefault) << c.key;
}

TEST_F(GameBusinessModelTest, EveryEconomyValueReadsAndWritesItsOwnKey) {
    // Starts far above the defaults, which lie between 2 and 6, so a getter falling back to its
    // default cannot match.
    int price = 1000;
    for (const auto& c : kPrices) {
        SCOPED_TRACE(c.key);
        // Each direction is checked against the store alone: first a direct write read by the
        // getter, then a setter's write read directly. The first row stores 1001 and then sets
        // 1002. Testing the setter only through the getter would miss a wrong key used by both.
        store->SetInt(c.key, ++price);
        EXPECT_EQ(c.get(), price);
        c.set(price + 1);
        EXPECT_EQ(store->GetInt(c.key, -1), price + 1);
        // a price is an int entry; the float entry of that key is untouched
        EXPECT_FLOAT_EQ(store->GetFloat(c.key, -1.0f), -1.0f);
    }
    // The first time is 51.5 and the value set after it 51.25. Both are exact as floats, and a
    // setter that rounded to whole seconds would be noticed.
    float time = 50.5f;
    for (const auto& c : kTimes) {
        SCOPED_TRACE(c.key);
        time += 1.0f;
        // Written anew before each read, so the key that stands twice in the table passes the
        // second time without regard to what its first row left.
        store->SetFloat(c.key, time);
        EXPECT_FLOAT_EQ(c.get(), time);
        c.set(time - 0.25f);  // upgrades store whatever float they computed
        EXPECT_FLOAT_EQ(store->GetFloat(c.key, -1.0f), time - 0.25f);
        // The int entry under a time's key must stay missing, the counterpart of the float check
        // for prices.
        EXPECT_EQ(store->GetInt(c.key, -1), -1);
    }
}

TEST_F(GameBusinessModelTest, UpgradedPriceLeavesTheDefaultFieldAndOtherPricesAlone) {
    using R1 = GBM::Rest1_Economy;
    using R3 = GBM::Rest3_Economy;
    // Price setters replace, unlike those for coins, so an upgrade has to read the price and add
    // to it: 3 + 1 = 4.
    R1::PRICE_OF_REST1_CRAPE(R1::PRICE_OF_REST1_CRAPE() + 1);
    EXPECT_EQ(R1::PRICE_OF_REST1_CRAPE(), 4);
    // The field holds the default and is shared by the whole process. An upgrade that changed it
    // would carry over to a new player.
    EXPECT_EQ(R1::crapePrice, 3);

    // Jelly and milkshake have separate keys.
    R3::PRICE_OF_REST3_JELLY(R3::PRICE_OF_REST3_JELLY() + 2);
    // 3 + 2 happens to equal the milkshake's default of 5, so these two checks alone could not
    // tell separate keys from a shared one. Setting the milkshake to 8 below, with jelly still at
    // 5, settles it.
    EXPECT_EQ(R3::PRICE_OF_REST3_JELLY(), 5);
    EXPECT_EQ(R3::PRICE_OF_REST3_MAILKSHAKE(), 5);
    R3::PRICE_OF_REST3_MAILKSHAKE(8);
    EXPECT_EQ(R3::PRICE_OF_REST3_JELLY(), 5);
}

TEST_F(GameBusinessModelTest, DonutAndPastryBurningTimesShareOneEntry) {
    using R3 = GBM::Rest3_Economy;
    // Written through one name and read through the other, then the reverse. The last write wins
    // for both, so changing the burning time of donuts changes that of pastries as well.
    R3::BURNING_TIME_OF_DONUT(12.5f);
    EXPECT_FLOAT_EQ(R3::BURNING_TIME_OF_PESTRIES(), 12.5f);
    R3::BURNING_TIME_OF_PESTRIES(8.0f);
    EXPECT_FLOAT_EQ(R3::BURNING_TIME_OF_DONUT(), 8.0f);
    // while their cooking times stay apart
    R3::COOKING_TIME_OF_DONUT(3.0f);
    // Still the default of 5 after the donut's was set to 3, which means that sharing is limited
    // to the burning time.
    EXPECT_FLOAT_EQ(R3::COOKING_TIME_OF_PESTRIES(), 5.0f);
}

// ---------------------------------------------------------------------------
// The component.

TEST_F(GameBusinessModelTest, FirstComponentIsTheInstanceAndHandsTheTrialListHookToTheStore) {
    engine::Engine world;
    // The scene builds nothing, so the objects created below are the only ones that can claim the
    // instance.
    world.RegisterScene("LoadingScene", [](engine::Scene&) {});
    world.LoadSceneNow("LoadingScene");
    // The instance is static, so one left behind by an earlier test would make the first component
    // here look like the second.
    ASSERT_EQ(GBM::instance, nullptr);
    engine::SceneObject* first = world.CreateObject("Economy");
    auto* model = first->AddComponent<GameBusinessModel>();
    // Gives the new component a frame to set itself up before the results are looked at.
    world.Step(1.0f / 60.0f);
    EXPECT_EQ(GBM::instance, model);
    // Moved below the persistent root, which keeps the object alive when another scene is loaded.
    EXPECT_EQ(first->Parent(), &world.PersistentRoot());
    // The hook must be filled before it is called further down; calling an empty std::function
    // throws.
    ASSERT_TRUE(static_cast<bool>(GameProgressSavor::onLoaded));

    // A second copy (the scene loaded again) removes itself.
    engine::SceneObject* second = world.CreateObject("Economy");
    // The object is about to be destroyed, so a raw pointer could not be asked about it
    // afterwards. The Ref turns empty instead.
    engine::Ref<engine::SceneObject> secondRef(second);
    second->AddComponent<GameBusinessModel>();
    world.Step(1.0f / 60.0f);
    // The newcomer has to give way without touching the static pointer, neither taking it over nor
    // clearing it on its way out.
    EXPECT_EQ(GBM::instance, model);
    EXPECT_TRUE(secondRef.IsEmpty());

    // The store's load hook brings back the saved trial list.
    store->SetString("TrailVersionKeys", R"(["Rest4_WineUpgrade"])");
    // Called by hand in place of a real load. The fixture clears this hook in its teardown, since
    // it is static and would otherwise reach into later tests.
    GameProgressSavor::onLoaded();
    EXPECT_TRUE(GCC::InTrialRelease("Rest4_WineUpgrade"));

    world.Destroy(first);
    // The frame lets the destruction run its course before the check that the static pointer no
    // longer refers to the removed component.
    world.Step(1.0f / 60.0f);
    EXPECT_EQ(GBM::instance, nullptr);
}

}  // namespace
