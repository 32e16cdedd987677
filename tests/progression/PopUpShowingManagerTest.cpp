// The map's start-up popups: the whole list once a day, only the last popup
// otherwise, the piggy bank only above 60 gems, the savings animation after a
// won level, and the input blocker while a popup opens.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "economy/EconomyFixture.h"
#include "economy/GameBusinessModel.h"
#include "economy/GameConstentController.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Clock.h"
#include "engine/platform/DevicePreferences.h"
#include "engine/platform/Log.h"
#include "engine/ui/InputBlocker.h"
#include "progression/MapPopUpHost.h"
#include "motion/PopUpMotion.h"
#include "progression/PopUpShowingManager.h"
#include "progression/RestLevelsAndKitchenUtensilUpgradeController.h"
#include "scenes/LevelListPopupBuilder.h"
#include "scenes/MapPopUpQueue.h"
#include "support/CaseName.h"
#include "ui/InterimLevelPicker.h"

namespace {

// The queue's view of a map, recording what the queue asks of it: its input
// blocker, its popups opened at once, and when the savings animation played.
class RecordingHost : public MapPopUpHost {
    ENGINE_COMPONENT(RecordingHost)
public:
    engine::Ref<engine::SceneObject> stopClicker;
    // Starts at zero with each host, and OpenMap builds a new one, so the count covers a single
    // visit.
    int animations = 0;
    void EnableStopClicker() override { stopClicker->SetActive(true); }
    void DisableStopClicker() override { stopClicker->SetActive(false); }
    // Opens without a delay of its own, so the times the tests measure are those of the queue.
    void OpenDialogueWithDelayRoutine(engine::SceneObject* popUp) override {
        PopUpMotion::Open(popUp, PopUpMotion::Options{}.WithParent().Restart());
    }
    void AnimateCoinsAndGemsTowardTressureBox() override { ++animations; }
    // Raises the flag again in the frame after it was lowered, so no test has to do so by hand.
    void OnUpdate() override {
        if (!GameConstentController::iSLockDiOpne) GameConstentController::iSLockDiOpne = true;
    }
};

using GCC = GameConstentController;
using Names = std::vector<std::string>;
// In the order the queue opens them. "Piggy" belongs here only because SetUp puts 61 gems in the
// bank.
const Names kWholeList = {"DailyBonus", "ChefOffer", "NoAds", "Piggy", "LevelList"};

// Fixture that runs the queue on a small map of its own. OpenMap builds a new engine with the
// panels, the real level list and the recording host, Step moves it a frame at a time, and Visit
// plays the popups through. Preferences and the clock outlive the engine, so a second OpenMap in
// the same test is a later visit by the same player.
class PopUpShowingManagerTest : public economytest::EconomyTest {
protected:
    void SetUp() override {
        economytest::EconomyTest::SetUp();
        // The clock stands still unless a test moves it, so the time between two visits is exactly
        // what was asked for.
        engine::Clock::UseFixed(engine::DateTime(2026, 12, 24, 9, 0, 0));
        SetPiggyGems(61);
    }
    void TearDown() override {
        // The engine and its components go before the economy set up beneath them is torn down.
        world.reset();
        economytest::EconomyTest::TearDown();
    }

    static void SetPiggyGems(int gems) { GameBusinessModel::Set_Int_PreferenceValue(GCC::GemsInPiggyBankCons, gems); }
    static int PiggyGems() { return GameBusinessModel::Get_Int_PreferenceValue(GCC::GemsInPiggyBankCons, 0); }

    // A map with the four popups (or some left empty) and a level list.
    void OpenMap(bool withOffers = true) {
        // The old engine is destroyed before the new one is made, so two never exist at once.
        world.reset();
        world = std::make_unique<engine::Engine>();
        canvas = world->CreateObject("Canvas");
        popUps.clear();
        MapPopUps entries;
        for (const char* name : {"DailyBonus", "ChefOffer", "NoAds", "Piggy"}) {
            engine::SceneObject* popUp = world->CreateObject(name, canvas);
            // Panels start inactive, since Visit takes an active one to mean that the queue has
            // just opened it.
            popUp->SetActive(false);
            popUps.push_back(popUp);
        }
        // Without offers the three entries stay empty although their objects exist; the piggy bank
        // is wired in either case.
        if (withOffers) {
            entries.dailyBonus = engine::Ref<engine::SceneObject>(popUps[0]);
            entries.chefOffer = engine::Ref<engine::SceneObject>(popUps[1]);
            entries.noAdsOffer = engine::Ref<engine::SceneObject>(popUps[2]);
        }
        entries.piggyBank = engine::Ref<engine::SceneObject>(popUps[3]);
        // The map's real level list, so the queue's last popup opens a table.
        auto* picker = world->CreateObject("LevelPicker")->AddComponent<InterimLevelPicker>();
        engine::Ref<RestLevelsAndKitchenUtensilUpgradeController> listRef =
            BuildLevelListPopup(*canvas, engine::Ref<InterimLevelPicker>(picker));
        RestLevelsAndKitchenUtensilUpgradeController* list = listRef.Get();
        ASSERT_NE(list, nullptr);
        levelListObject = canvas->Find("LevelList");
        engine::SceneObject* blocker = world->CreateObject("StopClicker", canvas);
        blocker->AddComponent<engine::InputBlocker>();
        blocker->SetActive(false);
        host = world->CreateObject("MapPopUpHost", canvas)->AddComponent<RecordingHost>();
        host->stopClicker = engine::Ref<engine::SceneObject>(blocker);
        queue = AttachMapPopUpQueue(*canvas, engine::Ref<MapPopUpHost>(host),
                                    engine::Ref<RestLevelsAndKitchenUtensilUpgradeController>(list), entries);
        // Times are counted from the map's opening, so each visit starts again at zero.
        elapsed = 0.0f;
    }
    void Step() {
        world->Step(1.0f / 60.0f);
        elapsed += 1.0f / 60.0f;
    }
    bool Blocked() const { return world->Find("Canvas/StopClicker")->ActiveSelf(); }

    // Plays the visit: each popup that opens is noted and closed, which asks
    // for the next; the level list ends the visit. `opened` gets the time
    // each one opened.
    Names Visit(std::vector<float>* opened = nullptr) {
        Names seen;
        // The limit ends a visit in which nothing opens; tests that expect an empty list run to
        // it.
        while (elapsed < 12.0f) {
            Step();
            for (engine::SceneObject* popUp : popUps) {
                if (!popUp->ActiveSelf()) continue;
                seen.push_back(popUp->name);
                if (opened) opened->push_back(elapsed);
                // Closed before the next one is asked for. Left active, it would be noted again at
                // the next step.
                popUp->SetActive(false);
                queue->CallToShowNextPopUp();
            }
            if (levelListObject->ActiveSelf()) {
                seen.push_back("LevelList");
                if (opened) opened->push_back(elapsed);
                // The level list stays open, as the queue has nothing after it.
                break;
            }
        }
        return seen;
    }

    std::unique_ptr<engine::Engine> world;
    engine::SceneObject* canvas = nullptr;
    engine::SceneObject* levelListObject = nullptr;
    std::vector<engine::SceneObject*> popUps;
    RecordingHost* host = nullptr;
    PopUpShowingManager* queue = nullptr;
    float elapsed = 0.0f;
};

// Visits of the map, one after another, with the clock moved before each.
struct VisitCase {
    const char* name;
    // The hours add up from one visit to the next: 3.0 followed by 22.0 puts the third visit 25
    // hours after the first.
    std::vector<std::pair<double, Names>> visits;  // hours moved before the visit, what opens
};
void PrintTo(const VisitCase& c, std::ostream* os) { *os << c.name; }

class PopUpDayTest : public PopUpShowingManagerTest, public ::testing::WithParamInterface<VisitCase> {};

TEST_P(PopUpDayTest, TheWholeListOpensOnceADayAndOtherwiseOnlyTheLastPopUp) {
    int visit = 0;
    for (const auto& [hours, expected] : GetParam().visits) {
        SCOPED_TRACE("visit " + std::to_string(++visit));
        // Moved before the map is built, so the queue sees the new time from its first frame.
        engine::Clock::Advance(hours * 3600.0);
        OpenMap();
        EXPECT_EQ(Visit(), expected);
    }
}

// In the 25-hour case the short visit at 3 hours must not restart the day: counted from there only
// 22 hours have passed, and the whole list would stay away. 23.99 hours is just under the limit.
// With the clock set back the time passed is negative, which also counts as less than a day.
INSTANTIATE_TEST_SUITE_P(
    Visits, PopUpDayTest,
    ::testing::Values(VisitCase{"FirstVisitEver", {{0.0, kWholeList}}},
                      VisitCase{"ThreeHoursLater", {{0.0, kWholeList}, {3.0, {"LevelList"}}}},
                      VisitCase{"TwentyFiveHoursLater", {{0.0, kWholeList}, {3.0, {"LevelList"}}, {22.0, kWholeList}}},
                      VisitCase{"JustUnderADay", {{0.0, kWholeList}, {23.99, {"LevelList"}}}},
                      VisitCase{"ClockSetBack", {{0.0, kWholeList}, {-5.0, {"LevelList"}}, {-48.0, {"LevelList"}}}}),
    [](const ::testing::TestParamInfo<VisitCase>& info) { return testsupport::CaseName(info.param.name); });

TEST_F(PopUpShowingManagerTest, TheDayStartsWhenTheWholeListRunsAndIsStoredAsRoundTripText) {
    OpenMap();
    Visit();
    engine::DateTime stored;
    // Parsing is an ASSERT, as the comparisons that follow need a valid moment.
    ASSERT_TRUE(engine::DateTime::TryParseRoundTrip(PopUpShowingManager::CountDownBeginForPopUpFlow(), stored));
    EXPECT_EQ(stored, engine::DateTime(2026, 12, 24, 9, 0, 0));
    // A visit on the same day leaves the stamp alone.
    engine::Clock::Advance(5 * 3600.0);
    OpenMap();
    Visit();
    // The text itself is compared, so even a rewrite five hours later in the same form would show.
    EXPECT_EQ(PopUpShowingManager::CountDownBeginForPopUpFlow(), stored.ToRoundTrip());
}

TEST_F(PopUpShowingManagerTest, ADamagedStampIsReplacedAndTheWholeListRuns) {
    engine::DevicePreferences::SetString(PopUpShowingManager::CountDownStartForDialogueFlowKey, "yesterday");
    engine::Log::Capture log;
    OpenMap();
    // A stamp that cannot be read counts as no stamp, so the player gets the whole list and is not
    // locked out of it.
    EXPECT_EQ(Visit(), kWholeList);
    EXPECT_TRUE(log.Contains("'yesterday' is not a moment"));
}

// The map tests have a PiggyCase of their own; the unnamed namespaces keep the two types apart.
struct PiggyCase {
    int gems;
    bool offered;
};

class PiggyOfferTest : public PopUpShowingManagerTest, public ::testing::WithParamInterface<PiggyCase> {};

TEST_P(PiggyOfferTest, ThePiggyBankIsOfferedOnlyAboveSixtyGems) {
    // Replaces the 61 gems from SetUp, and has to come before OpenMap.
    SetPiggyGems(GetParam().gems);
    OpenMap();
    const Names seen = Visit();
    const Names withPiggy = kWholeList;
    const Names withoutPiggy = {"DailyBonus", "ChefOffer", "NoAds", "LevelList"};
    // At 60 gems or fewer the queue goes straight on to the level list, so passing over the bank
    // does not end the visit.
    EXPECT_EQ(seen, GetParam().offered ? withPiggy : withoutPiggy);
}

// 60 and 61 lie on either side of the limit, and 500 shows that a fuller bank is still offered.
INSTANTIATE_TEST_SUITE_P(Gems, PiggyOfferTest,
                         ::testing::Values(PiggyCase{0, false}, PiggyCase{60, false}, PiggyCase{61, true},
                                           PiggyCase{500, true}),
                         [](const ::testing::TestParamInfo<PiggyCase>& info) {
                             return "Gems" + std::to_string(info.param.gems);
                         });

// The no-ads offer is for a player who still sees ads: once they are gone
// (bought alone or with a pack) the queue passes it by, leaving the map
// free, and the chef's pack is still offered (it can be bought again).
struct AdsCase {
    const char* name;
    bool adsRemoved;
    Names opened;
};

class NoAdsOfferTest : public PopUpShowingManagerTest, public ::testing::WithParamInterface<AdsCase> {};

TEST_P(NoAdsOfferTest, TheNoAdsOfferOpensOnlyWhileAdsAreShown) {
    // Stored before the map is built, in the same way as the gems.
    GameBusinessModel::RemoveAds(GetParam().adsRemoved);
    engine::Log::Capture log;
    OpenMap();
    EXPECT_EQ(Visit(), GetParam().opened);
    EXPECT_FALSE(log.Contains("no NoAdsPopUp popup")) << "a skipped offer is not a missing panel";
    // 90 steps are 1.5 s, enough for the blocker raised with the last popup to be released after
    // its one second.
    for (int frame = 0; frame < 90; ++frame) Step();
    EXPECT_FALSE(Blocked()) << "nothing holds the map after the last popup";
}

INSTANTIATE_TEST_SUITE_P(
    Ads, NoAdsOfferTest,
    ::testing::Values(AdsCase{"AdsShown", false, kWholeList},
                      AdsCase{"AdsRemoved", true, {"DailyBonus", "ChefOffer", "Piggy", "LevelList"}}),
    [](const ::testing::TestParamInfo<AdsCase>& info) { return testsupport::CaseName(info.param.name); });

TEST_F(PopUpShowingManagerTest, PanelsNotBuiltYetAreSkippedWithOneLogLineEach) {
    engine::Log::Capture log;
    OpenMap(false);
    EXPECT_EQ(Visit(), (Names{"Piggy", "LevelList"}));
    // The log uses the queue's own names, which need not match the object names: the DailyBonus
    // panel is reported as DailyIncentive.
    for (const char* name : {"DailyIncentive", "ChefOffer", "NoAdsPopUp"})
        EXPECT_TRUE(log.Contains(std::string("no ") + name + " popup on this map yet")) << name;
}

TEST_F(PopUpShowingManagerTest, InputIsBlockedWhileAPopUpOpensAndFreedASecondLater) {
    OpenMap();
    Step();
    Step();
    ASSERT_TRUE(Blocked()) << "the first popup is on its way";
    std::vector<float> opened;
    while (elapsed < 1.0f && !popUps[0]->ActiveSelf()) Step();
    ASSERT_TRUE(popUps[0]->ActiveSelf());
    // The popup is due one frame plus the queue's delay after opening. The 0.04 s allowance is a
    // little over two frames of 1/60 s.
    EXPECT_NEAR(elapsed, 1.0f / 60.0f + PopUpShowingManager::kNextPopUpDelay, 0.04f);
    EXPECT_TRUE(Blocked());
    const float openedAt = elapsed;
    while (Blocked() && elapsed < 5.0f) Step();
    // The release is timed from the popup's opening, not from the moment the blocker went up.
    EXPECT_NEAR(elapsed - openedAt, PopUpShowingManager::kUnblockDelay, 0.04f);
}

TEST_F(PopUpShowingManagerTest, NothingLeftToOpenLeavesTheMapFree) {
    OpenMap();
    Visit();
    // Past the end of the list: nothing opens and nothing is blocked.
    queue->CallToShowNextPopUp();
    // 1.5 s is longer than the one-second block, so one raised by the extra call would have to be
    // released by the end as well.
    for (int i = 0; i < 90; ++i) Step();
    EXPECT_TRUE(queue->isPopUpShowingEnd);
    EXPECT_FALSE(Blocked());
    for (engine::SceneObject* popUp : popUps) EXPECT_FALSE(popUp->ActiveSelf()) << popUp->name;
}

TEST_F(PopUpShowingManagerTest, AfterAWonLevelTheSavingsPlayAtOnePointThreeSecondsAndTheQueueAfterThat) {
    // Set before the map opens, standing for a level just won.
    GCC::isLvlEnd = true;
    OpenMap();
    while (host->animations == 0 && elapsed < 5.0f) Step();
    EXPECT_NEAR(elapsed, PopUpShowingManager::kAnimationDelay, 0.05f) << "the savings animation";
    EXPECT_EQ(host->animations, 1);
    std::vector<float> opened;
    EXPECT_EQ(Visit(&opened), kWholeList);
    ASSERT_FALSE(opened.empty());
    // The clock runs on from the animation, so the first popup is due after 1.3 s for the savings,
    // another 1.3 s and the queue's usual delay.
    EXPECT_NEAR(opened.front(), 2.0f * PopUpShowingManager::kAnimationDelay + PopUpShowingManager::kNextPopUpDelay,
                0.06f)
        << "the queue starts 1.3 s after the animation";
    // The flag has to be lowered by the visit itself, or the next map opened would play the
    // savings again.
    EXPECT_FALSE(GCC::isLvlEnd) << "the win is paid out once";

    // The next visit (from the main menu, say) has no savings to play.
    OpenMap();
    std::vector<float> again;
    // The clock has not moved since the whole list ran, so only the last popup is due.
    EXPECT_EQ(Visit(&again), (Names{"LevelList"}));
    EXPECT_EQ(host->animations, 0);
    ASSERT_FALSE(again.empty());
    // Under one second there was no room for a 1.3 s wait, so this visit skipped the savings step
    // altogether.
    EXPECT_LT(again.front(), 1.0f);
}

TEST_F(PopUpShowingManagerTest, APassedEventLevelOpensNothingElse) {
    GCC::levlEventPass = true;
    OpenMap();
    // Not even the level list opens: the visit runs to its 12 s limit and comes back empty. The
    // flag is used up by it, so it holds back one visit only.
    EXPECT_EQ(Visit(), Names{});
    EXPECT_FALSE(GCC::levlEventPass);
}

TEST_F(PopUpShowingManagerTest, TheMapTutorialKeepsTheQueueShut) {
    // Set before the map opens; the queue then opens nothing at all, though the day's whole list
    // would be due.
    GCC::IsMapTutPlay = true;
    OpenMap();
    EXPECT_EQ(Visit(), Names{});
}

}  // namespace
