// The town maps as a player meets them: the app from its loading screen,
// then a map scene with progress set in the store; taps go through the
// normal input path.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "ads/AdsManager.h"
#include "ads/FakeAdNetwork.h"
#include "economy/GameBusinessModel.h"
#include "economy/GameConstentController.h"
#include "engine/platform/DevicePreferences.h"
#include "engine/platform/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "events/GameEventController.h"
#include "cloud/ContentBundleManager.h"
#include "engine/platform/DataFolder.h"
#include "feedback/PoolManager.h"
#include "feedback/RewardFlights.h"
#include "model/GameFlags.h"
#include "progression/MapPiggyBank.h"
#include "progression/MapUserInterfaceHandler.h"
#include "progression/RestLevelsAndKitchenUtensilUpgradeController.h"
#include "store/GamePurchaser.h"
#include "scenarios/StartupWorld.h"
#include "scenes/GameShopScene.h"
#include "support/CaseName.h"
#include "support/OnTheWay.h"

namespace maptest {
namespace {

using GBM = GameBusinessModel;
using GCC = GameConstentController;
// The same text names the scene, ends the per-map preference keys and is what LastUnlockMap
// returns, so these uses must change together.
const std::string kItaly = "Italy_Map";

// Fixture for the map tests. A test body starts on the main menu, writes keys, gems or flags, and
// only then calls Open, because much of what it checks is drawn from the store while the map
// loads. Tests that skip Open reach the map through the Play button.
class MapTest : public startuptest::StartupTest {
protected:
    // The base set-up runs first and ReachMainMenu builds on it; the map is not loaded here, which
    // leaves each test room to prepare the store.
    void SetUp() override {
        StartupTest::SetUp();
        ReachMainMenu();
    }
    // The store is read; progress of `map` set by `prepare` before it loads.
    // The day's popups are played through unless `startUpPopUps` is false.
    MapUserInterfaceHandler& Open(const std::string& map = GCC::mapOneName, bool startUpPopUps = true) {
        // GoogleTest's ASSERT macros need a void function, so this one, which returns a reference,
        // checks with EXPECT.
        EXPECT_TRUE(world->LoadSceneNow(map));
        Frames(1);
        EXPECT_NE(MapUserInterfaceHandler::instance, nullptr);
        // The day's popups first, as the player meets them.
        if (startUpPopUps) CloseStartUpPopUps();
        // The reference belongs to the loaded map. Once the main menu replaces the map the
        // instance is null, so a test must not keep using it after leaving.
        return *MapUserInterfaceHandler::instance;
    }
    // Keys are stored per map under the constant followed by the map's name, so setting them for
    // one map leaves the other's count alone. Called before Open when the town has to be drawn
    // with them.
    static void SetMapKeys(const std::string& map, int keys) {
        GBM::Set_Int_PreferenceValue(GCC::TotalKeysConst + map, keys);
    }
    // Toasts are all read from this one label, so a test that expects two messages in a row must
    // let the second replace the first.
    std::string ToastText() const { return TextOf("Canvas/Toast/Text"); }
};

// ---- the next map ----

TEST_F(MapTest, TooFewKeysForTheNextMapOpenTheFindKeysDialogueAndStayOnTheMap) {
    // 64 is one short of the 65 the next map costs, the closest count that still has to be
    // refused.
    SetMapKeys(GCC::mapOneName, 64);
    Open();
    Tap("Canvas/NextMapButton");
    Seconds(0.8f);
    EXPECT_TRUE(Shown("Canvas/MapBackdrop/FindKeys"));
    EXPECT_EQ(TextOf("Canvas/MapBackdrop/FindKeys/Held"), "64");
    EXPECT_EQ(TextOf("Canvas/MapBackdrop/FindKeys/Needed"), "/65");
    EXPECT_FALSE(Shown("Canvas/StopClicker")) << "input is free again";
    // A refusal must leave both the scene to load and the stored furthest map untouched; the
    // dialogue alone would not show that the next map had been unlocked behind it.
    EXPECT_NE(GCC::sceneToLoad, kItaly);
    EXPECT_EQ(GBM::LastUnlockMap(), GCC::mapOneName);

    // Its button closes it and opens the furthest open table's level list.
    Tap("Canvas/MapBackdrop/FindKeys/FindKeyButton");
    Seconds(1.2f);
    EXPECT_FALSE(Shown("Canvas/MapBackdrop/FindKeys"));
    auto* list = MapUserInterfaceHandler::instance->levelList.Get();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->IsOpen());
    // Tables are counted from 1 here. With 64 keys all four are open, as they need 0, 15, 45 and
    // 55, so the choice of table 1 comes from its having levels and not from the keys.
    EXPECT_EQ(list->OpenedTable(), 1) << "the furthest open table with levels: only the breakfast house has them";
}

TEST_F(MapTest, AllKeysLoadTheNextMapAndPlayOnTheMainMenuThenLeadsThere) {
    GBM::DataLoadedToServerOnce(true);  // a level was started before
    // Exactly the price: 65 of 65 must be enough, so the comparison has to accept equality.
    SetMapKeys(GCC::mapOneName, 65);
    Open();
    Tap("Canvas/NextMapButton");
    // Both values are read straight after the tap, before any scene change: the unlock is stored
    // by the press itself and does not wait for the next map to load.
    EXPECT_EQ(GCC::sceneToLoad, kItaly);
    EXPECT_EQ(GBM::LastUnlockMap(), kItaly);
    // A result above zero means the scene was reached. It is an ASSERT because the taps that
    // follow need the second map on screen.
    ASSERT_GT(RunUntilScene(kItaly), 0.0f);
    Frames(1);
    EXPECT_EQ(GCC::liveMapName, kItaly);
    EXPECT_FALSE(world->Find("Canvas/NextMapButton")) << "the last map has no next map";

    // Back to the menu, and Play opens the second map.
    Tap("Canvas/BackButton");
    ASSERT_GT(RunUntilScene(GCC::MainMenu_), 0.0f);
    Tap("Canvas/PlayButton");
    // Play follows the stored furthest map. The press on the first map set it to Italy, so the
    // menu now leads there and no longer to the first map.
    EXPECT_GT(RunUntilScene(kItaly), 0.0f);

    // Its previous-map button leads home.
    Frames(1);
    Tap("Canvas/PreviousMapButton");
    EXPECT_GT(RunUntilScene(GCC::mapOneName), 0.0f);
}

// ---- dialogues ----

TEST_F(MapTest, ASecondDialogueWithinHalfASecondIsDropped) {
    MapUserInterfaceHandler& map = Open();
    engine::SceneObject* keyInfo = map.keyInfoDialogue.Get();
    engine::SceneObject* locked = map.tableLockedDialogue.Get();
    ASSERT_TRUE(map.OpenDialogue(keyInfo));
    // The gap is counted from the first dialogue's opening. At 0.4 s the second request is refused
    // and returns false without touching the object; after another 0.2 s, at 0.6 s, the same
    // request goes through.
    Seconds(0.4f);
    EXPECT_FALSE(map.OpenDialogue(locked));
    EXPECT_FALSE(locked->ActiveSelf());
    Seconds(0.2f);
    EXPECT_TRUE(map.OpenDialogue(locked));
    EXPECT_TRUE(locked->ActiveSelf());

    // Back closes the top dialogue; once none is open the backdrop goes.
    GCC::sceneToLoad.clear();
    // Escape takes the dialogue opened last, which is the locked one. The key dialogue below it is
    // then closed by a direct call, so the backdrop check covers both ways of closing.
    world->KeyDown(engine::Key::Escape);
    Seconds(0.6f);
    EXPECT_FALSE(locked->ActiveSelf());
    map.CloseDialogue(keyInfo);
    Seconds(0.6f);
    EXPECT_FALSE(Shown("Canvas/MapBackdrop"));
    // The name was emptied before Escape was pressed, so any text found here would have been
    // written by the key press or the closings after it.
    EXPECT_EQ(GCC::sceneToLoad, "") << "Esc closed a dialogue, it did not leave the map";
}

struct TableCase {
    // Used for the printed case and, through CaseName, for the test's name, so each must be
    // distinct within the suite.
    const char* name;
    int keys;
    int table;           // 0-based
    // Selects which of the three branches at the end of the test runs.
    const char* opens;   // a dialogue under MapBackdrop, "LevelList", or "" for a toast
    // Read only when `opens` names a dialogue; the other cases leave it empty.
    const char* needed;  // the locked dialogue's "/" text
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the same namespace as
// TableCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const TableCase& c, std::ostream* out) { *out << c.name; }

// MapTest already brings in the GoogleTest base class, so only the parameter interface is added;
// TestWithParam would bring in that base a second time.
class MapTableTest : public MapTest, public ::testing::WithParamInterface<TableCase> {};

TEST_P(MapTableTest, PressingATableOpensItsListOrSaysWhyNot) {
    const TableCase& c = GetParam();
    SetMapKeys(GCC::mapOneName, c.keys);
    Open();
    // OpenDialogue drops a request within half a second of the previous one. The wait keeps the
    // table's dialogue clear of anything opened just before it.
    Seconds(0.6f);
    // The town is dragged to the right-hand tables first.
    if (c.table >= 2) {
        auto* town = world->Find("Canvas/Town")->GetComponent<engine::ScrollView>();
        // Of the cases below only seafood, index 3, takes this path; the first two tables are
        // tapped without moving the town.
        town->SetNormalizedPosition(engine::Vec2{1.0f, 0.0f});
        Frames(1);
    }
    // The case counts tables from 0 and the scene objects from 1, so index 3 is Table4.
    Tap("Canvas/Town/Streets/Table" + std::to_string(c.table + 1));
    Seconds(0.6f);
    const std::string opens = c.opens;
    if (opens == "LevelList") {
        EXPECT_TRUE(Shown("Canvas/LevelList"));
        EXPECT_TRUE(Shown("Canvas/MapBackdrop")) << "the town is dimmed behind the list";
        // Its close button (and Esc) closes it, and the backdrop goes with it.
        world->KeyDown(engine::Key::Escape);
        Frames(2);
        EXPECT_FALSE(Shown("Canvas/LevelList"));
        EXPECT_FALSE(Shown("Canvas/MapBackdrop"));
    } else if (opens.empty()) {
        // This is the case of 15 keys at a table that needs 15: the lock no longer answers, but
        // there are no levels to list, so a toast does and no list opens.
        EXPECT_EQ(ToastText(), "This restaurant opens soon");
        EXPECT_FALSE(Shown("Canvas/LevelList"));
    } else {
        EXPECT_TRUE(Shown("Canvas/MapBackdrop/" + opens));
        // Held is the bare number while Needed carries its own slash, so 14 keys read as "14" and
        // "/15". Both paths name TableLocked, so a case that opens another dialogue would need its
        // own labels here.
        EXPECT_EQ(TextOf("Canvas/MapBackdrop/TableLocked/Held"), std::to_string(c.keys));
        EXPECT_EQ(TextOf("Canvas/MapBackdrop/TableLocked/Needed"), c.needed);
    }
}

// The cases sit on the edges of the thresholds: 14 and 15 keys around the burger shop's 15, and 54
// just under the seafood table's 55. GoogleTest allows only letters, digits and underscores in
// test names, so CaseName converts the sentences.
INSTANTIATE_TEST_SUITE_P(
    Tables, MapTableTest,
    ::testing::Values(TableCase{"breakfast house open from the start", 0, 0, "LevelList", ""},
                      TableCase{"burger shop closed at 14 keys", 14, 1, "TableLocked", "/15"},
                      TableCase{"burger shop open at 15 keys but without levels yet", 15, 1, "", ""},
                      TableCase{"seafood closed at 54 keys", 54, 3, "TableLocked", "/55"}),
    [](const ::testing::TestParamInfo<TableCase>& info) { return testsupport::CaseName(info.param.name); });

TEST_F(MapTest, TheTownShowsEachTableOpenOrClosedWithTheKeysItNeeds) {
    // 45 meets the third table's need exactly and misses the fourth's 55 by ten, so the first
    // three tables must be open and the last closed.
    SetMapKeys(GCC::mapOneName, 45);
    Open();
    const bool open[] = {true, true, true, false};
    const char* keys[] = {"0", "15", "45", "55"};
    for (int t = 0; t < 4; ++t) {
        const std::string table = "Canvas/Town/Streets/Table" + std::to_string(t + 1);
        SCOPED_TRACE(table);
        EXPECT_EQ(Shown(table + "/Open"), open[t]);
        EXPECT_EQ(Shown(table + "/Locked"), !open[t]);
        EXPECT_EQ(Shown(table + "/Signpost"), !open[t]);
        // The number is checked on open tables too, where the signpost is hidden: its text is
        // filled in whether or not the post shows.
        EXPECT_EQ(TextOf(table + "/Signpost/Keys"), keys[t]);
    }
    // The counter sets the held keys against the 65 that open the next map, not against the next
    // table's 55.
    EXPECT_EQ(TextOf("Canvas/KeysButton/Keys"), "45/65");
}

TEST_F(MapTest, TheLastMapsTablesShowTheComingSoonNotice) {
    // No keys are set for this map, yet a tap must bring the notice and not the locked dialogue,
    // and no signpost may ask for keys.
    Open(kItaly);
    Seconds(0.6f);
    EXPECT_FALSE(Shown("Canvas/Town/Streets/Table1/Signpost"));
    Tap("Canvas/Town/Streets/Table2");
    Seconds(0.6f);
    EXPECT_TRUE(Shown("Canvas/MapBackdrop/ComingSoon"));
}

TEST_F(MapTest, TheShopAndEventMapButtonsSayTheyAreComingSoon) {
    Open();
    Tap("Canvas/ShopButton");
    Frames(2);
    EXPECT_EQ(ToastText(), "The shop is coming soon");
    Seconds(1.0f);  // that toast is gone
    Tap("Canvas/EventMapButton");
    Frames(2);
    EXPECT_EQ(ToastText(), "The event map is coming soon");
    // Being told that the map is coming must not count as having played it.
    EXPECT_FALSE(GCC::isEventMapPlayed);
}

// An event map the game does not have: the player is told, no download
// starts (the game connects no content source), nothing is loaded and the
// map answers the next tap as before. Flagged as downloaded earlier or not.
struct MissingEventCase {
    std::string name;
    bool flaggedDownloaded;
};

// Runs the same steps with and without the stored download mark, as the player must see the same
// answer either way.
class MapMissingEventTest : public MapTest, public ::testing::WithParamInterface<MissingEventCase> {};

TEST_P(MapMissingEventTest, SaysSoFetchesNothingAndLeavesTheMapUsable) {
    const std::string missing = "WinterEventMap";
    GCC::CurrentActiveEventName = missing;
    // The mark is a preference stored under the bare event name; the IsDownloaded check below
    // reads it back. It is written before the map loads, as if left by an earlier run.
    if (GetParam().flaggedDownloaded) engine::DevicePreferences::SetInt(missing, 1);
    Open();
    // Without a bundle manager in the scene, the checks that no download runs would prove nothing.
    ASSERT_NE(ContentBundleManager::contentBundleInstance, nullptr);
    Tap("Canvas/EventMapButton");
    Frames(2);
    EXPECT_EQ(ToastText(), "The event map is coming soon");
    EXPECT_FALSE(GameFlags::isFileDownloading);
    // A flagged name asks for nothing (the busy flag keeps its initial value).
    if (!GetParam().flaggedDownloaded) {
        EXPECT_FALSE(ContentBundleManager::contentBundleInstance->downloadReqCalled) << "no download runs";
    }
    // The mark must come out as it went in: a failed try may neither set it for an absent map nor
    // clear one already stored.
    EXPECT_EQ(ContentBundleManager::IsDownloaded(missing), GetParam().flaggedDownloaded) << "the flag is untouched";
    // A download leaves its content in the data folder under the event's name, so even an empty
    // folder there would show that one had begun.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(engine::DataFolder::Path()) / missing));
    EXPECT_FALSE(GCC::isEventMapPlayed);

    // A scene change would come some frames after the tap, so time passes before the test
    // concludes that the map has stayed.
    Seconds(1.0f);
    EXPECT_TRUE(world->IsSceneLoaded(GCC::mapOneName)) << "the map stays";
    EXPECT_FALSE(world->IsSceneLoaded("LoadingScene"));
    Tap("Canvas/Town/Streets/Table1");
    Seconds(0.6f);
    EXPECT_TRUE(Shown("Canvas/LevelList")) << "the map still answers";
}

// The second case starts with the mark already set, the state in which the map could be taken for
// present.
INSTANTIATE_TEST_SUITE_P(Flags, MapMissingEventTest,
                         ::testing::Values(MissingEventCase{"never downloaded", false},
                                           MissingEventCase{"flagged downloaded on an earlier run", true}),
                         [](const ::testing::TestParamInfo<MissingEventCase>& info) {
                             return testsupport::CaseName(info.param.name);
                         });

// ---- map completion ----

TEST_F(MapTest, CompletingTheFirstMapCelebratesOnceAndOffersTheNextTown) {
    SetMapKeys(GCC::mapOneName, 65);
    MapUserInterfaceHandler& map = Open();
    // The check is called directly and compares the stored keys with the map's 65, so no level has
    // to be won first.
    map.MapVictoryCheck();
    // The completed mark is stored during the call, well before the dialogue appears, so it does
    // not depend on the balloons finishing.
    EXPECT_EQ(GBM::Get_Int_PreferenceValue(GCC::MapCompletedKey(GCC::mapOneName), 0), 1);
    EXPECT_TRUE(GCC::IsMapTutPlay);
    Seconds(1.0f);
    EXPECT_TRUE(Shown("Canvas/StopClicker")) << "the balloons fly";
    EXPECT_FALSE(Shown("Canvas/MapBackdrop/MapCompleted"));
    // Together with the first second this makes 3.3 s. At 1.0 s only the blocker was up, and by
    // now the balloons are done and the dialogue has opened.
    Seconds(2.3f);
    EXPECT_TRUE(Shown("Canvas/MapBackdrop/MapCompleted"));
    EXPECT_TRUE(Shown("Canvas/MapBackdrop/MapCompleted/UnlockButton"));
    EXPECT_TRUE(Shown("Canvas/MapBackdrop/MapCompleted/Congratulations"));

    Tap("Canvas/MapBackdrop/MapCompleted/CloseButton");
    Seconds(2.5f);
    map.MapVictoryCheck();
    // Longer than the 3.3 s after which the first celebration's dialogue was seen, so a repeated
    // one would be on screen by now.
    Seconds(3.5f);
    EXPECT_FALSE(Shown("Canvas/MapBackdrop/MapCompleted")) << "celebrated already";
}

TEST_F(MapTest, TheLastMapOpensItsCompletedDialogueEveryTimeAndStoresNothing) {
    SetMapKeys(kItaly, 65);
    MapUserInterfaceHandler& map = Open(kItaly);
    // Two rounds, because the first map would stay silent on the second call.
    for (int time = 1; time <= 2; ++time) {
        SCOPED_TRACE(time);
        map.MapVictoryCheck();
        // One frame is enough here: on the last map the dialogue opens without the balloon flight
        // that holds it back on the first.
        Frames(1);
        EXPECT_TRUE(Shown("Canvas/MapBackdrop/MapCompleted"));
        EXPECT_FALSE(Shown("Canvas/MapBackdrop/MapCompleted/UnlockButton"));
        EXPECT_TRUE(Shown("Canvas/MapBackdrop/MapCompleted/CloseButton"));
        map.CloseDialogue(map.newCityUnlockDialague.Get());
        // The wait lets the dialogue close and also clears the half-second gap, or the next
        // round's dialogue would be dropped.
        Seconds(0.7f);
    }
    // The completed mark stays at its default of 0, in keeping with the dialogue opening on both
    // rounds.
    EXPECT_EQ(GBM::Get_Int_PreferenceValue(GCC::MapCompletedKey(kItaly), 0), 0);
}

TEST_F(MapTest, TheComingSoonNoticeOfACompletedLastMapShowsOncePerTable) {
    SetMapKeys(kItaly, 64);
    MapUserInterfaceHandler& map = Open(kItaly);
    GCC::liveRestaurantName = 2;
    EXPECT_FALSE(map.IsComingSoonDialogueAvailable()) << "not completed";
    // The keys change while the map is open and the next answer changes with them, so the count is
    // taken from the store at each call.
    SetMapKeys(kItaly, 65);
    // This question is not a pure read: answering yes also stores the mark checked on the next
    // line, and from then on the answer is no. A call made only to look would use up the player's
    // notice.
    EXPECT_TRUE(map.IsComingSoonDialogueAvailable());
    EXPECT_EQ(engine::DevicePreferences::GetInt("67Italy_MapAllLevelsCompleted", 0), 1);
    Seconds(0.6f);
    EXPECT_FALSE(map.IsComingSoonDialogueAvailable());
}

// ---- piggy bank ----

struct PiggyCase {
    int gems;
    // True strictly above 60 gems: 60 is not enough, 61 is.
    bool purchasable;
    // Gems divided by 100 and held at 1: 61 gives 0.61, while 100 and 140 both give a full bar.
    float fill;
};
void PrintTo(const PiggyCase& c, std::ostream* out) { *out << c.gems << " gems"; }

class MapPiggyTest : public MapTest, public ::testing::WithParamInterface<PiggyCase> {};

TEST_P(MapPiggyTest, ThePurchaseButtonShowsAboveSixtyGemsAndTheBarFillsToAHundred) {
    const PiggyCase& c = GetParam();
    // Set before Open, since the button, the bar and the number are checked as the loading map has
    // drawn them.
    GBM::Set_Int_PreferenceValue(GCC::GemsInPiggyBankCons, c.gems);
    MapUserInterfaceHandler& map = Open();
    EXPECT_EQ(Shown("Canvas/PiggyBank/BuyButton"), c.purchasable);
    EXPECT_EQ(Shown("Canvas/PiggyBank/Ready"), c.purchasable);
    EXPECT_NEAR(map.laodingBarPiggyBankPopUp->fillAmount, c.fill, 1e-6);
    // The number is not capped like the bar: 140 gems read "140" beside a bar filled to 1.0.
    EXPECT_EQ(TextOf("Canvas/PiggyBank/Gems"), std::to_string(c.gems));
}

INSTANTIATE_TEST_SUITE_P(Gems, MapPiggyTest,
                         ::testing::Values(PiggyCase{0, false, 0.0f}, PiggyCase{60, false, 0.6f},
                                           PiggyCase{61, true, 0.61f}, PiggyCase{100, true, 1.0f},
                                           PiggyCase{140, true, 1.0f}),
                         [](const ::testing::TestParamInfo<PiggyCase>& info) {
                             return std::to_string(info.param.gems) + "Gems";
                         });

// The piggy bank's button buys it through the store's question: its gems
// are added, the bank is emptied and its bar drawn empty; at 60 gems the
// button only says the bank is not full yet.
TEST_F(MapTest, ThePiggyBankIsBoughtThroughTheStoreAndEmptiedAndItsGemsAreAdded) {
    GBM::Set_Int_PreferenceValue(GCC::GemsInPiggyBankCons, 75);
    // The player's gems are noted before the purchase so that the check can ask for exactly 75
    // more, whatever the starting total is.
    const int gems = GBM::HardCurrencyGems();
    MapUserInterfaceHandler& map = Open();
    Seconds(0.5f);  // the store comes up
    ASSERT_TRUE(GamePurchaser::IsInitialized());
    Tap("Canvas/PiggyBank/BuyButton");
    Frames(2);
    // The question belongs to the purchaser's own object and not to the map's canvas, so it is
    // looked up there and tapped as an object, not by a scene path.
    engine::SceneObject* buy = GamePurchaser::Instance->Object().Find("TestStore/Backdrop/Panel/BuyButton");
    ASSERT_NE(buy, nullptr);
    ASSERT_TRUE(buy->ActiveInHierarchy()) << "the store asks first";
    EXPECT_EQ(MapPiggyBank::Gems(), 75) << "nothing is sold before the answer";
    ASSERT_TRUE(world->TapObject(buy));
    Seconds(1.5f);
    // Paying out and emptying go together: the total rises by the 75 that were in the bank and the
    // bank drops to 0, so the same gems cannot be bought twice.
    EXPECT_EQ(GBM::HardCurrencyGems(), gems + 75);
    EXPECT_EQ(MapPiggyBank::Gems(), 0);
    EXPECT_NEAR(map.laodingBarPiggyBankPopUp->fillAmount, 0.0f, 1e-6);
    EXPECT_FALSE(Shown("Canvas/PiggyBank/BuyButton"));
}

TEST_F(MapTest, APiggyBankOfSixtyGemsIsNotSold) {
    GBM::Set_Int_PreferenceValue(GCC::GemsInPiggyBankCons, 60);
    MapUserInterfaceHandler& map = Open();
    Seconds(0.5f);
    const int gems = GBM::HardCurrencyGems();
    // At 60 gems the buy button is hidden, so the refusal is reached by calling the method
    // directly.
    map.BuyPiggyBank();  // the piggy bank's own picture is a button too
    Frames(2);
    EXPECT_EQ(ToastText(), "Win more levels to fill your piggy bank");
    // The store's panel must stay shut: the refusal comes before the purchaser is asked, not after
    // the player has answered.
    EXPECT_FALSE(GamePurchaser::Instance->Object().Find("TestStore/Backdrop/Panel")->ActiveInHierarchy());
    EXPECT_EQ(MapPiggyBank::Gems(), 60);
    EXPECT_EQ(GBM::HardCurrencyGems(), gems);
}

TEST_F(MapTest, AFillingAddsTwoToFiveGemsNeverSix) {
    std::set<int> seen;
    // The amount is random, so many draws are taken. If the four amounts are equally likely, the
    // chance that 400 draws miss one is far too small to matter.
    for (int i = 0; i < 400; ++i) {
        const int before = MapPiggyBank::Gems();
        const int added = MapPiggyBank::AddWonLevelGems();
        EXPECT_EQ(MapPiggyBank::Gems(), before + added);
        seen.insert(added);
    }
    // Comparing the whole set checks both sides at once: each of 2, 3, 4 and 5 turned up, and
    // nothing else did.
    EXPECT_EQ(seen, (std::set<int>{2, 3, 4, 5}));
}

TEST_F(MapTest, BackFromAWonLevelThePiggyBankFillsAfterTheMapHasShown) {
    // The bank fills only when both flags are set, so the second and third cases each take one
    // away.
    struct Case {
        const char* what;
        bool won;
        bool fromLevel;
        bool fills;
    };
    const Case cases[] = {
        {"back from a won level", true, true, true},
        {"back from a lost level", false, true, false},
        {"a later visit after the win", true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GBM::Set_Int_PreferenceValue(GCC::GemsInPiggyBankCons, 10);
        // These flags are static and outlive the map, so each round sets both again along with the
        // gems.
        GCC::isLvlEnd = c.won;
        GCC::isLoadingSceneOpenFromGamePlay = c.fromLevel;
        // The popups are left alone here: playing them through would run the clock past the
        // moments measured below.
        Open(GCC::mapOneName, false);
        // Without a win the day's popups hold input as they open instead.
        if (c.fills) {
            EXPECT_TRUE(Shown("Canvas/StopClicker")) << "input waits for the animation";
        }
        // The savings start about 1.3 s after the map opens. At 1.2 s the bank must still hold 10,
        // and 0.2 s later it must have been filled.
        Seconds(1.2f);
        EXPECT_EQ(MapPiggyBank::Gems(), 10);
        Seconds(0.2f);
        const int gems = MapPiggyBank::Gems();
        if (c.fills) {
            // Ten gems plus a filling of two to five gives 12 to 15.
            EXPECT_GE(gems, 12);
            EXPECT_LE(gems, 15);
            EXPECT_EQ(TextOf("Canvas/PiggyBank/Gems"), "10") << "the display follows once the gems have flown";
        } else {
            EXPECT_EQ(gems, 10);
        }
        // About 2.7 s after opening, the label has caught up with the stored amount. Until then
        // the two differ on purpose, so code that needs the real count must read the store.
        Seconds(1.3f);
        EXPECT_EQ(TextOf("Canvas/PiggyBank/Gems"), std::to_string(gems));
        // The day's popups follow the savings; then input is free.
        CloseStartUpPopUps();
        EXPECT_FALSE(Shown("Canvas/StopClicker"));
    }
}

// Back from a win that gave a key: with the savings, the key flies on a
// curve from the middle of the screen to the keys counter, pops there and is
// gone; a win without a key sends none.
TEST_F(MapTest, BackFromAWinWithAKeyTheKeyFliesToTheKeysCounter) {
    struct Case {
        const char* what;
        bool key;
    };
    for (const Case& c : {Case{"a won level with a key", true}, Case{"a won level without one", false}}) {
        SCOPED_TRACE(c.what);
        GCC::isLvlEnd = true;
        GCC::isLoadingSceneOpenFromGamePlay = true;
        // Set in both rounds, since a true value left from the first would send a key in the
        // second.
        GCC::isAnimateKeyInLevelPanel = c.key;
        // The savings come before the day's popups, which follow below.
        Open(GCC::mapOneName, false);
        // The flying key is part of the scene from the start and merely inactive, so it is found
        // even in the round where it never flies.
        engine::SceneObject* key = world->Find("Canvas/WonKeyFlight");
        ASSERT_NE(key, nullptr);
        Seconds(1.0f);
        EXPECT_FALSE(key->ActiveSelf()) << "it waits for the map to show";
        Seconds(0.4f);
        ASSERT_EQ(key->ActiveSelf(), c.key);
        if (!c.key) {
            // The popups are closed in this round too before it ends, so that both leave the map
            // in the same state.
            CloseStartUpPopUps();
            continue;
        }
        const engine::Vec2 from = world->Find("Canvas/RewardStart")->WorldPosition();
        const engine::Vec2 to = world->Find("Canvas/KeysButton/Icon")->WorldPosition();
        // About 1.8 s after opening the key is under way. Its place is compared with the two ends
        // read from the scene, so moving the counter does not break the test.
        Seconds(0.4f);
        const engine::Vec2 mid = key->WorldPosition();
        EXPECT_TRUE(testsupport::OnACurveBetween(from, to, mid, 50.0f, 10.0f));
        // By about 2.5 s the key has landed on the counter's icon, by 2.8 s it is in its pop, and
        // a second later it must be inactive again.
        Seconds(0.7f);
        EXPECT_LT((key->WorldPosition() - to).Length(), 1.0f);
        Seconds(0.3f);
        EXPECT_GT(key->localScale.x, 1.3f) << "a key pops to twice its size";
        Seconds(1.0f);
        EXPECT_FALSE(key->ActiveSelf());
        CloseStartUpPopUps();
    }
}

// ---- free gems ----

class MapFreeGemsTest : public MapTest {
protected:
    // The map fixture comes first, then the fake network takes the place of the one in use, still
    // before any test opens the map.
    void SetUp() override {
        MapTest::SetUp();
        auto network = std::make_unique<adstest::FakeAdNetwork>(&calls);
        // The plain pointer is taken before the move, as the unique_ptr is empty afterwards;
        // AdsManager is the owner from then on.
        fake = network.get();
        AdsManager::UseNetwork(std::move(network));
    }
    void MakeAdReady() { fake->rewardedReady[AdsType::admobAds] = true; }
    // The network reports the ad watched; the façade pays at its next frame.
    void PayAd() {
        AdsManager::PostRewardEarned();
        Frames(1);
    }
    adstest::FakeAdNetwork::Calls calls;
    adstest::FakeAdNetwork* fake = nullptr;
};

TEST_F(MapFreeGemsTest, TheButtonHidesWithoutAReadyAdAndPaysFiveToTenGemsOnce) {
    Open();
    EXPECT_FALSE(Shown("Canvas/FreeGemsButton")) << "no ad ready";
    MakeAdReady();
    Frames(1);
    ASSERT_TRUE(Shown("Canvas/FreeGemsButton"));
    // Counted before the press and compared after it. A handler added at each press would be paid
    // again for each one.
    const size_t handlers = GameEventController::giveRewrd.SubscriberCount();

    const int gems = GBM::HardCurrencyGems();
    Tap("Canvas/FreeGemsButton");
    PayAd();
    // The amount is random between 5 and 10, so it is kept and the later checks compare with it.
    const int paid = GBM::HardCurrencyGems() - gems;
    EXPECT_GE(paid, 5);
    EXPECT_LE(paid, 10);
    EXPECT_TRUE(GCC::MapRewardedPlayedOnce);
    // The gems fly to the counter, which reaches the total as the last one lands.
    Seconds(2.0f);
    EXPECT_EQ(TextOf("Canvas/TopBar/Gems/Value"), std::to_string(GBM::HardCurrencyGems()));
    // An ad is made ready again so that the hidden button can only be explained by the
    // once-per-run flag.
    MakeAdReady();
    Frames(1);
    EXPECT_FALSE(Shown("Canvas/FreeGemsButton")) << "once per run, even with another ad ready";
    EXPECT_EQ(GameEventController::giveRewrd.SubscriberCount(), handlers) << "a press adds no handler";

    // A second payout of the same kind pays nothing.
    PayAd();
    // The total is still up by the first payment only: a reward that arrives with no press before
    // it finds no open request.
    EXPECT_EQ(GBM::HardCurrencyGems() - gems, paid);
}

TEST_F(MapFreeGemsTest, AFreeGemsAdTheMapDidNotAskForPaysNothingAndTheHandlerGoesWithTheMap) {
    Open();
    MakeAdReady();
    const size_t withMap = GameEventController::giveRewrd.SubscriberCount();
    const int gems = GBM::HardCurrencyGems();
    // Another screen asks for an ad of the same kind.
    AdsManager::Instance().ShowRewardedVideos(RewardType::FreeGems, AdsType::admobAds);
    // The map's handler is subscribed and the reward is of its own kind, so the kind alone must
    // not be enough: the map pays only for an ad it has asked for.
    PayAd();
    EXPECT_EQ(GBM::HardCurrencyGems(), gems);
    EXPECT_FALSE(GCC::MapRewardedPlayedOnce);

    ASSERT_TRUE(world->LoadSceneNow(GCC::MainMenu_));
    Frames(1);
    EXPECT_EQ(MapUserInterfaceHandler::instance, nullptr);
    // The map must remove its handler when it goes; one left behind would be called for a map that
    // no longer exists.
    EXPECT_LT(GameEventController::giveRewrd.SubscriberCount(), withMap);
}

TEST_F(MapFreeGemsTest, AfterTheShopClosesTheFreeGemsPanelPaysThroughItsOwnButton) {
    Open();
    // The event is raised by hand, so the offer is tested without opening a shop.
    GameEventController::InvokeShopCloseEvent();
    Frames(1);
    EXPECT_FALSE(Shown("Canvas/MapBackdrop/FreeGems")) << "no ad ready, no offer";
    MakeAdReady();
    // Clears the half-second gap between dialogues before the event is raised a second time.
    Seconds(0.6f);
    GameEventController::InvokeShopCloseEvent();
    Seconds(0.6f);
    ASSERT_TRUE(Shown("Canvas/MapBackdrop/FreeGems"));
    const int gems = GBM::HardCurrencyGems();
    // The panel pays the same 5 to 10 gems as the map's button but keeps out of its once-per-run
    // flag, so the player can still use that button afterwards.
    Tap("Canvas/MapBackdrop/FreeGems/WatchButton");
    PayAd();
    EXPECT_GE(GBM::HardCurrencyGems() - gems, 5);
    EXPECT_LE(GBM::HardCurrencyGems() - gems, 10);
    Seconds(0.6f);
    EXPECT_FALSE(Shown("Canvas/MapBackdrop/FreeGems"));
    EXPECT_FALSE(GCC::MapRewardedPlayedOnce) << "the panel leaves the map's own button alone";
}

// ---- the shop over the map ----

// Gems bought in the shop opened over the map fly once, in the shop: no
// icon flies under the shop's shade to the map's gem counter, which shows
// the new total when the shop has closed.
TEST_F(MapTest, GemsBoughtInTheShopOverTheMapFlyOnlyInTheShop) {
    MapUserInterfaceHandler& map = Open();
    Seconds(2.5f);  // the pool is filled and the store is up
    ASSERT_NE(PoolManager::instance, nullptr);
    ASSERT_TRUE(PoolManager::instance->IsFilled());
    ASSERT_TRUE(GamePurchaser::IsInitialized());
    ASSERT_NE(map.rewardFlights.Get(), nullptr);
    // Icons fly as children of a layer. The map and the shop each have their own, which is how the
    // test tells whose flight is running.
    engine::SceneObject* mapLayer = map.rewardFlights->flightLayer.Get();
    ASSERT_NE(mapLayer, nullptr);
    // The shop scene has to be known to the engine before LoadShop can open it over the map.
    RegisterGameShopScene(*world);
    ASSERT_TRUE(GCC::LoadShop(false));
    Seconds(1.5f);  // every card in
    const int gems = GBM::HardCurrencyGems();
    Tap("Canvas/Shop/Pages/Recommended/Gems650/BuyButton");
    Seconds(0.7f);
    engine::SceneObject* panel = GamePurchaser::Instance->Object().Find("TestStore/Backdrop/Panel/BuyButton");
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(world->TapObject(panel));
    // A single frame, so that the icons are counted while they are in the air.
    Frames(1);
    ASSERT_EQ(GBM::HardCurrencyGems(), gems + 650);

    // Counts only direct children that are active, which are the icons now flying on that layer.
    auto activeIn = [](const engine::SceneObject* layer) {
        int n = 0;
        for (const auto& child : layer->Children()) n += child->ActiveSelf() ? 1 : 0;
        return n;
    };
    // Icons missing from the pool are in flight on some layer. If the shop's layer holds exactly
    // that many, no other layer has any.
    const int flying = PoolManager::kPoolSize - PoolManager::instance->FreeIcons();
    EXPECT_GE(flying, PoolManager::kFewestIcons);
    EXPECT_LE(flying, PoolManager::kMostIcons) << "more icons fly than one flight sends";
    engine::SceneObject* shopLayer = world->Find("Canvas/Shop/Flights");
    ASSERT_NE(shopLayer, nullptr);
    EXPECT_EQ(activeIn(shopLayer), flying);
    EXPECT_EQ(activeIn(mapLayer), 0) << "the map flies the purchase under the shop";

    Seconds(1.5f);  // the shop's icons land
    Tap("Canvas/Shop/CloseButton");
    Seconds(1.0f);
    ASSERT_FALSE(GCC::isShopOpened);
    // Each icon must come back to the pool once it has landed, or later flights would run short.
    EXPECT_EQ(PoolManager::instance->FreeIcons(), PoolManager::kPoolSize);
    // The map's counter has caught up without a flight of its own, both in the value it tracks and
    // in the label.
    EXPECT_EQ(map.rewardFlights->Shown(RewardKind::Gems), gems + 650);
    EXPECT_EQ(map.gemDisplay->text, std::to_string(gems + 650));
}

// ---- start ----

TEST_F(MapTest, PlayForAReturningPlayerOpensTheMapWhichRecordsHowFarThePlayerHasCome) {
    GBM::DataLoadedToServerOnce(true);
    // A stored level of 2 at the third table, with nothing set for the others, makes that table
    // the furthest one, which the map then records by name and number.
    GBM::Set_Int_PreferenceValue(GCC::TableLevelKey(3, GCC::mapOneName), 2);
    Tap("Canvas/PlayButton");
    ASSERT_GT(RunUntilScene(GCC::mapOneName), 0.0f);
    Frames(2);
    EXPECT_EQ(GBM::Get_String_PreferenceValue(GCC::LastUnlockMap, ""), GCC::mapOneName);
    EXPECT_EQ(GBM::Get_String_PreferenceValue(GCC::LastUnlockTable, ""), "DonutShopRes");
    EXPECT_EQ(GBM::Get_String_PreferenceValue(GCC::LastUnlockTableNo, ""), "3");
    EXPECT_EQ(GBM::Get_String_PreferenceValue("CurrentMapUnlock", ""), GCC::mapOneName);
    EXPECT_EQ(MusicAndSoundsController::instance->CurrentMusic(), GCC::MapBGSound);
    EXPECT_EQ(TextOf("Canvas/TopBar/Coins/Value"), std::to_string(GBM::SoftCurrencyCoins()));
    // The totals follow a change.
    GBM::SoftCurrencyCoins(25);
    // The label follows this event and not the store itself. It is compared with the total read
    // back, not with the 25 passed in.
    GameEventController::InvokeUpdateGameEconomyUIState();
    EXPECT_EQ(TextOf("Canvas/TopBar/Coins/Value"), std::to_string(GBM::SoftCurrencyCoins()));
}

}  // namespace
}  // namespace maptest
