// The burger shop's first-play guidance, played in the real scene: the bun
// first, the patty, the grill, the plate, then the juice; what a tap outside
// the hole does (nothing), the phrase over each step, the keys it leaves, a
// replay, and the bot following the highlight through a guided level.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "automation/LevelPlayFixture.h"
#include "economy/GameBusinessModel.h"
#include "engine/platform/DevicePreferences.h"
#include "engine/ui/Text.h"
#include "kitchen/CookingItem.h"
#include "kitchen/Plate.h"
#include "kitchen/Stove.h"
#include "level/UserController.h"
#include "tutorials/Restaurant2Guidness.h"

namespace {

using automationtest::BurgerLevel;
using engine::DevicePreferences;
using GBM = GameBusinessModel;

// These paths go to both Object() and Tap(). HoleOver answers false for a path that finds nothing,
// so a renamed scene object shows up as a wait that runs out of time.
const std::string kBun = "Canvas/Kitchen/BurgerBun";
const std::string kPatty = "Canvas/Kitchen/Patty";
const std::string kGrill = "Canvas/Kitchen/PattyGrill1";
const std::string kPlate = "Canvas/Kitchen/BurgerPlate1";
const std::string kJuice = "Canvas/Kitchen/JuiceMachine/GlassHolder";
const std::string kLettuce = "Canvas/Kitchen/Lettuce";
const std::string kStepText = "Canvas/Guidance/Overlay/StepPanel/Info";
// The level key of burger level 1 on the first town map.
const std::string kLevel1Key = "TutorialPlayed12Hometown_Map";

// Start must have built the scene before the readers below are used: Grill, FirstPlate and
// PresentCustomers dereference what they find without a null check.
class BurgerGuidanceTest : public automationtest::LevelPlayTest {
protected:
    // Null when no guidance exists or when the current one belongs to another restaurant, so
    // HoleOver and HighlightShown test it first.
    Restaurant2Guidness* Guide() const { return dynamic_cast<Restaurant2Guidness*>(RestaurantTutorials::instance); }
    engine::SceneObject* Object(const std::string& path) const { return world->Find(path); }

    // True when the hole's point lies within one unit of the object's middle on both axes. An
    // object with low corner (100, 40) and size (60, 20) has its middle at (130, 50): a hole at
    // (130.5, 50) counts, one at (131, 50) does not.
    bool HoleOver(const std::string& path) const {
        engine::Vec2 hole;
        const Restaurant2Guidness* guide = Guide();
        const engine::SceneObject* object = Object(path);
        if (guide == nullptr || object == nullptr || !guide->HighlightShown(hole)) return false;
        engine::Vec2 low, size;
        object->WorldRect(low, size);
        const engine::Vec2 middle = low + size * 0.5f;
        return std::abs(hole.x - middle.x) < 1.0f && std::abs(hole.y - middle.y) < 1.0f;
    }
    bool HighlightShown() const {
        engine::Vec2 hole;
        return Guide() != nullptr && Guide()->HighlightShown(hole);
    }
    // The label may still hold an old phrase while a parent is switched off, so a hidden label
    // reads as empty.
    std::string StepText() const {
        const engine::SceneObject* label = Object(kStepText);
        if (label == nullptr || !label->ActiveInHierarchy()) return "";
        return label->GetComponent<engine::Text>()->text;
    }
    // Checks the condition before each frame, so one that already holds costs no frame, and once
    // more after the last. A limit of 15 seconds is at most 900 frames.
    bool RunUntil(const std::function<bool()>& done, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0f) && !done(); ++i) Frame();
        return done();
    }
    Stove& Grill() const { return *Object(kGrill)->GetComponent<Stove>(); }
    Plate& FirstPlate() const { return *Object(kPlate)->GetComponent<Plate>(); }
    int PresentCustomers() const { return static_cast<int>(UserController::instance->presentUser.size()); }
    static int LevelKey() { return GBM::Get_Int_PreferenceValue(kLevel1Key, 0); }

    // Level 1 of the burger shop: the plain burger, then the juice, then plain orders.
    SubLevels level1 = BurgerLevel(120.0f, 20, {{"burgerMeat"}, {"drink"}, {"burgerMeat"}, {"burgerMeat"}});
};

// The steps build on each other: each tap is made only after the hole has been seen over its
// object, and the same level runs on from the burger to the juice.
TEST_F(BurgerGuidanceTest, TheBunComesFirst_ATapOutsideTheHoleDoesNothing_TheHighlightFollowsEachStep) {
    Start(level1, "BurgerShopRes");
    ASSERT_TRUE(RunUntil([&] { return HoleOver(kBun); }, 15.0f)) << "the first order starts at the bun";
    EXPECT_TRUE(Guide()->isGuidnessLevel);
    EXPECT_EQ(StepText(), "Put a bun on the plate first.");
    EXPECT_EQ(PresentCustomers(), 1) << "the others wait while the dish is taught";

    // Outside the hole: the patty (the next step, not yet), the plate, the juice, the pause button.
    for (const std::string& path : {kPatty, kPlate, kJuice, std::string("Canvas/HUD/PauseButton")}) Tap(path);
    // The patty was among the taps, so an empty grill shows that the mask stopped it. In the
    // replay test the same tap fills the grill.
    EXPECT_TRUE(Grill().isOvenIsEmpty);
    EXPECT_FALSE(FirstPlate().isHeadItemIsKeepInPlate);
    EXPECT_EQ(world->TimeScale(), 1.0f) << "the pause button is under the mask";

    Tap(kBun);
    // There is no RunUntil here: the hole must have moved by the time Tap returns. The grill step
    // further down does need the wait, because the patty has to cook first.
    EXPECT_TRUE(HoleOver(kPatty)) << "the bun is on its plate: the patty next";
    EXPECT_EQ(StepText(), "Tap a patty to grill it.");
    Tap(kPatty);
    EXPECT_FALSE(Grill().isOvenIsEmpty) << "the patty source takes the tap through the hole";
    EXPECT_TRUE(Guide()->TapsHeld()) << "while the patty grills every tap is held";

    ASSERT_TRUE(RunUntil([&] { return HoleOver(kGrill); }, 15.0f));
    EXPECT_EQ(StepText(), "Tap the grilled patty to lay it on the bun.");
    // Grilled on a guided level, the patty waits well past its burning time.
    Run(25.0f);
    // Fetched before the grill is tapped, since that tap leaves the grill empty.
    CookingItem* patty = Grill().cookingItem.Get();
    ASSERT_NE(patty, nullptr);
    EXPECT_TRUE(patty->isCooked);
    EXPECT_FALSE(patty->isBurn);

    Tap(kGrill);
    EXPECT_TRUE(Grill().isOvenIsEmpty);
    EXPECT_TRUE(HoleOver(kPlate));
    EXPECT_EQ(StepText(), "Tap the burger to serve it.");
    // The dish's own key is written when the plate is highlighted, before the plate is tapped. The
    // level key stays 0 because the burgerMeat row does not close its level; the drink row does.
    EXPECT_EQ(DevicePreferences::GetInt(Restaurant2Guidness::Rest2PattyTut, 0), 1) << "done once its plate is shown";
    EXPECT_EQ(LevelKey(), 0) << "the burger leaves the level guided";

    Tap(kPlate);
    EXPECT_FALSE(FirstPlate().isHeadItemIsKeepInPlate) << "served";
    // The drink has no steps, only a highlight, so showing it is enough: both keys below are set
    // and the guided state ends without a tap on the juice.
    ASSERT_TRUE(RunUntil([&] { return HoleOver(kJuice); }, 30.0f)) << "the juice order is shown next";
    EXPECT_EQ(StepText(), "Tap the juice to serve it.");
    EXPECT_EQ(LevelKey(), 1);
    EXPECT_FALSE(Guide()->isGuidnessLevel);
    EXPECT_EQ(DevicePreferences::GetInt(Restaurant2Guidness::Rest2DrinkTut, 0), 1);
}

TEST_F(BurgerGuidanceTest, AReplayIsNotGuided) {
    // The level key alone marks the level as played; the dish keys stay unset. It has to be stored
    // before Start for the level to open unguided.
    GBM::Set_Int_PreferenceValue(kLevel1Key, 1);
    Start(level1, "BurgerShopRes");
    Run(8.0f);
    EXPECT_FALSE(Guide()->isGuidnessLevel);
    EXPECT_FALSE(HighlightShown());
    EXPECT_FALSE(Guide()->TapsHeld());
    Tap(kPatty);
    EXPECT_FALSE(Grill().isOvenIsEmpty);
    // A guided level holds the queue at one customer while the dish is taught; here more have come
    // within the first 8 seconds.
    EXPECT_GT(PresentCustomers(), 1);
}

TEST_F(BurgerGuidanceTest, QuittingHalfWayStartsTheDishAgainFromTheBun) {
    Start(level1, "BurgerShopRes");
    ASSERT_TRUE(RunUntil([&] { return HoleOver(kBun); }, 15.0f));
    Tap(kBun);
    Tap(kPatty);
    ASSERT_TRUE(RunUntil([&] { return HoleOver(kGrill); }, 15.0f));
    // The grill step's key is already stored while the hole waits over the grill, so quitting now
    // leaves a half-finished dish in the preferences.
    EXPECT_TRUE(DevicePreferences::HasKey("Rest2BurgerPattyStoveClicked"));
    // Only the engine goes; the preferences are left for the second Start to find.
    world.reset();

    Start(level1, "BurgerShopRes");
    Run(0.2f);
    // HasKey rather than GetInt, because a stored 0 would read the same as a removed key.
    EXPECT_FALSE(DevicePreferences::HasKey("Rest2BurgerPattyStoveClicked"));
    EXPECT_FALSE(DevicePreferences::HasKey("Rest2BurgerPattyBurgerClicked"));
    EXPECT_TRUE(RunUntil([&] { return HoleOver(kBun); }, 15.0f));
}

TEST_F(BurgerGuidanceTest, TheLettuceLevelPointsAtTheLettuceAfterThePatty) {
    // The last argument makes this level 3, which is why the key checked at the end begins with 32
    // where level 1 has 12.
    Start(BurgerLevel(120.0f, 20, {{"burgerMeatShenayPary"}, {"burgerMeat"}}, 3), "BurgerShopRes");
    ASSERT_TRUE(RunUntil([&] { return HoleOver(kBun); }, 15.0f));
    Tap(kBun);
    Tap(kPatty);
    ASSERT_TRUE(RunUntil([&] { return HoleOver(kGrill); }, 15.0f));
    Tap(kGrill);
    EXPECT_TRUE(HoleOver(kLettuce));
    EXPECT_EQ(StepText(), "Add lettuce on the patty.");
    Tap(kLettuce);
    EXPECT_TRUE(HoleOver(kPlate));
    EXPECT_EQ(DevicePreferences::GetInt(Restaurant2Guidness::Rest2BurgerGreenLeavesTut, 0), 1);
    // Already set while the burger still waits on its plate: this dish closes its level as soon as
    // the plate is highlighted.
    EXPECT_EQ(GBM::Get_Int_PreferenceValue("TutorialPlayed32Hometown_Map", 0), 1) << "the lettuce burger ends level 3's guidance";
}

TEST_F(BurgerGuidanceTest, TheBotFollowsTheHighlightAndWinsTheGuidedFirstLevel) {
    bot = std::make_unique<AutoplayBot>();
    Start(BurgerLevel(150.0f, 20, {{"burgerMeat"}, {"drink"}, {"burgerMeat"}, {"burgerMeat", "drink"}}),
          "BurgerShopRes");
    // The limit is 100 seconds longer than the level's 150, so the run can reach its outcome.
    const LevelOutcome outcome = RunToOutcome(250.0f);
    EXPECT_EQ(outcome.state, LevelOutcome::State::Won);
    EXPECT_EQ(LevelKey(), 1) << "the guidance was followed to its end";
    // An assertion that stops the test, because front() on an empty list is undefined.
    ASSERT_FALSE(tapActions.empty());
    EXPECT_EQ(tapActions.front(), "follow the highlight");
}

}  // namespace
