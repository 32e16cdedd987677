// The town map's start-up popups as a player meets them: the real map scene
// from the loading screen, its daily bonus panel claimed and its reward
// collected, its offers and piggy bank offer closed, and the level list last; the
// clock moved between visits; the won-level savings; the reward popup's
// hand-over events; a gift claim's icons flying to the counters.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "daily/DailyBonusManager.h"
#include "economy/GameBusinessModel.h"
#include "economy/GameConstentController.h"
#include "engine/platform/Clock.h"
#include "engine/platform/DevicePreferences.h"
#include "engine/platform/Log.h"
#include "engine/ui/Text.h"
#include "events/GameEventController.h"
#include "feedback/PoolManager.h"
#include "feedback/RewardFlights.h"
#include "feedback/RewardeObjectAnimationHandler.h"
#include "progression/MapUserInterfaceHandler.h"
#include "progression/PopUpShowingManager.h"
#include "progression/RestLevelsAndKitchenUtensilUpgradeController.h"
#include "scenarios/StartupWorld.h"
#include "support/CaseName.h"

namespace mappopups {
namespace {

using GBM = GameBusinessModel;
using GCC = GameConstentController;
using Names = std::vector<std::string>;
const Names kWholeList = {"DailyBonus", "ChefOffer", "NoAds", "Piggy", "LevelList"};
const char* const kDaily = "Canvas/DailyBonusPopUp";
const char* const kChef = "Canvas/MapBackdrop/ChefOffer";
const char* const kNoAds = "Canvas/MapBackdrop/NoAdsOffer";
const char* const kPiggy = "Canvas/MapBackdrop/PiggyBankOffer";
const char* const kReward = "Canvas/RewardPopUp";

class MapStartUpPopUpsTest : public startuptest::StartupTest {
protected:
    void SetUp() override {
        StartupTest::SetUp();
        engine::Clock::UseFixed(engine::DateTime(2026, 12, 24, 9, 0, 0));
        ReachMainMenu();
        GBM::Set_Int_PreferenceValue(GCC::GemsInPiggyBankCons, 61);
    }
    void OpenMap() {
        ASSERT_TRUE(world->LoadSceneNow(GCC::mapOneName));
        elapsed = 0.0f;
    }
    void Step() {
        Frames(1);
        elapsed += kFrame;
    }
    bool Shown(const std::string& path) const {
        engine::SceneObject* object = world->Find(path);
        return object && object->ActiveInHierarchy();
    }
    bool LevelListOpen() const {
        auto* map = MapUserInterfaceHandler::instance;
        auto* list = map ? map->levelList.Get() : nullptr;
        return list && list->IsOpen();
    }
    // Plays the visit as a player: the daily bonus is claimed and its
    // reward collected, the offers and the piggy bank offer closed; the
    // level list ends it.
    Names Visit(std::vector<float>* opened = nullptr) {
        Names seen;
        bool dailySeen = false;
        struct Offer {
            const char* path;
            const char* name;
            bool seen;
        } offers[] = {{kChef, "ChefOffer", false}, {kNoAds, "NoAds", false}, {kPiggy, "Piggy", false}};
        while (elapsed < 20.0f) {
            Step();
            if (!dailySeen && Shown(std::string(kDaily) + "/Panel/Claim")) {
                dailySeen = true;
                seen.push_back("DailyBonus");
                if (opened) opened->push_back(elapsed);
                Seconds(0.6f);
                WaitForInput();
                Tap(std::string(kDaily) + "/Panel/Claim");
                Seconds(0.5f);
                Tap(std::string(kReward) + "/CollectButton");
                // The day is claimed and its reward has flown: the panel
                // shows its close button, and the player closes it.
                WaitForInput();
                if (Shown(std::string(kDaily) + "/Panel/Close")) Tap(std::string(kDaily) + "/Panel/Close");
            }
            for (Offer& offer : offers) {
                if (offer.seen || !Shown(offer.path)) continue;
                offer.seen = true;
                seen.push_back(offer.name);
                if (opened) opened->push_back(elapsed);
                Seconds(0.6f);
                WaitForInput();
                Tap(std::string(offer.path) + "/CloseButton");
            }
            if (LevelListOpen()) {
                seen.push_back("LevelList");
                if (opened) opened->push_back(elapsed);
                break;
            }
        }
        return seen;
    }
    // A popup the queue opens holds input for a moment: the player waits.
    void WaitForInput() {
        while (Shown("Canvas/StopClicker") && elapsed < 20.0f) Step();
    }
    float elapsed = 0.0f;
};

// Visits of the map, one after another, with the clock moved before each.
struct VisitCase {
    const char* name;
    std::vector<std::pair<double, Names>> visits;  // hours moved before the visit, what opens
};

class MapPopUpDayTest : public MapStartUpPopUpsTest, public ::testing::WithParamInterface<VisitCase> {};

TEST_P(MapPopUpDayTest, TheWholeListOpensOnceADayAndOtherwiseOnlyTheLastPopUp) {
    int visit = 0;
    for (const auto& [hours, expected] : GetParam().visits) {
        SCOPED_TRACE("visit " + std::to_string(++visit));
        engine::Clock::Advance(hours * 3600.0);
        OpenMap();
        EXPECT_EQ(Visit(), expected);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Visits, MapPopUpDayTest,
    ::testing::Values(VisitCase{"FirstVisitEver", {{0.0, kWholeList}}},
                      VisitCase{"ThreeHoursLater", {{0.0, kWholeList}, {3.0, {"LevelList"}}}},
                      VisitCase{"TwentyFiveHoursLater", {{0.0, kWholeList}, {25.0, kWholeList}}},
                      VisitCase{"ClockSetBack", {{0.0, kWholeList}, {-5.0, {"LevelList"}}}}),
    [](const ::testing::TestParamInfo<VisitCase>& info) { return testsupport::CaseName(info.param.name); });

TEST_F(MapStartUpPopUpsTest, TheDailyBonusOpensFirstOnTheFirstDayAndNotAgainThreeHoursLater) {
    const std::string claimed = DailyBonusManager::IsRewardClaimedConst + "0";
    OpenMap();
    // The first popup of the day, before anything else of the list.
    while (elapsed < 5.0f && !Shown(kDaily) && !Shown(kChef) && !Shown(kPiggy) && !LevelListOpen()) Step();
    ASSERT_TRUE(Shown(kDaily)) << "the first popup of a first visit";
    EXPECT_FALSE(Shown(kChef));
    EXPECT_FALSE(Shown(kPiggy));
    EXPECT_FALSE(LevelListOpen());
    EXPECT_EQ(GBM::Get_Int_PreferenceValue(claimed, 0), 0) << "nothing claimed before the player taps";
    EXPECT_EQ(Visit(), kWholeList);
    EXPECT_EQ(GBM::Get_Int_PreferenceValue(claimed, 0), 1) << "the first day claimed from the queue's panel";

    engine::Clock::Advance(3.0 * 3600.0);
    OpenMap();
    bool dailyShown = false;
    while (elapsed < 5.0f && !LevelListOpen()) {
        Step();
        dailyShown = dailyShown || Shown(kDaily);
    }
    EXPECT_FALSE(dailyShown) << "the daily bonus opened again 3 h later";
    EXPECT_TRUE(LevelListOpen()) << "the last popup still opens";
    EXPECT_EQ(GBM::Get_Int_PreferenceValue(DailyBonusManager::DailyRewardsDayKey, -1), 0);
}

TEST_F(MapStartUpPopUpsTest, ThePiggyBankOfferIsSkippedAtSixtyGems) {
    GBM::Set_Int_PreferenceValue(GCC::GemsInPiggyBankCons, 60);
    OpenMap();
    EXPECT_EQ(Visit(), (Names{"DailyBonus", "ChefOffer", "NoAds", "LevelList"}));
}

// A player without ads is not offered their removal; the chef's pack is
// still offered (it can be bought again).
TEST_F(MapStartUpPopUpsTest, TheNoAdsOfferIsSkippedOnceAdsAreRemoved) {
    GBM::RemoveAds(true);
    OpenMap();
    EXPECT_EQ(Visit(), (Names{"DailyBonus", "ChefOffer", "Piggy", "LevelList"}));
}

// Both maps build every popup of their list: none is skipped for want of a panel.
TEST_F(MapStartUpPopUpsTest, EveryPopUpOfTheListHasItsPanelOnTheMap) {
    engine::Log::Capture log;
    OpenMap();
    EXPECT_EQ(Visit(), kWholeList);
    EXPECT_FALSE(log.Contains("popup on this map yet")) << "an entry of the list has no panel";
}

TEST_F(MapStartUpPopUpsTest, ClosingTheDailyBonusAfterItsRewardFlewMovesTheQueueOnOnce) {
    OpenMap();
    while (!Shown(std::string(kDaily) + "/Panel/Claim") && elapsed < 3.0f) Step();
    Seconds(0.6f);
    WaitForInput();
    Tap(std::string(kDaily) + "/Panel/Claim");
    Seconds(0.5f);
    Tap(std::string(kReward) + "/CollectButton");
    Frames(1);
    // While the reward flies, input is held: the panel's close waits.
    EXPECT_TRUE(Shown("Canvas/StopClicker")) << "input is held while the reward flies";
    WaitForInput();
    // The hand-over has passed the queue on; the player closes the panel.
    Tap(std::string(kDaily) + "/Panel/Close");
    Seconds(1.5f);
    EXPECT_FALSE(Shown(kDaily));
    EXPECT_TRUE(Shown(kChef)) << "the chef's offer follows the daily bonus";
    EXPECT_FALSE(Shown(kNoAds)) << "the close moved the queue a second time";
    elapsed = 0.0f;
    EXPECT_EQ(Visit(), (Names{"ChefOffer", "NoAds", "Piggy", "LevelList"}));
}

TEST_F(MapStartUpPopUpsTest, AfterAWonLevelTheSavingsPlayAtOnePointThreeSecondsAndTheQueueAfterThat) {
    // Back through the loading screen from a won level.
    GCC::isLvlEnd = true;
    GCC::isLoadingSceneOpenFromGamePlay = true;
    OpenMap();
    Step();
    EXPECT_TRUE(Shown("Canvas/StopClicker")) << "input waits from the start";
    const int before = GBM::Get_Int_PreferenceValue(GCC::GemsInPiggyBankCons, 0);
    while (GBM::Get_Int_PreferenceValue(GCC::GemsInPiggyBankCons, 0) == before && elapsed < 5.0f) Step();
    const float savedAt = elapsed;
    EXPECT_NEAR(savedAt, PopUpShowingManager::kAnimationDelay, 0.06f) << "the savings animation";
    EXPECT_TRUE(Shown("Canvas/StopClicker")) << "input waits for the savings";
    EXPECT_FALSE(Shown(kDaily));
    std::vector<float> opened;
    EXPECT_EQ(Visit(&opened), kWholeList);
    ASSERT_FALSE(opened.empty());
    // The daily panel grows for a few frames before its claim button reads as shown.
    EXPECT_NEAR(opened.front() - savedAt, PopUpShowingManager::kAnimationDelay + PopUpShowingManager::kNextPopUpDelay,
                0.15f)
        << "the queue starts 1.3 s after the animation";
}

}  // namespace
}  // namespace mappopups
