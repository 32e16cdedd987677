// A level in progress is marked in the progress store: the win, the loss and
// the leave clear it; a level that goes any other way costs its life once,
// now (another scene over it) or at the next start (quit or killed).
#include <functional>
#include <ostream>
#include <string>

#include "economy/UnfinishedLevel.h"
#include "engine/platform/Log.h"
#include "level/OutcomeFixture.h"
#include "persistence/ProgressStore.h"

namespace outcometest {
namespace {

using leveltest::TimedLevel;

// Adds to OutcomeTest a start that is complete only once the store holds the mark, so a test that
// then leaves, quits or changes scene acts on a level already in progress.
class UnfinishedLevelTest : public OutcomeTest {
protected:
    // The mark comes one frame after the level's first: the store has been read by then.
    void StartMarked(const SubLevels& level) {
        StartPlaying(level);
        // A failed ASSERT returns from this helper only; the calling test runs on.
        ASSERT_EQ(UnfinishedLevel::Marked(), "4-2");
    }
};

// The mark is checked first in the running store, then through a second store that reads the same
// folder.
TEST_F(UnfinishedLevelTest, TheMarkIsSetAtTheStartAndSavedAtOnce) {
    Start(TimedLevel(30.0f, 10));
    Frame();
    Frame();
    EXPECT_EQ(UnfinishedLevel::Marked(), "4-2");
    // Handed to the disk already: a kill once it is written finds it.
    ASSERT_TRUE(store->store.WaitForSaves());
    // A separate object has nothing in memory, so what it finds can only have come from the files.
    ProgressStore disk;
    disk.BuildPaths(folder.Path());
    disk.LoadData();
    const auto* saved = disk.prefStringList->FindFirst(UnfinishedLevel::kKey);
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->prefValue.value_or(""), "4-2");
}

// Each case plays one ending on a world of its own, and lives are compared before and after the
// scene is destroyed, so a second charge during teardown would show.
TEST_F(UnfinishedLevelTest, EveryEndOfTheLevelClearsTheMarkAndTakesAtMostItsOwnLife) {
    struct Case {
        const char* name;
        std::function<void()> end;
        int livesTaken;
    };
    // The lambdas capture the fixture, not the world, so they act on whichever world SetUp built
    // last.
    const Case cases[] = {
        {"won", [this] { Win(); }, 0},
        {"lost", [this] { Lose(); }, 1},
        {"left from the pause popup",
         [this] {
             StartMarked(TimedLevel(60.0f, 10));
             Tap("HUD/PauseButton");
             Seconds(0.6f);
             Tap("PausePopUp/LeaveButton");
             Seconds(1.1f);
             Tap("LeavePopUp/LeaveButton");
         },
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The framework has already run SetUp once before the body, so each round tears down
        // first; the framework's own TearDown closes the last round.
        TearDown();
        SetUp();
        GBM::Lives(5);
        c.end();
        EXPECT_EQ(UnfinishedLevel::Marked(), "");
        EXPECT_EQ(5 - GBM::Lives(), c.livesTaken);
        // Nothing more when the scene goes afterwards.
        world.reset();
        EXPECT_EQ(5 - GBM::Lives(), c.livesTaken);
    }
}

// Time running out and the pause popup both stop play without deciding the level, so the mark has
// to outlast them.
TEST_F(UnfinishedLevelTest, AnOfferOrThePausePopupKeepsTheLevelInProgress) {
    ReachTimeUp();
    EXPECT_EQ(UnfinishedLevel::Marked(), "4-2");
    controller->GrantMoreTimeToPlayGame();
    Seconds(1.2f);
    Tap("HUD/PauseButton");
    Seconds(0.6f);
    EXPECT_EQ(UnfinishedLevel::Marked(), "4-2");
}

TEST_F(UnfinishedLevelTest, ALevelSceneClosedAnyOtherWayCostsItsLifeThereOnce) {
    // An empty scene is enough: the life is charged because the level scene closes, whatever
    // replaces it.
    world->RegisterScene("Elsewhere", [](engine::Scene&) {});
    GBM::Lives(5);
    StartMarked(TimedLevel(60.0f, 10));
    // Opened after the level has started, so the count of one covers the scene change alone.
    engine::Log::Capture log;
    ASSERT_TRUE(world->LoadSceneNow("Elsewhere"));
    Frame();
    EXPECT_EQ(GBM::Lives(), 4);
    EXPECT_EQ(UnfinishedLevel::Marked(), "");
    EXPECT_EQ(log.Count(), 1u);
    EXPECT_TRUE(log.Contains("Level 4-2 was left unfinished (the level scene closed): one life taken, 4 left"));
    // The mark is already cleared, so destroying the world finds nothing to charge: 5 lives became
    // 4 and stay 4.
    world.reset();
    EXPECT_EQ(GBM::Lives(), 4);
}

// The scene is destroyed here too, but Quit comes first, so no life is taken now and the mark
// stays to be settled later.
TEST_F(UnfinishedLevelTest, QuittingDuringALevelLeavesTheMarkForTheNextStart) {
    GBM::Lives(5);
    StartMarked(TimedLevel(60.0f, 10));
    world->Quit();
    world.reset();
    EXPECT_EQ(GBM::Lives(), 5);
    EXPECT_EQ(UnfinishedLevel::Marked(), "4-2");
}

TEST_F(UnfinishedLevelTest, ALevelStartedWhileAMarkIsLeftSettlesItFirst) {
    GBM::Lives(5);
    // A level other than the fixture's 4-2, so the old mark and the new one can be told apart. The
    // old one must be settled before the new one overwrites it, or its life would never be taken.
    GBM::Set_String_PreferenceValue(UnfinishedLevel::kKey, "9-1");
    engine::Log::Capture log;
    StartPlaying(TimedLevel(60.0f, 10));
    EXPECT_EQ(GBM::Lives(), 4);
    EXPECT_TRUE(log.Contains("Level 9-1 was left unfinished (another level started)"));
    EXPECT_EQ(UnfinishedLevel::Marked(), "4-2");
}

// `lives` and `unlimited` are the state before settling, `after` the lives left, and `logged` the
// end of the line that follows the reason.
struct SettleCase {
    const char* name;
    int lives;
    bool unlimited;
    int after;
    const char* logged;
};
void PrintTo(const SettleCase& c, std::ostream* os) { *os << c.name; }

class UnfinishedLevelSettleTest : public OutcomeTest, public ::testing::WithParamInterface<SettleCase> {};

// Settle returns true because a mark was found, not because a life was taken: with 0 lives or
// unlimited lives it still returns true and logs, but the count stays. The second call finds no
// mark, returns false and logs nothing.
TEST_P(UnfinishedLevelSettleTest, AMarkFoundTakesOneLifeOnceWithALine) {
    const SettleCase& c = GetParam();
    GBM::Lives(c.lives);
    GBM::InfiniteEnergyActivated(c.unlimited);
    GBM::Set_String_PreferenceValue(UnfinishedLevel::kKey, "3-1");
    engine::Log::Capture log;
    EXPECT_TRUE(UnfinishedLevel::Settle("the game was closed during it"));
    EXPECT_EQ(GBM::Lives(), c.after);
    EXPECT_EQ(log.Count(), 1u);
    EXPECT_TRUE(log.Contains(std::string("Level 3-1 was left unfinished (the game was closed during it): ") + c.logged));
    // Once.
    EXPECT_FALSE(UnfinishedLevel::Settle("the game was closed during it"));
    EXPECT_EQ(GBM::Lives(), c.after);
    EXPECT_EQ(log.Count(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Outcome, UnfinishedLevelSettleTest,
    ::testing::Values(SettleCase{"FullLives", 5, false, 4, "one life taken, 4 left"},
                      SettleCase{"TheLastLife", 1, false, 0, "one life taken, 0 left"},
                      SettleCase{"NoneLeft", 0, false, 0, "no life taken"},
                      SettleCase{"UnlimitedLives", 3, true, 3, "no life taken"}),
    [](const ::testing::TestParamInfo<SettleCase>& info) { return std::string(info.param.name); });

// Asking about a mark that was never set must not create an empty entry in the store.
TEST_F(OutcomeTest, NoMarkNoLifeAndTheSaveKeepsNoKey) {
    GBM::Lives(5);
    EXPECT_FALSE(UnfinishedLevel::Settle("the game was closed during it"));
    EXPECT_EQ(GBM::Lives(), 5);
    EXPECT_EQ(store->store.prefStringList->FindFirst(UnfinishedLevel::kKey), nullptr);
}

}  // namespace
}  // namespace outcometest
