// The breakfast house's first-play guidance, played in the real scene: what
// the highlight shows, what a tap outside it does (nothing), the keys it
// leaves, and the cupcake and candy tutorials of levels 13 and 14.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "automation/LevelPlayFixture.h"
#include "economy/GameBusinessModel.h"
#include "economy/GameConstentController.h"
#include "engine/platform/DevicePreferences.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "kitchen/CookingItem.h"
#include "kitchen/Plate.h"
#include "kitchen/Stove.h"
#include "level/GamingInterfaceController.h"
#include "level/LevelLibrary.h"
#include "level/UserController.h"
#include "model/GamePlayState.h"
#include "tutorials/GuidanceMachine.h"

namespace {

using automationtest::BreakfastLevel;
using engine::DevicePreferences;
using GBM = GameBusinessModel;
using GCC = GameConstentController;

// These paths are looked up as written by world->Find. If a scene object is renamed, HoleOver just
// stays false, so the tests time out instead of naming the missing object.
const std::string kSource = "Canvas/Kitchen/CrapeSource";
const std::string kToaster = "Canvas/Kitchen/Toaster1";
const std::string kPlate = "Canvas/Kitchen/Plate1";
const std::string kChocolate = "Canvas/Kitchen/Chocolate";
const std::string kCoffee = "Canvas/Kitchen/CoffeeMachine1";
const std::string kCake = "Canvas/HUD/CakeButton";
const std::string kCandy = "Canvas/HUD/SweetButton";

// Fixture for the guided levels. A test stores any preferences it needs, calls Start, then
// alternates Tap with RunUntil or Run and reads the result from the guide, the kitchen objects and
// the stored keys. The order matters: preferences written after Start would come too late to stand
// for what an earlier play left behind.
class GuidanceTest : public automationtest::LevelPlayTest {
protected:
    // Null both when no tutorial object exists and when the current one is not a GuidanceMachine.
    // HoleOver and HighlightShown accept that, but tests that dereference the result directly need
    // a started level.
    GuidanceMachine* Guide() const { return dynamic_cast<GuidanceMachine*>(RestaurantTutorials::instance); }
    engine::SceneObject* Object(const std::string& path) const { return world->Find(path); }

    // Whether the highlight is up with its hole over the middle of `path`.
    bool HoleOver(const std::string& path) const {
        engine::Vec2 hole;
        const GuidanceMachine* guide = Guide();
        const engine::SceneObject* object = Object(path);
        // A missing guide, a missing object and a hidden highlight all count as "not yet", so this
        // can be polled with RunUntil from the first frame.
        if (guide == nullptr || object == nullptr || !guide->HighlightShown(hole)) return false;
        engine::Vec2 low, size;
        object->WorldRect(low, size);
        // The rectangle comes as its low corner and its size. With low (100, 40) and size (60, 20)
        // the middle is (130, 50); a hole at (130.5, 50) matches, while one at (131, 50) does not
        // because the comparison is strict.
        const engine::Vec2 middle = low + size * 0.5f;
        return std::abs(hole.x - middle.x) < 1.0f && std::abs(hole.y - middle.y) < 1.0f;
    }
    // Also false when there is no guide at all, so a test expecting no highlight should check the
    // guide's own flags beside it.
    bool HighlightShown() const {
        engine::Vec2 hole;
        return Guide() != nullptr && Guide()->HighlightShown(hole);
    }
    // Counts 60 frames to the second, so 15 seconds allow up to 900 frames. The condition is
    // tested before each frame and once more at the end: one that already holds costs no frame,
    // and one met by the last frame still counts. It is evaluated many times, so it must not
    // change anything.
    bool RunUntil(const std::function<bool()>& done, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0f) && !done(); ++i) Frame();
        return done();
    }
    // Dereferences the lookup unchecked, as FirstPlate does, so the level must be started and the
    // kitchen must contain the object.
    Stove& Toaster() const { return *Object(kToaster)->GetComponent<Stove>(); }
    Plate& FirstPlate() const { return *Object(kPlate)->GetComponent<Plate>(); }
    int PresentCustomers() const { return static_cast<int>(UserController::instance->presentUser.size()); }
    // A key that was never written and one stored as 0 both read as 0 here.
    static int LevelKey(int levelNo) { return GBM::Get_Int_PreferenceValue(GCC::TutorialPlayedKey(levelNo), 0); }
    // Matches a part of any line the log holds, not just the newest, so the text searched for has
    // to be specific to the event awaited.
    bool Logged(const std::string& part) const {
        const auto& lines = engine::Log::Lines();
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; });
    }

    // Level 1, the first guided level: the chocolate crepe, then the coffee, then plain orders.
    SubLevels level1 = BreakfastLevel(120.0f, 30, {{"crapeChocolate"}, {"drink"}, {"crape"}, {"crape"}, {"crape"}}, 0, 1);
};

TEST_F(GuidanceTest, ATapOutsideTheHoleDoesNothingAndTheHighlightFollowsEachStep) {
    Start(level1);
    ASSERT_TRUE(RunUntil([&] { return HoleOver(kSource); }, 15.0f)) << "the first order starts at the crepe source";
    EXPECT_TRUE(Guide()->isGuidnessLevel);
    EXPECT_EQ(PresentCustomers(), 1) << "the others wait while the dish is taught";

    // Everything outside the hole: the plate, the chocolate, the coffee, the pause button.
    for (const std::string& path : {kPlate, kChocolate, kCoffee, std::string("Canvas/HUD/PauseButton")}) Tap(path);
    EXPECT_TRUE(Toaster().isOvenIsEmpty);
    EXPECT_FALSE(FirstPlate().isHeadItemIsKeepInPlate);
    EXPECT_EQ(world->TimeScale(), 1.0f) << "the pause button is under the mask";

    Tap(kSource);
    EXPECT_FALSE(Toaster().isOvenIsEmpty) << "the crepe source takes the tap through the hole";
    EXPECT_TRUE(Guide()->TapsHeld()) << "while the crepe cooks every tap is held";
    // A repeated tap during the hold must not disturb the sequence: the hole is still expected to
    // move on to the toaster.
    Tap(kSource);

    ASSERT_TRUE(RunUntil([&] { return HoleOver(kToaster); }, 15.0f));
    // Cooked on a guided level, the crepe waits well past its burning time.
    Run(30.0f);
    // Fetched only after the long wait, since the point is that the same toaster still holds an
    // unburnt crepe. The null check below guards the reads that follow.
    CookingItem* crepe = Toaster().cookingItem.Get();
    ASSERT_NE(crepe, nullptr);
    EXPECT_TRUE(crepe->isCooked);
    EXPECT_FALSE(crepe->isBurn);

    Tap(kToaster);
    // There is no RunUntil between these steps: the hole must already be over the next object when
    // Tap returns.
    EXPECT_TRUE(HoleOver(kChocolate));
    EXPECT_TRUE(FirstPlate().isHeadItemIsKeepInPlate);
    Tap(kChocolate);
    EXPECT_TRUE(HoleOver(kPlate));
    // The dish key is set when the last step is shown, before the plate is tapped. The level key
    // is separate and stays 0 until the coffee step appears.
    EXPECT_EQ(DevicePreferences::GetInt("Rest1ToastChocolateTut", 0), 1) << "the dish is done once its plate is shown";
    EXPECT_EQ(LevelKey(1), 0) << "the chocolate crepe leaves the level guided";

    Tap(kPlate);
    EXPECT_FALSE(FirstPlate().isHeadItemIsKeepInPlate) << "served";
    ASSERT_TRUE(RunUntil([&] { return HoleOver(kCoffee); }, 20.0f)) << "the coffee order is shown next";
    // Read before the coffee machine is tapped: showing the coffee step is enough to close the
    // guided level and store both keys.
    EXPECT_EQ(LevelKey(1), 1);
    EXPECT_FALSE(Guide()->isGuidnessLevel);
    EXPECT_EQ(DevicePreferences::GetInt("Rest1CoffeeTut", 0), 1);
}

TEST_F(GuidanceTest, AReplayIsNotGuided) {
    // Stored before Start, so the level opens as one whose guidance has already been played.
    GBM::Set_Int_PreferenceValue(GCC::TutorialPlayedKey(1, 1, "Hometown_Map"), 1);
    Start(level1);
    Run(8.0f);
    EXPECT_FALSE(Guide()->isGuidnessLevel);
    EXPECT_FALSE(HighlightShown());
    EXPECT_FALSE(Guide()->TapsHeld());
    // Eight seconds off a 120 second level leaves 112, so the limit of 113 allows one second of
    // slack.
    EXPECT_LE(GamingInterfaceController::instance->stageCounterIndication, 113) << "an unguided level's clock runs";
    Tap(kSource);
    EXPECT_FALSE(Toaster().isOvenIsEmpty);
    EXPECT_GT(PresentCustomers(), 1);
}

TEST_F(GuidanceTest, SubLevelTwoNeverGuidesAndKeepsTheKeys) {
    // A step key such as a half-finished lesson leaves behind. Sub-level 1 clears its step keys
    // when it starts again, and this test makes sure that sub-level 2 does not.
    DevicePreferences::SetInt("Rest1ToastChocolateTutcrapyClicked", 1);
    SubLevels second = level1;
    // Only the sub-level differs from level1; the level number and orders stay the same, so
    // nothing else can explain the missing guidance.
    second.subLevelNo = 2;
    Start(second);
    Run(8.0f);
    EXPECT_FALSE(Guide()->isGuidnessLevel);
    EXPECT_FALSE(HighlightShown());
    EXPECT_TRUE(DevicePreferences::HasKey("Rest1ToastChocolateTutcrapyClicked"));
}

TEST_F(GuidanceTest, QuittingHalfWayStartsTheDishAgainFromItsFirstStep) {
    Start(level1);
    ASSERT_TRUE(RunUntil([&] { return HoleOver(kSource); }, 15.0f));
    Tap(kSource);
    ASSERT_TRUE(RunUntil([&] { return HoleOver(kToaster); }, 15.0f));
    EXPECT_TRUE(DevicePreferences::HasKey("Rest1ToastChocolateTutStoveClicked"));
    // Destroys the scene but not the device preferences, which is how quitting in mid-lesson looks
    // to the next start.
    world.reset();

    Start(level1);
    // A fifth of a second is enough for the level to open, so the old step key must be cleared at
    // the start and not when the dish is cooked again.
    Run(0.2f);
    EXPECT_FALSE(DevicePreferences::HasKey("Rest1ToastChocolateTutStoveClicked"));
    EXPECT_TRUE(RunUntil([&] { return HoleOver(kSource); }, 15.0f));
}

TEST_F(GuidanceTest, AFirstOrderTheGuidanceDoesNotTeachReleasesTheInput) {
    Start(BreakfastLevel(120.0f, 30, {{"crape"}, {"drink"}, {"crape"}}, 0, 1));
    // Waits for the log line because a hidden highlight alone can't tell guidance that has given
    // up from guidance that has not begun.
    ASSERT_TRUE(RunUntil([&] { return Logged("is not a dish its guidance teaches"); }, 15.0f));
    EXPECT_FALSE(Guide()->isGuidnessLevel);
    EXPECT_FALSE(Guide()->TapsHeld());
    EXPECT_FALSE(HighlightShown());
    Tap(kSource);
    EXPECT_FALSE(Toaster().isOvenIsEmpty);
    EXPECT_TRUE(RunUntil([&] { return PresentCustomers() > 1; }, 10.0f)) << "the other customers come";
    EXPECT_EQ(LevelKey(1), 0) << "nothing was taught";
}

TEST_F(GuidanceTest, AStepWhoseItemIsMissingIsSkippedWithOneLine) {
    Start(level1);
    ASSERT_TRUE(RunUntil([&] { return HoleOver(kSource); }, 15.0f));
    // Done only after the first hole is shown, so index 0 has served its step and the gap is met
    // on the next one.
    Guide()->tutorialObjects.resize(1);  // the toaster, index 1, is missing
    Tap(kSource);
    ASSERT_TRUE(RunUntil([&] { return Logged("tutorialObjects has no item 1"); }, 15.0f));
    EXPECT_FALSE(HighlightShown());
    EXPECT_FALSE(Guide()->TapsHeld()) << "the player is free for the skipped step";
    // This key also appears in normal play once the toaster step is reached, so a skipped step
    // still records its progress.
    EXPECT_TRUE(DevicePreferences::HasKey("Rest1ToastChocolateTutStoveClicked"));
    Tap(kToaster);
    EXPECT_TRUE(FirstPlate().isHeadItemIsKeepInPlate) << "the cooked crepe still goes to its plate";
}

// Adds the stock counts and the two sweet levels. Both levels have the same orders and differ only
// in number, so the number alone selects the lesson.
class SweetTutorialTest : public GuidanceTest {
protected:
    // Call before Start: the sweet buttons depend on the map level reached, and a level opened
    // without it has no cupcake button to teach.
    void Reach(int mapLevel) { GBM::Set_Int_PreferenceValue(GCC::MapLevelKey("Hometown_Map"), mapLevel); }
    // The 5 here and the 1 for candies are what is read when no stock is stored. The tests
    // therefore compare a count with its earlier value, for example 5 then 4, and not with a fixed
    // number.
    static int Cupcakes() { return GBM::Get_Int_PreferenceValue(GCC::TotalNoOfCupCakes, 5); }
    static int Candies() { return GBM::Get_Int_PreferenceValue(GCC::TotalNoOfCandies, 1); }
    SubLevels level13 = BreakfastLevel(120.0f, 30, {{"crapeChocolate"}, {"drink"}, {"crape"}}, 0, 13);
    SubLevels level14 = BreakfastLevel(120.0f, 30, {{"crapeChocolate"}, {"drink"}, {"crape"}}, 0, 14);
};

TEST_F(SweetTutorialTest, TheCupcakeTutorialRunsOnceOnLevel13) {
    Reach(13);
    Start(level13);
    ASSERT_TRUE(RunUntil([&] { return HoleOver(kCake); }, 20.0f));
    EXPECT_TRUE(Object("Canvas/Guidance/Overlay/Hand")->ActiveInHierarchy());
    EXPECT_TRUE(Object("Canvas/Guidance/Overlay/IntroPopUp")->ActiveInHierarchy());
    EXPECT_EQ(PresentCustomers(), 1);
    Tap(kSource);
    EXPECT_TRUE(Toaster().isOvenIsEmpty) << "only the cupcake answers";
    const int before = Cupcakes();
    Tap(kCake);
    EXPECT_EQ(Cupcakes(), before - 1);
    EXPECT_FALSE(HighlightShown());
    EXPECT_EQ(GBM::Get_Int_PreferenceValue(GCC::CupCakesTutorialPlayed, 0), 1);
    EXPECT_EQ(LevelKey(13), 1);
    EXPECT_TRUE(RunUntil([&] { return PresentCustomers() > 1; }, 10.0f));
    world.reset();

    Start(level13);
    // The played key outlives the first world, so ten seconds of the same level must pass without
    // the lesson.
    Run(10.0f);
    EXPECT_FALSE(HighlightShown()) << "shown once";
    EXPECT_FALSE(Guide()->isSweetCakeTut);
}

TEST_F(SweetTutorialTest, TheCandyTutorialHoldsTheCupcakeButtonUntilTheCandyIsUsed) {
    Reach(14);
    Start(level14);
    ASSERT_TRUE(RunUntil([&] { return HoleOver(kCandy); }, 10.0f));
    const engine::Button* cake = Object(kCake)->GetComponent<engine::Button>();
    // The candy lesson disables the cupcake button itself, besides masking it, and must enable it
    // again once the candy is used.
    EXPECT_FALSE(cake->interactable);
    const int cupcakes = Cupcakes();
    Tap(kCake);
    EXPECT_EQ(Cupcakes(), cupcakes);
    const int candies = Candies();
    Tap(kCandy);
    EXPECT_EQ(Candies(), candies - 1);
    EXPECT_TRUE(cake->interactable);
    EXPECT_EQ(GBM::Get_Int_PreferenceValue(GCC::CandiesTutorialPlayed, 0), 1);
    EXPECT_EQ(LevelKey(14), 1);
    world.reset();

    Start(level14);
    Run(5.0f);
    EXPECT_FALSE(HighlightShown());
    // Looked up afresh because the earlier pointer went away with the first world.
    EXPECT_TRUE(Object(kCake)->GetComponent<engine::Button>()->interactable);
}

TEST_F(SweetTutorialTest, WithoutTheButtonLevel13PlaysFreely) {
    // A player below the cupcake's unlock level has no button to point at.
    Start(level13);
    Run(8.0f);
    EXPECT_FALSE(Guide()->isGuidnessLevel);
    EXPECT_FALSE(Guide()->isSweetCakeTut);
    EXPECT_GT(PresentCustomers(), 1);
    // The lesson must not be marked as played when it could not be shown, or the player would
    // never get it later.
    EXPECT_EQ(GBM::Get_Int_PreferenceValue(GCC::CupCakesTutorialPlayed, 0), 0);
}

TEST_F(SweetTutorialTest, WithNoneLeftToUseLevels13And14PlayFreelyAndTheLessonWaits) {
    // A player who used every cupcake (or candy) before its lesson: pointing
    // at the button would hold the customers for the whole level.
    struct Case {
        int level;
        const char* stockKey;
        const char* playedKey;
    };
    // The table borrows its text from the key strings of GameConstentController, which must stay
    // unchanged while it is in use.
    const Case cases[] = {{13, GCC::TotalNoOfCupCakes.c_str(), GCC::CupCakesTutorialPlayed.c_str()},
                          {14, GCC::TotalNoOfCandies.c_str(), GCC::CandiesTutorialPlayed.c_str()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        Reach(c.level);
        // The zero has to be stored explicitly, since a missing stock key would read as the
        // default and not as an empty stock.
        GBM::Set_Int_PreferenceValue(c.stockKey, 0);
        Start(c.level == 13 ? level13 : level14);
        Run(8.0f);
        EXPECT_FALSE(Guide()->isSweetCakeTut);
        EXPECT_FALSE(Guide()->isSwwetCandyTut);
        EXPECT_GT(PresentCustomers(), 1) << "the customers keep coming";
        EXPECT_EQ(GBM::Get_Int_PreferenceValue(c.playedKey, 0), 0) << "the lesson waits for a later play";
        // Each case needs a fresh scene. Preferences are not cleared between them, so the cupcake
        // stock set to 0 for level 13 is still stored when level 14 runs.
        world.reset();
    }
}

TEST_F(GuidanceTest, TheBotFollowsTheHighlightAndWinsAGuidedLevel) {
    bot = std::make_unique<AutoplayBot>();
    // The last customer orders two items, so after the lessons the bot must also complete a
    // combined order unaided.
    Start(BreakfastLevel(120.0f, 30, {{"crapeChocolate"}, {"drink"}, {"crape"}, {"crape", "drink"}}, 0, 1));
    const LevelOutcome outcome = RunToOutcome(200.0f);
    EXPECT_EQ(outcome.state, LevelOutcome::State::Won);
    EXPECT_EQ(LevelKey(1), 1) << "the guidance was followed to its end";
    // Stops the test before front() is called on an empty list.
    ASSERT_FALSE(tapActions.empty());
    EXPECT_EQ(tapActions.front(), "follow the highlight");
}

// A fresh install's very first level (the shipped 1-1) is the first guided
// one: the chocolate is on the counter, the highlight leads from the first
// order, and the bot, following it as a new player would, wins the level and
// closes its guidance.
TEST_F(GuidanceTest, TheShippedFirstLevelLeadsANewPlayerFromItsFirstOrder) {
    // A pointer into the library's own data, read again for the level time after Start.
    const SubLevels* first = LevelLibrary::Instance().Find("BreakFastRes", 1, 1);
    ASSERT_NE(first, nullptr);
    Start(*first);
    ASSERT_TRUE(RunUntil([&] { return HoleOver(kSource); }, 15.0f)) << "the first order is led by the highlight";
    EXPECT_TRUE(Guide()->isGuidnessLevel);
    ASSERT_NE(Object(kChocolate), nullptr);
    EXPECT_TRUE(Object(kChocolate)->ActiveInHierarchy()) << "the taught topping is in the kitchen on level 1";

    // The bot joins only after the first highlight has been checked; added earlier, it could tap
    // the source before the test saw the hole there.
    bot = std::make_unique<AutoplayBot>();
    // The limit lies 30 seconds beyond the level's own time, so it follows the shipped level if
    // its length is changed.
    const LevelOutcome outcome = RunToOutcome(first->levelTime + 30.0f);
    EXPECT_EQ(outcome.state, LevelOutcome::State::Won);
    EXPECT_EQ(LevelKey(1), 1) << "the guidance was followed to its end";
    EXPECT_EQ(DevicePreferences::GetInt("Rest1CoffeeTut", 0), 1) << "the coffee closed the guided level";
}

}  // namespace
