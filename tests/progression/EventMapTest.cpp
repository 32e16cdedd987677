// The seasonal event map as a player meets it: reached from the first map's
// event button, its play button, level dialogue, surprise rewards and
// completed panel; progress is set in the store before the map loads.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "boosters/BoosterFixture.h"
#include "boosters/GameBoosterController.h"
#include "cloud/ContentBundleManager.h"
#include "cloud/FolderContentSource.h"
#include "economy/GameBusinessModel.h"
#include "economy/GameConstentController.h"
#include "energy/GameLivesController.h"
#include "engine/platform/DevicePreferences.h"
#include "engine/platform/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "level/LevelLibrary.h"
#include "model/GameFlags.h"
#include "progression/EventLevelLine.h"
#include "progression/EventRewardManager.h"
#include "progression/LevelAndItemUpgradeManagerOfEvent.h"
#include "progression/SurpriseReward.h"
#include "scenarios/StartupWorld.h"
#include "scenes/EventMapScene.h"
#include "support/CaseName.h"
#include "support/TempFolder.h"

namespace eventmaptest {
namespace {

using GBM = GameBusinessModel;
using GBC = GameBoosterController;
using GCC = GameConstentController;
// The same name serves twice: as the key of the event levels in the level library and, in
// PlayNeedsALifeButNoKey, as the scene that playing a level loads.
const std::string kTable = "ChristmasTableRes";

// A function that returns a value can't use ASSERT, so a missing table is recorded as a failure
// and an empty list is handed back. That list is static because callers get a reference, which has
// to outlive the call.
const RestLevels& EventLevels() {
    const RestLevels* levels = LevelLibrary::Instance().Levels(kTable);
    EXPECT_NE(levels, nullptr);
    static const RestLevels none;
    return levels ? *levels : none;
}
// The event counts as finished when EventLevelNo is one past this number: with 21 levels, that is
// 22.
int EventLevelCount() { return static_cast<int>(EventLevels().levels.size()); }

// Works on the real event map scene. Tests write progress to the store first, then call Open, then
// drive the map by taps and simulated time.
class EventMapTest : public startuptest::StartupTest {
protected:
    // The scene must be registered before a test loads it by name or taps its way to it; the base
    // class has to run first because it provides the world.
    void SetUp() override {
        StartupTest::SetUp();
        RegisterEventMapScene(*world);
        ReachMainMenu();
    }
    // Goes straight to the event map, without the first map's button. Each call is a new visit, so
    // whatever the visit should see must be stored beforehand. A failed ASSERT leaves only this
    // helper, not the test that called it.
    void Open() {
        ASSERT_TRUE(world->LoadSceneNow(GCC::CurrentActiveEventName));
        Frames(1);
        ASSERT_NE(LevelAndItemUpgradeManagerOfEvent::instance, nullptr);
        ASSERT_NE(EventRewardManager::instance, nullptr);
    }
    // Marks the first sub-level of the first `count` event levels won.
    static void WinLevels(int count) {
        // The count must not exceed the number of event levels, since each one is indexed
        // directly.
        for (int i = 0; i < count; ++i) GBM::SetLevelCompleteStateOfEvent(EventLevels().levels[static_cast<size_t>(i)].subLevels.front());
        // Completion marks and the level number are separate values in the store, so both are
        // moved together. WinLevels(1) leaves EventLevelNo at 2, and winning all levels leaves it
        // one past the last.
        GBM::EventLevelNo(count + 1);
    }
    // A path that doesn't exist gives false just as a hidden object does. ActiveInHierarchy also
    // takes the parents into account, so a visible child of a hidden panel isn't shown.
    bool Shown(const std::string& path) const {
        engine::SceneObject* object = world->Find(path);
        return object && object->ActiveInHierarchy();
    }
    // When the object or its text component is missing, the result names the path, so a failed
    // comparison tells which lookup went wrong instead of showing an empty string.
    std::string TextOf(const std::string& path) const {
        engine::SceneObject* object = world->Find(path);
        auto* text = object ? object->GetComponent<engine::Text>() : nullptr;
        return text ? text->text : "<no text at " + path + ">";
    }
    static constexpr const char* kDialogue = "Canvas/MapBackdrop/EventLevelDialogue";
    static constexpr const char* kCompleted = "Canvas/MapBackdrop/EventCompleted";
    static constexpr const char* kReward = "Canvas/SurpriseShade/SurpriseReward";
};

// Checks the level data alone and needs no map scene or start-up.
class EventLevelFile : public testsupport::GameTestWorld {};

TEST_F(EventLevelFile, HoldsAtLeastTwentyOneLevelsOfTheEventMenu) {
    // Uses a library of its own on the shared library's folder. Each issue it reports for the
    // table becomes a separate failure, so one run lists them all.
    LevelLibrary library(LevelLibrary::Instance().Folder());
    const RestLevels* levels = library.Levels(kTable);
    ASSERT_NE(levels, nullptr);
    for (const LevelIssue& issue : library.Issues(kTable)) ADD_FAILURE() << issue.path << ": " << issue.reason;
    EXPECT_GE(levels->levels.size(), 21u);
    for (const Level& level : levels->levels) {
        // Stops here on an empty level, because front() on an empty vector is undefined behaviour.
        ASSERT_FALSE(level.subLevels.empty());
        // The skip test below builds its completion keys with the same table number, so the two
        // have to change together.
        EXPECT_EQ(level.subLevels.front().tableNo, 5);
        EXPECT_EQ(level.reqKey, 0) << "event levels ask for no keys";
    }
}

// ---- the way in and out ----

TEST_F(EventMapTest, TheFirstMapsEventButtonOpensTheEventMapAndBackReturnsToIt) {
    ASSERT_TRUE(world->LoadSceneNow(GCC::mapOneName));
    Frames(2);
    // Start-up pop-ups are cleared away before the tap, so that it goes to the map's button.
    CloseStartUpPopUps();
    Tap("Canvas/EventMapButton");
    // RunUntilScene gives a value above zero once the named scene is reached, so this line both
    // waits for the change and checks it.
    ASSERT_GT(RunUntilScene(GCC::CurrentActiveEventName), 0.0f);
    // The flag follows the scene in both directions: set on the way in, cleared again after the
    // back button.
    EXPECT_TRUE(GCC::isEventMapPlayed);
    EXPECT_EQ(GCC::liveMapName, GCC::mapOneName) << "the event map is not the live map";
    Frames(2);
    Tap("Canvas/BackButton");
    ASSERT_GT(RunUntilScene(GCC::mapOneName), 0.0f);
    EXPECT_FALSE(GCC::isEventMapPlayed);
}

TEST_F(EventMapTest, TheEventButtonGoesThroughTheContentBookkeepingAndDownloadsNothing) {
    // A connected source that holds an event map: the one installed with the
    // game is opened and nothing is fetched.
    ASSERT_NE(ContentBundleManager::contentBundleInstance, nullptr);
    // The folder is a local of the test, while the bundle manager is shared and keeps its own
    // pointer to the source built on it.
    TempFolder remote;
    std::filesystem::create_directories(remote.Path() + "/Android");
    // The remote file bears the event map's name under the platform folder, so the source really
    // has something to offer and zero fetches is a meaningful result.
    std::ofstream(remote.Path() + "/Android/" + GCC::CurrentActiveEventName, std::ios::binary) << "remote map";
    auto source = std::make_shared<FolderContentSource>(remote.Path());
    // Connected before the first map loads, so the source is in place when the button is tapped.
    ContentBundleManager::contentBundleInstance->source = source;
    ASSERT_TRUE(world->LoadSceneNow(GCC::mapOneName));
    Frames(2);
    CloseStartUpPopUps();
    Tap("Canvas/EventMapButton");
    // Looked at directly after the tap, before any further frame runs; the fetch count and the
    // downloaded mark are checked once the event map is open.
    EXPECT_FALSE(GameFlags::isFileDownloading);
    ASSERT_GT(RunUntilScene(GCC::CurrentActiveEventName), 0.0f);
    EXPECT_EQ(source->fetches.load(), 0);
    EXPECT_FALSE(ContentBundleManager::IsDownloaded(GCC::CurrentActiveEventName));
    // Takes the source out of the shared manager before the temporary folder goes out of scope.
    ContentBundleManager::contentBundleInstance->source.reset();
}

// ---- the play button ----

struct NumberCase {
    std::string name;
    int eventLevelNo;  // 0: the last level + 1
    std::string shows;  // empty: the last level's number
};
// GoogleTest finds this by argument lookup and prints the case's name in failure messages instead
// of its raw bytes.
void PrintTo(const NumberCase& c, std::ostream* os) { *os << c.name; }
class EventPlayNumberTest : public EventMapTest, public ::testing::WithParamInterface<NumberCase> {};

// The number of levels is read from the library while the test runs, so the finished case is
// stored as 0 and worked out here. With 21 levels EventLevelNo becomes 22, yet the button has to
// show 21.
TEST_P(EventPlayNumberTest, ShowsTheNextLevelInTwoDigitsNeverPastTheLast) {
    const NumberCase& c = GetParam();
    const int count = EventLevelCount();
    GBM::EventLevelNo(c.eventLevelNo == 0 ? count + 1 : c.eventLevelNo);
    Open();
    EXPECT_EQ(TextOf("Canvas/EventPlayButton/Number"), c.shows.empty() ? std::to_string(count) : c.shows);
}

// GoogleTest allows only letters, digits and underscores in test names, so the readable names with
// spaces go through CaseName.
INSTANTIATE_TEST_SUITE_P(Cases, EventPlayNumberTest,
                         ::testing::Values(NumberCase{"fresh install", 1, "01"}, NumberCase{"level 3", 3, "03"},
                                           NumberCase{"level 12", 12, "12"}, NumberCase{"event finished", 0, ""}),
                         [](const auto& info) { return testsupport::CaseName(info.param.name); });

// ---- the level dialogue ----

TEST_F(EventMapTest, TheDialogueOffersTheFirstSubLevelOfTheFirstLevelNotWon) {
    // Level 2 is won out of order: level 1 is still the one offered, then 3.
    GBM::SetLevelCompleteStateOfEvent(EventLevels().levels[1].subLevels.front());
    // Opened after the win is stored, so the map already meets level 2 as done and level 1 as
    // open.
    Open();
    Tap("Canvas/EventPlayButton");
    // Gives the dialogue time to open; the tests on this map wait the same 0.6 seconds after each
    // play button tap.
    Seconds(0.6f);
    ASSERT_TRUE(Shown(kDialogue));
    auto* levels = LevelAndItemUpgradeManagerOfEvent::instance;
    ASSERT_NE(levels->SelectedLevel, nullptr);
    EXPECT_EQ(levels->SelectedLevel->levelNo, 1);
    EXPECT_EQ(levels->SelectedLevel->subLevelNo, 1);
    EXPECT_EQ(TextOf(std::string(kDialogue) + "/Number"), "01");
    // The target on the dialogue is the selected sub-level's coin goal, compared with the level
    // data rather than with a fixed number.
    EXPECT_EQ(TextOf(std::string(kDialogue) + "/Target/Value"), std::to_string(levels->SelectedLevel->coins));

    GBM::SetLevelCompleteStateOfEvent(EventLevels().levels[0].subLevels.front());
    // Asks the selection rule directly, with no new visit. Levels 1 and 2 are now both won, so the
    // first one left is 3; a rule that merely added one to the level just won would answer 2.
    EXPECT_EQ(EventLevelLine::NextLevel(EventLevels())->levelNo, 3);
}

TEST_F(EventMapTest, PlayNeedsALifeButNoKey) {
    struct Case {
        const char* name;
        int lives;
        bool unlimited;
        bool plays;
    };
    // Unlimited energy, once granted, lasts: it comes last.
    const Case cases[] = {{"a life, no key", 1, false, true},
                          {"no life", 0, false, false},
                          {"no life, unlimited energy", 0, true, true}};
    // All cases share one world and one store, so each pass sets again what it depends on.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bool loaded = false;
        // Stands in for the kitchen scene and only notes that it was loaded. It is registered anew
        // in each pass because the callback refers to that pass's own local flag.
        world->RegisterScene(kTable, [&loaded](engine::Scene&) { loaded = true; });
        // Both key counts are zero in every case, so a level that starts proves that keys play no
        // part.
        GBM::TableKey(0);
        GBM::TotalKeys(0);
        GBM::Lives(c.lives);
        if (c.unlimited) {
            ASSERT_NE(GameLivesController::instance, nullptr);
            GameLivesController::instance->StartUnlimitedTimer(0, 15);
        }
        // Cleared so that the check further down can only pass if this pass's tap on play chose
        // the level.
        GCC::CurrentLevel = nullptr;
        Open();
        Tap("Canvas/EventPlayButton");
        Seconds(0.6f);
        ASSERT_TRUE(Shown(kDialogue));
        Tap(std::string(kDialogue) + "/PlayButton");
        if (c.plays) {
            EXPECT_GT(RunUntilScene(kTable), 0.0f);
        } else {
            // A refused play has no scene change to wait for, so two seconds pass in which a
            // wrongly started load would show itself.
            Seconds(2.0f);
        }
        EXPECT_EQ(loaded, c.plays);
        // Holds for refused plays as well: the level is chosen even when there is no life to play
        // it with.
        ASSERT_NE(GCC::CurrentLevel, nullptr);
        EXPECT_EQ(GCC::CurrentLevel->levelNo, 1);
        if (!c.plays) {
            // A refusal swaps the dialogue for the lives pop-up and leaves the count at 0 rather
            // than taking it below.
            EXPECT_FALSE(Shown(kDialogue));
            EXPECT_TRUE(Shown("Canvas/LivesPopUp"));
            EXPECT_EQ(GBM::Lives(), 0);
        }
    }
}

// ---- the surprise reward ----

TEST_F(EventMapTest, AWonEventLevelOpensTheSurpriseRewardThenTheNextLevel) {
    struct Case {
        const char* name;
        int draw;
    };
    // Two fixed draws, one that changes the coin balance and one that must leave it alone.
    for (const Case& c : {Case{"500 coins", 10}, Case{"15 minutes of unlimited energy", 11}}) {
        SCOPED_TRACE(c.name);
        WinLevels(1);
        // Switched off first, so that finding it on later is the work of this pass's reward.
        GBM::InfiniteEnergyActivated(false);
        const int coins = GBM::SoftCurrencyCoins();
        // With the flag down the visit offers no reward of its own, and the one handed to
        // OfferTreat is the only one in play.
        GCC::levlEventPass = false;
        Open();
        EventRewardManager::instance->OfferTreat(c.draw);
        Seconds(0.6f);
        ASSERT_TRUE(Shown(kReward));
        EXPECT_EQ(EventRewardManager::instance->lastReward.draw, c.draw);
        if (c.draw == 10) {
            // The coins are already in the balance while the panel is still open; the collect
            // button is tapped only afterwards.
            EXPECT_EQ(GBM::SoftCurrencyCoins(), coins + 500);
            EXPECT_EQ(TextOf(std::string(kReward) + "/Caption"), "+500 Coins");
        } else {
            EXPECT_EQ(GBM::SoftCurrencyCoins(), coins);
            EXPECT_TRUE(GBM::InfiniteEnergyActivated());
            EXPECT_EQ(TextOf(std::string(kReward) + "/Caption"), "15 min Unlimited Energy");
        }
        Tap(std::string(kReward) + "/CollectButton");
        // Covers both the closing of the reward and the opening of the level dialogue that follows
        // it.
        Seconds(2.0f);
        EXPECT_FALSE(Shown(kReward));
        ASSERT_TRUE(Shown(kDialogue)) << "the next level is offered";
        // Level 1 was marked won above, so level 2 is selected and the play button agrees with it.
        EXPECT_EQ(LevelAndItemUpgradeManagerOfEvent::instance->SelectedLevel->levelNo, 2);
        EXPECT_EQ(TextOf("Canvas/EventPlayButton/Number"), "02");
    }
}

TEST_F(EventMapTest, ComingBackFromAWonEventLevelDrawsAReward) {
    WinLevels(1);
    // This flag, not the completion mark, is what makes a visit offer a reward.
    GCC::levlEventPass = true;
    Open();
    Frames(1);
    EXPECT_FALSE(GCC::levlEventPass) << "the reward is offered once";
    Seconds(0.6f);
    EXPECT_TRUE(Shown(kReward));
    // The draw is random here, so only its range and the fact that it grants something are
    // checked.
    const int draw = EventRewardManager::instance->lastReward.draw;
    EXPECT_GE(draw, 0);
    EXPECT_LT(draw, SurpriseReward::kDraws);
    EXPECT_NE(EventRewardManager::instance->lastReward.flight, SurpriseReward::Flight::none);
    // Level 1 is still won on this second visit, but the flag was used up by the first, so no
    // reward appears.
    Open();
    Seconds(0.6f);
    EXPECT_FALSE(Shown(kReward)) << "a later visit offers nothing";
}

TEST_F(EventMapTest, AfterTheLastLevelTheCompletedPanelReplacesTheDialogue) {
    const int count = EventLevelCount();
    WinLevels(count);
    // A fixed seed gives the same reward on every run.
    engine::Random::Seed(3);
    GCC::levlEventPass = true;
    Open();
    Seconds(0.6f);
    Tap(std::string(kReward) + "/CollectButton");
    Seconds(2.0f);
    EXPECT_TRUE(Shown(kCompleted));
    EXPECT_FALSE(Shown(kDialogue));
    // EventLevelNo is now one past the last level, but the button stays at the last level's
    // number.
    EXPECT_EQ(TextOf("Canvas/EventPlayButton/Number"), std::to_string(count));
    // Its button closes it; the event is still finished, so it comes back.
    Tap(std::string(kCompleted) + "/OkButton");
    // The wait falls between closing and return: the panel must be hidden 0.55 seconds after the
    // tap and visible again 0.6 seconds later. Changing either animation or delay means adjusting
    // these times.
    Seconds(0.55f);
    EXPECT_FALSE(Shown(kCompleted));
    Seconds(0.6f);
    EXPECT_TRUE(Shown(kCompleted));
    EXPECT_EQ(GBM::EventLevelNo(), count + 1) << "no event progress is reset";
    // The play button opens it too.
    Tap(std::string(kCompleted) + "/OkButton");
    Seconds(0.55f);
    ASSERT_FALSE(Shown(kCompleted));
    Seconds(1.0f);
    Tap("Canvas/EventPlayButton");
    Seconds(0.6f);
    EXPECT_TRUE(Shown(kCompleted));
    EXPECT_FALSE(Shown(kDialogue));
}

// ---- the development skip ----

TEST_F(EventMapTest, TheLevelSkipRunsOnlyBehindTheDeveloperSwitch) {
    struct Case {
        const char* name;
        bool developer;
        int skipPreference;
        // EventLevelNo as read after the first and after the second opening of the map.
        int firstVisit, secondVisit;
    };
    // With the switch on and the preference at 0, the first visit jumps from 1 to 20 and the
    // second moves on to 21. A preference of 1 holds the skip back even with the switch on.
    const Case cases[] = {{"off by default", false, 0, 1, 1},
                          {"developer switch", true, 0, 20, 21},
                          {"developer switch, skip preference 1", true, 1, 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GBM::EventLevelNo(1);
        // The skip marks levels as won, and those marks would carry over into the next case, so
        // every event level is set back to not won.
        for (const Level& level : EventLevels().levels)
            GBM::Set_Int_PreferenceValue(GCC::EventLevelCompleteKey(level.subLevels.front().assetName, 5), 0);
        // A static switch that outlives the scene and the test, which is why it is turned off
        // again after the loop.
        LevelAndItemUpgradeManagerOfEvent::developerEventLevelSkip = c.developer;
        engine::DevicePreferences::SetInt(EventLevelLine::SkipTestLevelEventKey, c.skipPreference);
        Open();
        EXPECT_EQ(GBM::EventLevelNo(), c.firstVisit);
        Open();
        EXPECT_EQ(GBM::EventLevelNo(), c.secondVisit);
        // Level 1 ends up won exactly in the case where the skip ran; in the other two its mark
        // stays clear.
        EXPECT_EQ(GBM::GetEventLevelCompleteState(EventLevels().levels[0].subLevels.front()), c.developer && c.skipPreference == 0);
    }
    LevelAndItemUpgradeManagerOfEvent::developerEventLevelSkip = false;
}

// ---- the reward table ----

struct RewardCase {
    std::string name;
    int draw;
    SurpriseReward::Flight flight;
    // The type without parameters picks the reading overload of counters that also have a writing
    // one. It is null for draws that grant nothing.
    int (*count)();  // what grows by `amount`
    int amount;
};
void PrintTo(const RewardCase& c, std::ostream* os) { *os << c.name; }
// A player with a progress store, so that stock and currencies are kept.
class SurpriseRewardTest : public boostertest::BoosterTest, public ::testing::WithParamInterface<RewardCase> {};

// Reads every counter before and after one grant, so a reward that lands in the wrong counter, or
// in two, fails as surely as a missing one.
TEST_P(SurpriseRewardTest, GrantsItsRewardOnceAndNothingElse) {
    const RewardCase& c = GetParam();
    int (*const all[])() = {&GBC::AmountOfKhplaServing, &GBC::AmountOfFireProof,     &GBC::AmountOfRepidCOok,
                           &GBC::AmountErnMoreCoinsCombo, &GBC::AmountOfTwiceCoins,   &GBC::numberOfAvialableCakes,
                           &GBC::AmountOfCandiesGolyAvilable, &GBC::AmountOfNorUserBooster, &GBC::AmountOf2ndWar,
                           &GBM::HardCurrencyGems,        &GBM::SoftCurrencyCoins};
    int before[std::size(all)];
    for (size_t i = 0; i < std::size(all); ++i) before[i] = all[i]();
    const SurpriseReward reward = SurpriseReward::Grant(c.draw);
    EXPECT_EQ(reward.flight, c.flight);
    // For a booster the sprite index equals the draw, so draw 4 gives 4; gems, coins and
    // out-of-range draws give -1.
    EXPECT_EQ(reward.boosterSprite, c.flight == SurpriseReward::Flight::booster ? c.draw : -1);
    // Only the case's own counter may move: draw 9 adds 5 gems and leaves the other ten as they
    // were. A null counter matches none of them, so for draws 12 and -1 all must stay unchanged.
    for (size_t i = 0; i < std::size(all); ++i)
        EXPECT_EQ(all[i](), before[i] + (all[i] == c.count ? c.amount : 0)) << "counter " << i;
}

// Draw 11 is absent because unlimited energy moves none of these counters; the map test above
// covers it. The values 12 and -1 lie just outside the table on either side.
INSTANTIATE_TEST_SUITE_P(
    Draws, SurpriseRewardTest,
    ::testing::Values(RewardCase{"0 auto serve", 0, SurpriseReward::Flight::booster, &GBC::AmountOfKhplaServing, 2},
                      RewardCase{"1 no burn", 1, SurpriseReward::Flight::booster, &GBC::AmountOfFireProof, 2},
                      RewardCase{"2 instant cook", 2, SurpriseReward::Flight::booster, &GBC::AmountOfRepidCOok, 2},
                      RewardCase{"3 combo extender", 3, SurpriseReward::Flight::booster, &GBC::AmountErnMoreCoinsCombo, 2},
                      RewardCase{"4 double coins", 4, SurpriseReward::Flight::booster, &GBC::AmountOfTwiceCoins, 2},
                      RewardCase{"5 cupcakes", 5, SurpriseReward::Flight::booster, &GBC::numberOfAvialableCakes, 2},
                      RewardCase{"6 candies", 6, SurpriseReward::Flight::booster, &GBC::AmountOfCandiesGolyAvilable, 2},
                      RewardCase{"7 more customers", 7, SurpriseReward::Flight::booster, &GBC::AmountOfNorUserBooster, 2},
                      RewardCase{"8 second chance", 8, SurpriseReward::Flight::booster, &GBC::AmountOf2ndWar, 2},
                      RewardCase{"9 gems", 9, SurpriseReward::Flight::gems, &GBM::HardCurrencyGems, 5},
                      RewardCase{"10 coins", 10, SurpriseReward::Flight::coins, &GBM::SoftCurrencyCoins, 500},
                      RewardCase{"12 out of range", 12, SurpriseReward::Flight::none, nullptr, 0},
                      RewardCase{"minus 1 out of range", -1, SurpriseReward::Flight::none, nullptr, 0}),
    [](const auto& info) { return testsupport::CaseName(info.param.name); });

class SurpriseRewardDraw : public testsupport::GameTestWorld {};

TEST_F(SurpriseRewardDraw, EveryRewardCanComeAndNoneOutsideTheTable) {
    // The seed makes the counts below the same on every run, so the limits can't fail by chance.
    engine::Random::Seed(11);
    int seen[SurpriseReward::kDraws] = {};
    for (int i = 0; i < 2400; ++i) {
        const int r = SurpriseReward::Draw();
        // Both limits are asserted before r is used as an index, because a value outside the table
        // would write past the array.
        ASSERT_GE(r, 0);
        ASSERT_LT(r, SurpriseReward::kDraws);
        ++seen[r];
    }
    // 200 expected each; equal chances keep every count well inside 130..270.
    for (int r = 0; r < SurpriseReward::kDraws; ++r) {
        // With twelve equal chances the standard deviation is about 13.5, so 70 either way is more
        // than five of them. The limits depend on 2400 draws over twelve rewards and have to be
        // worked out again if either number changes.
        EXPECT_GT(seen[r], 130) << r;
        EXPECT_LT(seen[r], 270) << r;
    }
}

}  // namespace
}  // namespace eventmaptest
