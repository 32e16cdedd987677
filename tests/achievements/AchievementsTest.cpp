/*
 * Tests the achievement cards, the default goal list and the prize chest of the level list. The
 * fixture gives each test a temporary folder, a fresh progress store and an engine, then builds
 * the real panels in it. A test sets its counters or keys first, because the panels read them when
 * they open, and then taps buttons or calls the card and chest methods directly. Results are read
 * from the stored values and from the texts, sprites and active flags of the built objects. Time
 * moves only through the engine's steps, so pop-up motions need explicit steps to finish.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <set>
#include <ostream>
#include <string>
#include <vector>

#include "achievements/AchievementCard.h"
#include "achievements/GameGoals.h"
#include "achievements/PrizeChestBox.h"
#include "achievements/ProgressManager.h"
#include "boosters/GameBoosterController.h"
#include "economy/GameBusinessModel.h"
#include "economy/GameConstentController.h"
#include "energy/GameLivesController.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Clock.h"
#include "engine/platform/DevicePreferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/GamePlayState.h"
#include "persistence/GameProgressSavor.h"
#include "progression/RestLevelsAndKitchenUtensilUpgradeController.h"
#include "scenes/AchievementsPanel.h"
#include "scenes/MenuWidgets.h"
#include "support/CaseName.h"
#include "support/TempFolder.h"
#include "world/GameTestWorld.h"

namespace {

using GBM = GameBusinessModel;
using GCC = GameConstentController;
using Kind = InsideGameRewardOnCompletingGoals;

// Builds a goal with chosen targets. The rewards 3, 7 and 11 and the three descriptions all
// differ, so a card that uses the wrong tier is caught by its reward or its text.
GameGoals Goal(Kind kind, std::array<int, 3> targets) {
    GameGoals goal;
    goal.achTitle = "Title";
    goal.achDes = "Goal";
    goal.achTargetsValue = targets;
    goal.achRewards = {3, 7, 11};
    const std::string name = InsideGameRewardOnCompletingGoalsName(kind);
    goal.descTxt = {name + " tier 0", name + " tier 1", name + " tier 2"};
    goal.achRewardOnCompletingGoalsType = kind;
    return goal;
}

// A map with the goals panel and the lives manager, the progress store in a
// temporary folder.
class AchievementsTest : public testsupport::GameTestWorld {
protected:
    void SetUp() override {
        testsupport::ResetGameWorld();
        // Preferences and the progress store both live in the temporary folder, so nothing is
        // carried over from another test or from the machine's own saved data.
        engine::DevicePreferences::ResetForTests(folder.Path());
        engine::DevicePreferences::DeleteAll();
        store = GameProgressSavor::CreateForTests(folder.Path());
        ASSERT_NE(store, nullptr);
        world = std::make_unique<engine::Engine>();
    }
    void TearDown() override {
        // The engine goes first, so its components are torn down while the progress store they use
        // still exists.
        world.reset();
        GameProgressSavor::DestroyForTests();
        testsupport::ResetGameWorld();
    }
    void Open(std::vector<GameGoals> goals) {
        {
            // The goals are assigned before the batch's scope closes and before the first step, so
            // the panel builds its cards from this test's list instead of the default one.
            engine::HookBatch batch;
            world->CreateObject("GameLivesController")->AddComponent<GameLivesController>();
            canvas = menuwidgets::Canvas();
            button = menuwidgets::SpriteButton("AchievementsButton", canvas, {}, {130.0f, 130.0f}, "menu/button_round");
            manager = BuildAchievementsPanel(*canvas, button);
            manager.Get()->aListOFGoals = std::move(goals);
        }
        // Frames of zero length let the panel finish its start-up without moving any animation or
        // timer on.
        for (int i = 0; i < 3; ++i) world->Step(0.0f);
        ASSERT_TRUE(manager.Get()->IsReady());
    }
    // The index is the place on the panel, not the place in the goal list, since the cards are
    // sorted by how full their bars are. An index beyond the last card throws.
    AchievementCard& Card(size_t index) { return *manager.Get()->achievementCardList.at(index).Get(); }
    std::string TextOf(const engine::Ref<engine::Text>& text) { return text.Get() ? text.Get()->text : "<none>"; }
    int StarsOn(AchievementCard& card) {
        int on = 0;
        // A star counts as lit by its sprite, since lit and unlit stars differ in picture and not
        // in being shown.
        for (const auto& star : card.stars) on += star.Get()->sprite == card.starOnSprite ? 1 : 0;
        return on;
    }
    bool Shown(const engine::Ref<engine::SceneObject>& object) { return object.Get() && object.Get()->ActiveInHierarchy(); }

    TempFolder folder;
    GameProgressSavor* store = nullptr;
    std::unique_ptr<engine::Engine> world;
    engine::SceneObject* canvas = nullptr;
    engine::Button* button = nullptr;
    engine::Ref<ProgressManager> manager;
};

TEST_F(AchievementsTest, TwelveOfTenFiftyHundredClaimsTierZeroAndCarriesTwoToTheNextTier) {
    // The counter is set before the panel opens, because the card works out its tier when it is
    // built.
    GCC::UpdateAchievementsValue(Kind::ServeCoffee, 12);
    Open({Goal(Kind::ServeCoffee, {10, 50, 100})});
    AchievementCard& card = Card(0);
    EXPECT_TRUE(card.Claimable());
    EXPECT_TRUE(Shown(button->Object().Find("Badge")));
    EXPECT_EQ(TextOf(card.achValueTxt), "12/") << "the value before the carry-over";
    // The target is taken off as soon as the tier becomes claimable, before the player claims: 12
    // - 10 leaves 2 stored while the card still shows 12.
    EXPECT_EQ(GBM::Get_Int_PreferenceValue(AchievementCard::CounterKey(Kind::ServeCoffee), 0), 2);
    EXPECT_EQ(card.claimableRewardValue, 3);
    EXPECT_EQ(StarsOn(card), 0);

    manager.Get()->DisplayGoalsPOpup();
    // Gives the opening motion time to finish, so that the claim button can be tapped.
    world->Step(1.0f);
    // Read just before the tap, so the difference holds the claim's reward and nothing from the
    // start-up.
    const int gems = GBM::HardCurrencyGems();
    ASSERT_TRUE(world->TapObject(&card.claimBtn.Get()->Object()));
    EXPECT_EQ(GBM::HardCurrencyGems() - gems, 3);
    EXPECT_FALSE(card.Claimable());
    // The card has moved on to the second tier: the 2 carried over now count towards 50.
    EXPECT_EQ(TextOf(card.achValueTxt), "2/");
    EXPECT_EQ(TextOf(card.totalValueTxt), "50");
    EXPECT_EQ(StarsOn(card), 1);
    EXPECT_EQ(card.ShownDescription(), "ServeCoffee tier 1");
    EXPECT_EQ(card.medalImg.Get()->sprite, card.medalSps[1]);
    // The panel closes and comes back with the claimed card.
    world->Step(0.55f);
    EXPECT_FALSE(Shown(manager.Get()->goalsPopUp));
    // Two seconds in short frames, enough for the panel to come back by itself after the claim.
    for (int i = 0; i < 20; ++i) world->Step(0.1f);
    EXPECT_TRUE(Shown(manager.Get()->goalsPopUp));
    EXPECT_FALSE(Shown(button->Object().Find("Badge")));
    // A second claim of the same tier gives nothing.
    card.ClaimReward();
    // The method is called directly, past the button, so the card itself has to refuse: 2 of 50 is
    // not claimable and the gems stay at 3 more than before.
    EXPECT_EQ(GBM::HardCurrencyGems() - gems, 3);
}

struct TierCase {
    const char* name;
    int counter;
    int claims;        // tiers claimed one after the other
    int starsAfter;
    int counterAfter;  // as stored after the last refresh
    bool completed;
};
// GoogleTest finds this overload by argument lookup and prints the case's name in its messages
// instead of the raw bytes of the struct.
void PrintTo(const TierCase& c, std::ostream* out) { *out << c.name; }

class AchievementTierTest : public AchievementsTest, public ::testing::WithParamInterface<TierCase> {};

TEST_P(AchievementTierTest, ClaimingTiersInTurnCarriesTheExcessAndLightsTheStars) {
    const TierCase& c = GetParam();
    GCC::UpdateAchievementsValue(Kind::ServeBurger, c.counter);
    Open({Goal(Kind::ServeBurger, {10, 50, 100})});
    AchievementCard& card = Card(0);
    // Each claim must make the next tier ready on its own. With 70, opening takes off 10 and
    // leaves 60, the first claim takes off 50 and leaves 10, and after the second claim 10 is
    // short of 100.
    for (int i = 0; i < c.claims; ++i) {
        ASSERT_TRUE(card.Claimable()) << "claim " << i;
        card.ClaimReward();
    }
    // Refreshes the cards once more, to show that a reload neither takes a target off again nor
    // lights another star.
    manager.Get()->RelaodGoals();
    EXPECT_EQ(StarsOn(card), c.starsAfter);
    EXPECT_EQ(GBM::Get_Int_PreferenceValue(AchievementCard::CounterKey(Kind::ServeBurger), 0), c.counterAfter);
    // The panel itself is closed: the card's parts say what it would show.
    EXPECT_EQ(card.completedTxt.Get()->ActiveSelf(), c.completed);
    // The progress bar gives way both to the completed text and to a reward waiting to be claimed,
    // so it is on only when neither applies.
    EXPECT_EQ(card.fillBrCon.Get()->ActiveSelf(), !c.completed && !card.Claimable());
}

// The cases cover a counter just under the first target, one that stops part way, one that uses up
// every tier exactly (160 - 10 - 50 - 100 = 0) and one below zero. The names are free text, so
// CaseName turns them into names GoogleTest accepts.
INSTANTIATE_TEST_SUITE_P(Tiers, AchievementTierTest,
                         ::testing::Values(TierCase{"nine is short of the first tier", 9, 0, 0, 9, false},
                                           TierCase{"seventy claims two tiers", 70, 2, 2, 10, false},
                                           TierCase{"one hundred sixty claims all three", 160, 3, 3, 0, true},
                                           TierCase{"a negative counter stays below zero", -4, 0, 0, -4, false}),
                         [](const auto& info) { return testsupport::CaseName(info.param.name); });

TEST_F(AchievementsTest, CardsWithFullerBarsComeFirstAndEqualFillsKeepTheirOrder) {
    GCC::UpdateAchievementsValue(Kind::ServeToast, 5);    // 0.5
    GCC::UpdateAchievementsValue(Kind::ServeBurger, 2);   // 0.2
    GCC::UpdateAchievementsValue(Kind::ServeCoffee, 5);   // 0.5
    GCC::UpdateAchievementsValue(Kind::AchHearts, 9);     // 0.9
    Open({Goal(Kind::ServeToast, {10, 50, 100}), Goal(Kind::ServeBurger, {10, 50, 100}),
          Goal(Kind::ServeCoffee, {10, 50, 100}), Goal(Kind::AchHearts, {10, 50, 100})});
    std::vector<Kind> order;
    for (size_t i = 0; i < 4; ++i) order.push_back(Card(i).gameGoals.achRewardOnCompletingGoalsType);
    // Toast and coffee are both half full, and toast stays ahead because it comes first in the
    // list. Hearts, given last, moves to the front with 0.9.
    EXPECT_EQ(order, (std::vector<Kind>{Kind::AchHearts, Kind::ServeToast, Kind::ServeCoffee, Kind::ServeBurger}));
    // A larger y is higher on the screen, so the first card is also drawn above the second.
    EXPECT_GT(Card(0).Object().localPosition.y, Card(1).Object().localPosition.y);
}

TEST(GameGoalsList, HasOneGoalPerCountedKindWithRisingTargetsAndUniqueDescriptions) {
    const std::vector<GameGoals> goals = DefaultGameGoals();
    std::set<Kind> kinds;
    std::set<std::string> descriptions;
    for (const GameGoals& goal : goals) {
        SCOPED_TRACE(goal.achTitle);
        // Inserting into a set reports false for a value already there, so a kind used by two
        // goals fails here. The descriptions below are checked the same way across all goals and
        // tiers.
        EXPECT_TRUE(kinds.insert(goal.achRewardOnCompletingGoalsType).second);
        EXPECT_NE(goal.achRewardOnCompletingGoalsType, Kind::nullAch);
        EXPECT_LT(goal.achTargetsValue[0], goal.achTargetsValue[1]);
        EXPECT_LT(goal.achTargetsValue[1], goal.achTargetsValue[2]);
        for (const std::string& d : goal.descTxt) EXPECT_TRUE(descriptions.insert(d).second) << d;
    }
    // Nothing in the game serves pizzas, croissants or ice creams.
    for (Kind never : {Kind::ServePizza, Kind::ServeCroissant, Kind::IceCreamAddict}) EXPECT_EQ(kinds.count(never), 0u);
}

// The key chest of the level list, on table 2.
class PrizeChestTest : public AchievementsTest {
protected:
    // Takes the place of Open for the chest tests: it builds the level list and its chest instead
    // of the goals panel. The table is chosen before anything else, so the keys, the list and the
    // chest are all set up with table 2 current.
    void OpenList(int keys, int total) {
        GamePlayState::liveRestaurantName = 2;
        GBM::TableKey(keys);
        {
            engine::HookBatch batch;
            world->CreateObject("GameLivesController")->AddComponent<GameLivesController>();
            canvas = menuwidgets::Canvas();
            levelList = world->CreateObject("LevelList", canvas);
            list = levelList->AddComponent<RestLevelsAndKitchenUtensilUpgradeController>();
            chest = BuildPrizeChest(*canvas, *levelList, *list);
        }
        for (int i = 0; i < 3; ++i) world->Step(0.0f);
        ASSERT_EQ(list->prizeChest.Get(), chest.Get());
        // Called after the start-up frames, so the chest is shown with this test's total and not
        // with one set while the list was starting.
        chest.Get()->ChnagePrizeBoxInformation(total);
    }
    engine::SceneObject* levelList = nullptr;
    RestLevelsAndKitchenUtensilUpgradeController* list = nullptr;
    engine::Ref<PrizeChestBox> chest;
};

// Five keys of five make the chest claimable, and one tap must pay out every part of the prize.
TEST_F(PrizeChestTest, TheFullChestOfTableTwoGivesItsCoinsGemsEnergyAndBoosterOnce) {
    OpenList(5, 5);
    PrizeChestBox& box = *chest.Get();
    ASSERT_TRUE(box.getRewardBtn.Get()->Object().ActiveInHierarchy());
    // The booster is asked for instead of written down, so the test holds whichever one table 2
    // gives. The lambda below then reads the stock of that booster alone.
    const int booster = PrizeChestBox::BoosterOfTable(2);
    auto stock = [booster] {
        switch (booster) {
            case 0: return GameBoosterController::AmountOfFireProof();
            case 1: return GameBoosterController::AmountErnMoreCoinsCombo();
            case 2: return GameBoosterController::AmountOfRepidCOok();
            case 3: return GameBoosterController::AmountOfTwiceCoins();
            default: return GameBoosterController::AmountOfKhplaServing();
        }
    };
    const int coins = GBM::SoftCurrencyCoins(), gems = GBM::HardCurrencyGems(), boosters = stock();
    ASSERT_TRUE(world->TapObject(&box.getRewardBtn.Get()->Object()));
    EXPECT_EQ(GBM::SoftCurrencyCoins() - coins, 1000);
    EXPECT_EQ(GBM::HardCurrencyGems() - gems, 10);
    // Stock and money are compared as differences, so what a new player starts with does not
    // matter.
    EXPECT_EQ(stock() - boosters, 1);
    EXPECT_TRUE(GBM::InfiniteEnergyActivated());
    engine::DateTime end;
    // With no stored time the fallback is an empty text, which does not parse, so a missing end
    // time stops the test here.
    ASSERT_TRUE(engine::DateTime::TryParseRoundTrip(
        GBM::Get_String_PreferenceValue(GameLivesController::UnlimitedEnergyTimeStartKey, ""), end));
    // The difference is in seconds: 15 minutes are 900, with 2 seconds allowed for the time that
    // passes between the claim and this line.
    EXPECT_NEAR(end - engine::Clock::Now(), 15 * 60.0, 2.0);
    EXPECT_TRUE(GBM::IsChestBoxOfCurrentTableClaimed());
    // The claim closes the level list; the chest in it shows opened.
    EXPECT_FALSE(levelList->ActiveSelf());
    // The list around the chest is closed, so nothing in it is active in the hierarchy. The
    // objects' own flags tell what the chest will show when the list opens again.
    EXPECT_FALSE(box.getRewardBtn.Get()->Object().ActiveSelf());
    EXPECT_TRUE(box.claimedMark.Get()->ActiveSelf());
    // Never twice.
    box.GettingPrizeBoxBons();
    box.DisplayLockPrizeInformation();
    EXPECT_EQ(GBM::SoftCurrencyCoins() - coins, 1000);
}

TEST_F(PrizeChestTest, ALockedChestShowsWhatItHoldsAndAlwaysTheSameBooster) {
    OpenList(3, 5);
    PrizeChestBox& box = *chest.Get();
    EXPECT_FALSE(box.getRewardBtn.Get()->Object().ActiveInHierarchy());
    EXPECT_TRUE(box.keyRewardProgressBar.Get()->Object().ActiveInHierarchy());
    // Three keys of five fill the bar to 3 / 5 = 0.6.
    EXPECT_FLOAT_EQ(box.keyRewardProgressBar.Get()->fillAmount, 0.6f);
    EXPECT_EQ(box.txtToShowTotalKeys.Get()->text, "/5");
    const int coins = GBM::SoftCurrencyCoins();
    std::string shown;
    for (int tap = 0; tap < 3; ++tap) {
        ASSERT_TRUE(world->TapObject(&box.getBtnDiaInfomation.Get()->Object())) << "tap " << tap;
        // Lets the pop-up's motion finish before its parts are checked, and the step after the
        // dismissal does the same for closing.
        world->Step(0.7f);
        EXPECT_TRUE(box.prizeBoxLockPopUp.Get()->ActiveInHierarchy());
        EXPECT_FALSE(levelList->ActiveSelf());
        // The first tap records the booster's picture and the later ones must show the same, so a
        // booster drawn anew on each opening would fail.
        if (tap == 0) shown = box.boosterPng.Get()->sprite;
        EXPECT_EQ(box.boosterPng.Get()->sprite, shown);
        EXPECT_EQ(box.softCurrencyCoinsTxt.Get()->text, "x1000");
        EXPECT_EQ(box.hardCurrencyGemsTxt.Get()->text, "x10");
        box.DismisspPrizeBoxPOpUp();
        world->Step(0.7f);
        // The list has to be back before the next round, because the information button sits on
        // the chest inside it.
        EXPECT_TRUE(levelList->ActiveSelf());
    }
    // Looking at the prize must not pay it out or mark the chest as claimed.
    EXPECT_EQ(GBM::SoftCurrencyCoins(), coins);
    EXPECT_FALSE(GBM::IsChestBoxOfCurrentTableClaimed());
}

}  // namespace
