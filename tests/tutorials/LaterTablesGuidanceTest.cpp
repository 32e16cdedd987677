// The donut shop's and the seafood restaurant's first-play guidance, played
// in the real scenes: the highlight over each step's item in turn, the keys
// the steps leave, the level key set by the dish that closes the level, the
// seafood fish taught once, a replay without guidance, and the bot following
// the highlight to a win on each table's first guided level.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "automation/LevelPlayFixture.h"
#include "economy/GameBusinessModel.h"
#include "engine/platform/DevicePreferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "kitchen/RestaurantTutorials.h"
#include "support/CaseName.h"
#include "tutorials/GuidanceMachine.h"
#include "tutorials/Restaurant3Guidness.h"
#include "tutorials/Restuarant4TGuidness.h"

namespace {

using automationtest::TableLevel;
using engine::DevicePreferences;
using GBM = GameBusinessModel;

const std::string kStepText = "Canvas/Guidance/Overlay/StepPanel/Info";

class LaterTablesGuidanceTest : public automationtest::LevelPlayTest {
protected:
    // The cast gives null both when no tutorial instance exists and when the instance is of
    // another type. The helpers below check for that; the tests dereference it directly once the
    // scene has started.
    GuidanceMachine* Guide() const { return dynamic_cast<GuidanceMachine*>(RestaurantTutorials::instance); }

    // Whether the highlight's hole sits over tutorial object `index`.
    bool HoleOver(int index) const {
        engine::Vec2 hole;
        const GuidanceMachine* guide = Guide();
        // HighlightShown both answers whether a highlight is up and fills in the hole's centre, so
        // `hole` has a meaning only after a true result.
        if (guide == nullptr || !guide->HighlightShown(hole)) return false;
        // The index is checked against the scene's own list, so a table number with no object
        // behind it counts as not highlighted instead of reading out of bounds.
        if (index < 0 || static_cast<size_t>(index) >= guide->tutorialObjects.size()) return false;
        const engine::Image* image = guide->tutorialObjects[static_cast<size_t>(index)].Get();
        if (image == nullptr) return false;
        engine::Vec2 low, size;
        image->Object().WorldRect(low, size);
        // WorldRect gives the low corner and the size, so the centre is half the size further on:
        // a low x of 100 and a width of 40 give 120. The hole may then lie less than one unit away
        // on each axis.
        const engine::Vec2 middle = low + size * 0.5f;
        return std::abs(hole.x - middle.x) < 1.0f && std::abs(hole.y - middle.y) < 1.0f;
    }
    bool HighlightShown() const {
        engine::Vec2 hole;
        return Guide() != nullptr && Guide()->HighlightShown(hole);
    }
    std::string StepText() const {
        // A missing or hidden label reads as an empty string, so a comparison with a real phrase
        // fails cleanly while no step is on show.
        const engine::SceneObject* label = world->Find(kStepText);
        if (label == nullptr || !label->ActiveInHierarchy()) return "";
        return label->GetComponent<engine::Text>()->text;
    }
    bool RunUntil(const std::function<bool()>& done, float seconds) {
        // Seconds are turned into frames at 60 a second, so 20 seconds allow at most 1200 frames.
        // The condition is tested before each frame, so one that already holds costs no frames.
        for (int i = 0; i < static_cast<int>(seconds * 60.0f) && !done(); ++i) Frame();
        // The condition is evaluated once more here, which also counts a success reached on the
        // last frame. It must therefore be free of side effects.
        return done();
    }
    // Waits for the highlight over `index`, checks its phrase, then taps `path` through the hole.
    void Step(int index, const std::string& phrase, const std::string& path) {
        // The wait covers cooking time and customers arriving. A failure here leaves Step without
        // tapping, but the calling test goes on, so later failures may follow from this one.
        ASSERT_TRUE(RunUntil([&] { return HoleOver(index); }, 20.0f)) << "no highlight over item " << index;
        EXPECT_EQ(StepText(), phrase);
        Tap(path);
    }
    // The default of 0 makes a key that was never written look the same as one holding 0. Tests
    // that care about the difference ask HasKey.
    static int Key(const std::string& key) { return GBM::Get_Int_PreferenceValue(key, 0); }
};

TEST_F(LaterTablesGuidanceTest, TheDonutShopTeachesTheStrawberryDonutThenTheMilkshakeClosesLevel1) {
    // The first argument of TableLevel is the table and the last is the level, so this is level 1
    // of table 3. The plain donut among the orders has no guidance.
    Start(TableLevel(3, 150.0f, 20, {{"donutStrawberryCream"}, {"drink"}, {"donut"}}, 0, 1), "DonutShopRes");
    Step(0, "Tap the dough to fry a donut.", "Canvas/Kitchen/Donut");
    EXPECT_TRUE(Guide()->isGuidnessLevel);
    // Between the dough and the fried donut there is nothing useful to tap, so the guidance holds
    // all input until the next item is ready.
    EXPECT_TRUE(Guide()->TapsHeld()) << "while the donut fries every tap is held";
    Step(1, "Tap the fried donut to put it on a plate.", "Canvas/Kitchen/Fryer1");
    ASSERT_NE(Guide()->guidenessCircle.Get(), nullptr);
    // Read just after an advance, while the ring is still filling. The seafood test makes the
    // opposite check on its own ring.
    EXPECT_LT(Guide()->guidenessCircle->fillAmount, 1.0f) << "the donut guidance fills its ring at each advance";
    Step(7, "Add strawberry cream.", "Canvas/Kitchen/StrawberryCream");
    // No wait is needed: the cream's tap moves the highlight to the plate at once, as nothing has
    // to cook in between.
    ASSERT_TRUE(HoleOver(2));
    EXPECT_EQ(StepText(), "Tap the donut to serve it.");
    // The dish's key is written when the highlight reaches the serving step, before the plate is
    // tapped.
    EXPECT_EQ(DevicePreferences::GetInt(Restaurant3Guidness::Rest3DonutStrawberryTut, 0), 1);
    // The digits in the key are the level followed by the table: 13 is level 1 of table 3, and 34
    // is level 3 of table 4. Swapping them would address another level.
    EXPECT_EQ(Key("TutorialPlayed13Hometown_Map"), 0) << "the donut leaves the level guided";
    Tap("Canvas/Kitchen/DonutPlate1");
    ASSERT_TRUE(RunUntil([&] { return HoleOver(12); }, 30.0f)) << "the milkshake order is shown next";
    EXPECT_EQ(StepText(), "Tap the milkshake to serve it.");
    // The level key is set as soon as the milkshake is highlighted and does not wait for it to be
    // served. The drink has no steps, so showing it completes both its own key and the level's.
    EXPECT_EQ(Key("TutorialPlayed13Hometown_Map"), 1);
    EXPECT_FALSE(Guide()->isGuidnessLevel);
    EXPECT_EQ(DevicePreferences::GetInt(Restaurant3Guidness::Rest3DrinkTut, 0), 1);
}

TEST_F(LaterTablesGuidanceTest, TheSeafoodFirstGuidedLevelTeachesLobsterThenFishOnceThenTheWineClosesIt) {
    Start(TableLevel(4, 180.0f, 20, {{"loobster"}, {"fish"}, {"wine"}, {"fish"}}, 0, 3), "SeaFoodRes");
    engine::Image* ring = Guide()->guidenessCircle.Get();
    ASSERT_NE(ring, nullptr);
    // Sampled before the first step, so that the comparison after two advances shows any change,
    // whatever value the ring starts with.
    const float fill = ring->fillAmount;
    Step(0, "Tap a lobster to cook it.", "Canvas/Kitchen/Lobster");
    Step(1, "Tap the cooked lobster to put it on a plate.", "Canvas/Kitchen/LobsterPot1");
    // A tenth of a second after an advance an animated ring would be a fifth full.
    EXPECT_EQ(ring->fillAmount, fill) << "the seafood guidance has no ring animation";
    ASSERT_TRUE(HoleOver(2));
    EXPECT_EQ(DevicePreferences::GetInt(Restuarant4TGuidness::Rest4LoobsterTut, 0), 1);
    Tap("Canvas/Kitchen/LobsterPlate1");
    Step(3, "Tap a fish to grill it.", "Canvas/Kitchen/Fish");
    Step(4, "Tap the grilled fish to put it on a plate.", "Canvas/Kitchen/FishGrill1");
    ASSERT_TRUE(HoleOver(5));
    // As with the lobster, reaching the plate step completes the dish, but the level key still
    // reads 0 because neither dish closes the level.
    EXPECT_EQ(DevicePreferences::GetInt(Restuarant4TGuidness::Rest4FishTut, 0), 1);
    EXPECT_EQ(Key("TutorialPlayed34Hometown_Map"), 0) << "neither the lobster nor the fish closes the level";
    Tap("Canvas/Kitchen/FishPlate1");
    ASSERT_TRUE(RunUntil([&] { return HoleOver(10); }, 30.0f)) << "the wine order is shown next";
    EXPECT_EQ(Key("TutorialPlayed34Hometown_Map"), 1);
    EXPECT_FALSE(Guide()->isGuidnessLevel);
}

TEST_F(LaterTablesGuidanceTest, AFishTaughtOnALevelLeftBeforeTheWineIsTaughtAgain) {
    // The fish was taught on a first play that was left before the wine.
    DevicePreferences::SetInt("Rest4FishTutFishClicked", 1);
    // Both the first step's key and the whole-dish key are stored, while the level key is left
    // unset. That combination stands for a level abandoned after the fish.
    DevicePreferences::SetInt(Restuarant4TGuidness::Rest4FishTut, 1);
    Start(TableLevel(4, 180.0f, 20, {{"loobster"}, {"fish"}, {"wine"}}, 0, 3), "SeaFoodRes");
    // A few frames let the guidance start and clear the stale keys before they are read.
    Run(0.2f);
    // HasKey is asked instead of the value because the keys have to be deleted; a stored 0 would
    // pass a check on the value.
    EXPECT_FALSE(DevicePreferences::HasKey(Restuarant4TGuidness::Rest4FishTut))
        << "level 3 is not done: the fish starts again from its first step";
    EXPECT_FALSE(DevicePreferences::HasKey("Rest4FishTutFishClicked"));
    ASSERT_TRUE(RunUntil([&] { return HoleOver(0); }, 20.0f)) << "the lobster is taught first";
}

TEST_F(LaterTablesGuidanceTest, AReplayOfAGuidedDonutLevelIsNotGuided) {
    // Only the level key is written; the dish keys stay unset. The level key alone is therefore
    // enough to switch the guidance off.
    GBM::Set_Int_PreferenceValue("TutorialPlayed13Hometown_Map", 1);
    Start(TableLevel(3, 150.0f, 20, {{"donutStrawberryCream"}, {"drink"}, {"donut"}}, 0, 1), "DonutShopRes");
    // Several seconds pass so that a highlight which comes up late, once a customer has ordered,
    // would still be caught.
    Run(8.0f);
    EXPECT_FALSE(Guide()->isGuidnessLevel);
    EXPECT_FALSE(HighlightShown());
    EXPECT_FALSE(Guide()->TapsHeld());
}

// The bot follows the highlight through each table's guided levels and wins them.
struct GuidedLevelCase {
    std::string name;
    std::string scene;
    int tableNo;
    int levelNo;
    // Each inner list is one order, so {"donut", "drink"} is a single order of two items.
    std::vector<std::vector<std::string>> orders;
    // The stored key expected to be 1 after the level, made of level, table and map name.
    std::string levelKey;
};

class LaterTablesGuidedBot : public LaterTablesGuidanceTest, public ::testing::WithParamInterface<GuidedLevelCase> {};

TEST_P(LaterTablesGuidedBot, FollowsTheHighlightAndWins) {
    const GuidedLevelCase& c = GetParam();
    // With a bot in place the test makes no taps of its own; every tap comes from the bot's
    // choices.
    bot = std::make_unique<AutoplayBot>();
    Start(TableLevel(c.tableNo, 200.0f, 20, c.orders, 0, c.levelNo), c.scene);
    const LevelOutcome outcome = RunToOutcome(300.0f);
    EXPECT_EQ(outcome.state, LevelOutcome::State::Won);
    // Winning alone would not prove that guidance was followed, since a bot could serve the orders
    // without it. The level key is set when the closing dish is reached.
    EXPECT_EQ(Key(c.levelKey), 1) << "the guidance was followed to its end";
    // Calling front on an empty vector is undefined, so an idle bot has to stop the test here.
    ASSERT_FALSE(tapActions.empty());
    EXPECT_EQ(tapActions.front(), "follow the highlight");
}

// The cases mix dishes that end on a plate with the wafers and the salad, which have just two
// steps, a stove and a holder. Each closing dish comes from the table's own rows.
INSTANTIATE_TEST_SUITE_P(
    Tables, LaterTablesGuidedBot,
    ::testing::Values(
        GuidedLevelCase{"donut level 1", "DonutShopRes", 3, 1,
                        {{"donutStrawberryCream"}, {"drink"}, {"donut"}, {"donut", "drink"}},
                        "TutorialPlayed13Hometown_Map"},
        // The pastry's cream step: the cream's tap moves the highlight on to the plate.
        GuidedLevelCase{"donut pastry level 2", "DonutShopRes", 3, 2, {{"sweetPastriesCream"}, {"donut"}, {"drink"}},
                        "TutorialPlayed23Hometown_Map"},
        GuidedLevelCase{"donut wafers level 6", "DonutShopRes", 3, 6, {{"waffars"}, {"donut"}, {"drink"}},
                        "TutorialPlayed63Hometown_Map"},
        GuidedLevelCase{"seafood level 3", "SeaFoodRes", 4, 3, {{"loobster"}, {"fish"}, {"wine"}, {"fish"}},
                        "TutorialPlayed34Hometown_Map"},
        GuidedLevelCase{"seafood salad level 7", "SeaFoodRes", 4, 7, {{"mixVegitable"}, {"fish"}, {"wine"}},
                        "TutorialPlayed74Hometown_Map"}),
    [](const auto& info) { return testsupport::CaseName(info.param.name); });

}  // namespace
