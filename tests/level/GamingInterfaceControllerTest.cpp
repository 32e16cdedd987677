/*
 * Plays whole levels in a simulated world and checks what the level controller shows and how it
 * holds or ends play. A test starts a level, moves time on by frames or seconds, and acts through
 * taps, focus changes, static events or direct controller calls. It then reads the head-up
 * display, the popups, the time scale and the controller's fields. Much of the state is static and
 * shared between levels, so tests with a case table tear the fixture down and set it up again for
 * each row. Start leaves the target popup open, while StartPlaying goes on until play runs.
 */
#include "level/GamingInterfaceControllerFixture.h"
#include "scenes/GameShopScene.h"

#include <cmath>
#include <vector>

#include "economy/GameBusinessModel.h"
#include "engine/platform/BackgroundWriter.h"

namespace leveltest {
namespace {

using GCC = GameConstentController;

// ---------------------------------------------------------------------------
// Start: head-up display, target popup, play state

TEST_F(LevelControllerTest, StartFillsTheHeadUpDisplayAndThePlayState) {
    // One frame after the start the target popup still holds play, yet the head-up display behind
    // it must already be filled.
    Start(TimedLevel(20.0f, 50));
    Frame();
    EXPECT_EQ(TextOf("HUD/LimitCounter/Text"), "20");
    EXPECT_EQ(SpriteOf("HUD/LimitCounter/Icon"), "hud/icon_timer");
    EXPECT_EQ(TextOf("HUD/Target/Achieved"), "0");
    EXPECT_EQ(TextOf("HUD/Target/Total"), "/50");
    EXPECT_EQ(SpriteOf("HUD/Target/Icon"), "hud/icon_coins");
    EXPECT_EQ(TextOf("PausePopUp/Level"), "LEVEL 4-2");
    EXPECT_FALSE(Shown("HUD/SideTarget/Icon"));
    EXPECT_EQ(GCC::aciveLevelNumber, 4);
    EXPECT_EQ(GCC::currentSubLevelNo, 2);
    EXPECT_EQ(GCC::animateKeyLevelNo, 4);
    EXPECT_EQ(GCC::liveRestaurantName, 1);
    EXPECT_EQ(controller->sceneName, GCC::sceneToLoad);
    // Starting a level marks the data as handed over and saves the store.
    EXPECT_TRUE(GameBusinessModel::DataLoadedToServerOnce());
    engine::BackgroundWriter::FlushAll();  // the save is written by the writer thread
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(folder.Path()) / "playerInt.data"));
}

// Each row reports coins, dishes and likes together, but a kind counts when its own goal is
// positive. The coins row reports 12, 1 and 1 and achieves 12; the dishes row gets the same report
// and achieves 1. In the mixed row the dish is dropped, as its goal is 0, and 3 coins plus 2 likes
// make 5.
TEST_F(LevelControllerTest, MainTargetKindPicksIconTotalAndCountedProgress) {
    struct Case {
        const char* name;
        int coins, dishes, likes;
        std::string icon;
        std::string total;
        int reportCoins, reportDishes, reportLikes;
        int achieved;
    };
    const Case cases[] = {
        {"coins", 30, 0, 0, "hud/icon_coins", "/30", 12, 1, 1, 12},
        {"dishes", 0, 8, 0, "hud/icon_dishes", "/8", 12, 1, 1, 1},
        {"likes", 0, 0, 5, "hud/icon_likes", "/5", 12, 1, 1, 1},
        // More than one positive kind: the last one is shown, all of them count.
        {"coins and likes", 30, 0, 5, "hud/icon_likes", "/5", 3, 1, 2, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The test framework sets the fixture up once per test, not per row. Without this pair the
        // progress and popups of one row would carry over into the next.
        TearDown();
        SetUp();
        SubLevels chosen = TimedLevel(60.0f, c.coins);
        // The other goals are filled in before the start, because the icon and the total are
        // chosen when the level opens.
        chosen.dishes = c.dishes;
        chosen.thumbsUp = c.likes;
        StartPlaying(chosen);
        EXPECT_EQ(SpriteOf("HUD/Target/Icon"), c.icon);
        EXPECT_EQ(TextOf("HUD/Target/Total"), c.total);
        controller->RefreshTargetValue(c.reportCoins, c.reportDishes, c.reportLikes);
        EXPECT_EQ(controller->distinationAchievedValue, c.achieved);
        EXPECT_EQ(TextOf("HUD/Target/Achieved"), std::to_string(c.achieved));
    }
}

// Reports add up. After 10 of 40 coins the bar stands at 10 / 40 = 0.25; another 50 makes 60 of
// 40, a share of 1.5 that is cut to 1.
TEST_F(LevelControllerTest, ProgressBarFillsToTheAchievedShare) {
    StartPlaying(TimedLevel(60.0f, 40));
    auto* fill = Object("HUD/Target/Bar/Fill")->GetComponent<engine::Image>();
    EXPECT_FLOAT_EQ(fill->fillAmount, 0.0f);
    controller->RefreshTargetValue(10, 0, 0);
    // The bar gets a moment to reach its new share before it is read.
    Seconds(0.2f);
    EXPECT_NEAR(fill->fillAmount, 0.25f, 1e-4);
    controller->RefreshTargetValue(50, 0, 0);  // beyond the target: the bar stops full
    Seconds(0.2f);
    EXPECT_NEAR(fill->fillAmount, 1.0f, 1e-4);
    // The number is not capped as the bar is: 10 + 50 shows as 60 although the goal is 40.
    EXPECT_EQ(TextOf("HUD/Target/Achieved"), "60");
}

// Follows the popup along its own timeline, about 3.1 s in all. The time scale is 0 for most of
// it, so the popup's moves must not depend on scaled time, or it would never leave and play would
// never begin.
TEST_F(LevelControllerTest, TargetPopupStopsPlayThenFliesItsIconsToTheHud) {
    // The last argument is the side target code; 1 stands for burning nothing, which gives the
    // popup its third line.
    Start(TimedLevel(20.0f, 50, 1));
    Frame();
    EXPECT_TRUE(Shown("TargetPopUp"));
    EXPECT_TRUE(Shown("PopUpBackdrop"));
    EXPECT_EQ(world->TimeScale(), 0.0f);
    EXPECT_TRUE(GCC::gamePaused);
    EXPECT_EQ(TextOf("TargetPopUp/Limit/Value"), "20");
    EXPECT_EQ(TextOf("TargetPopUp/Limit/Description"), "Seconds to play");
    EXPECT_EQ(TextOf("TargetPopUp/Goal/Value"), "50");
    EXPECT_EQ(TextOf("TargetPopUp/Goal/Description"), "Coins to earn");
    EXPECT_TRUE(Shown("TargetPopUp/SideTarget"));
    EXPECT_EQ(SpriteOf("TargetPopUp/SideTarget/Icon"), "hud/icon_no_burn");
    EXPECT_EQ(TextOf("TargetPopUp/SideTarget/Description"), "Burn nothing");

    Seconds(1.1f);  // dropped in: 0.5 s delay plus 0.5 s move
    engine::Vec2 at = Object("TargetPopUp")->WorldPosition();
    EXPECT_NEAR(at.x, 0.0f, 0.5f);
    EXPECT_NEAR(at.y, 0.0f, 0.5f);

    Seconds(0.6f);  // 1.5 s after it was shown the icons leave the popup
    ASSERT_NE(world->Find("Canvas/IconFlight/Icon"), nullptr);
    // The icon has to be gone from the popup while one is in flight, otherwise the player would
    // see it twice.
    EXPECT_EQ(world->Find("Canvas/TargetPopUp/Limit/Icon"), nullptr);
    EXPECT_EQ(world->TimeScale(), 0.0f);

    // Play must not run before the flight is over, so the time scale is checked at 0 in mid-flight
    // and at 1 after the landing.
    Seconds(1.4f);  // icons landed and were removed; the popup went away and play runs
    EXPECT_EQ(world->Find("Canvas/IconFlight/Icon"), nullptr);
    EXPECT_FALSE(Shown("TargetPopUp"));
    EXPECT_FALSE(Shown("PopUpBackdrop"));
    EXPECT_EQ(world->TimeScale(), 1.0f);
    EXPECT_FALSE(GCC::gamePaused);
    EXPECT_TRUE(Shown("HUD/PauseButton"));
    EXPECT_TRUE(controller->destinationPopUpUnshowCalled);
}

TEST_F(LevelControllerTest, NoLevelAtAllLogsAndPlaysNothing) {
    // The capture has to exist before the scene loads, as the message is expected from the loading
    // or the time after it.
    engine::Log::Capture log;
    GCC::CurrentLevel = nullptr;
    // The scene is loaded directly, because Start needs a level to hand over. The ten seconds that
    // follow give a countdown or popup started by mistake time to show itself.
    ASSERT_TRUE(world->LoadSceneNow(kScene));
    Seconds(10.0f);
    EXPECT_TRUE(log.Contains("no level to play"));
    EXPECT_FALSE(Shown("WinPopUp"));
    EXPECT_FALSE(Shown("OfferPopUp"));
    EXPECT_EQ(world->TimeScale(), 1.0f);
}

// ---------------------------------------------------------------------------
// Countdown and end decision

TEST_F(LevelControllerTest, TwentySecondCountdownTicksOncePerSecondAndDecidesOnce) {
    // The level lasts 20 s but is watched for 25 s of frames, so that a second decision after the
    // first would still be caught.
    StartPlaying(TimedLevel(20.0f, 10));
    EXPECT_EQ(TextOf("HUD/LimitCounter/Text"), "20");

    // The list begins with the 20 already on screen, so the first change recorded is 19. A full
    // run gives 21 values and 20 change times.
    std::vector<int> shown{20};
    std::vector<double> changedAt;
    // The pause button goes away shortly before the end: it is still there when the counter turns
    // 4 and hidden when it turns 3.
    bool buttonShownAt4 = false, buttonHiddenAt3 = false;
    for (int frame = 0; frame < 60 * 25; ++frame) {
        Frame();
        const int now = std::stoi(TextOf("HUD/LimitCounter/Text"));
        if (now != shown.back()) {
            shown.push_back(now);
            changedAt.push_back(world->GetTime().time);
            if (now == 4) buttonShownAt4 = Shown("HUD/PauseButton");
            if (now == 3) buttonHiddenAt3 = !Shown("HUD/PauseButton");
        }
    }
    std::vector<int> expected;
    for (int v = 20; v >= 0; --v) expected.push_back(v);
    EXPECT_EQ(shown, expected);
    // The text is read once per frame, so a gap may differ from a second by up to one frame, 1/60
    // s. The small extra term covers rounding.
    for (size_t i = 1; i < changedAt.size(); ++i) EXPECT_NEAR(changedAt[i] - changedAt[i - 1], 1.0, 1.0 / 60 + 1e-6);
    EXPECT_TRUE(buttonShownAt4);
    EXPECT_TRUE(buttonHiddenAt3);

    // One end decision: the time-up offer, and no second decision (which would lose).
    EXPECT_TRUE(controller->timeUp);
    // The flag is set as soon as the offer opens, not when the player accepts it.
    EXPECT_TRUE(controller->extraTimeBoostUsed);
    EXPECT_TRUE(Shown("OfferPopUp"));
    EXPECT_EQ(TextOf("OfferPopUp/Title"), "Time is up!");
    EXPECT_FALSE(Shown("LosePopUp"));
    EXPECT_FALSE(Shown("WinPopUp"));
    EXPECT_EQ(world->TimeScale(), 0.0f);
}

// The goal of 100 is tested on both sides of its edge: 99 brings the offer, exactly 100 wins, and
// 130 wins as well. A first failure brings the offer and not yet the lose popup.
TEST_F(LevelControllerTest, EndOfTimeWinsOnlyWithTheWholeTarget) {
    struct Case {
        int coins;
        bool wins;
    };
    for (const Case& c : {Case{100, true}, Case{99, false}, Case{130, true}}) {
        SCOPED_TRACE(c.coins);
        TearDown();
        SetUp();
        StartPlaying(TimedLevel(20.0f, 100));
        controller->RefreshTargetValue(c.coins, 0, 0);
        // One second more than the level lasts, so the decision has been made.
        Seconds(21.0f);
        EXPECT_EQ(Shown("WinPopUp"), c.wins);
        EXPECT_EQ(Shown("OfferPopUp"), !c.wins);
        EXPECT_FALSE(Shown("LosePopUp"));
    }
}

// A timed level is decided when its time ends. With the goal met at once and half the time gone,
// play must still run so that the player can earn more.
TEST_F(LevelControllerTest, ReachingTheTargetEarlyDoesNotEndTheLevel) {
    StartPlaying(TimedLevel(20.0f, 10));
    controller->RefreshTargetValue(10, 0, 0);
    Seconds(10.0f);
    EXPECT_FALSE(Shown("WinPopUp"));
    EXPECT_EQ(world->TimeScale(), 1.0f);
}

// The decision was made with 4 of 10. If the late 10 were added, the counter would read 14 and
// contradict the offer already on screen.
TEST_F(LevelControllerTest, ProgressAfterTheTimeIsUpIsIgnored) {
    StartPlaying(TimedLevel(5.0f, 10));
    controller->RefreshTargetValue(4, 0, 0);
    Seconds(6.0f);
    ASSERT_TRUE(controller->timeUp);
    controller->RefreshTargetValue(10, 0, 0);  // a dish still flying to the HUD
    EXPECT_EQ(controller->distinationAchievedValue, 4);
    EXPECT_EQ(TextOf("HUD/Target/Achieved"), "4");
    EXPECT_FALSE(Shown("WinPopUp"));
}

// The offer for more time comes once per level. The first run-out opens it, and the second, with
// the goal still missed, ends the level.
TEST_F(LevelControllerTest, ExtraSecondsThatRunOutShortGoStraightToTheLosePopup) {
    StartPlaying(TimedLevel(5.0f, 10));
    Seconds(6.0f);
    ASSERT_TRUE(Shown("OfferPopUp"));
    GameEventController::InvokeGiveExtraFifteenSeconds();
    EXPECT_EQ(TextOf("HUD/LimitCounter/Text"), "15");
    Seconds(1.0f);  // the offer closes and play resumes after 0.5 s of real time
    EXPECT_FALSE(Shown("OfferPopUp"));
    EXPECT_EQ(world->TimeScale(), 1.0f);
    // The flag must be cleared with the grant, since progress is ignored once the time is up and
    // the extra seconds would then earn nothing.
    EXPECT_FALSE(controller->timeUp);
    // Since the grant 1 + 16 = 17 s pass, of which 0.5 s are held by the closing offer. That
    // leaves about 16.5 s of play, enough to use up the 15.
    Seconds(16.0f);
    EXPECT_TRUE(Shown("LosePopUp"));
    EXPECT_FALSE(Shown("OfferPopUp"));
}

TEST_F(LevelControllerTest, DecliningAnOfferLosesAndTheLosePanelLeadsBackToTheMap) {
    StartPlaying(TimedLevel(3.0f, 10));
    Seconds(4.0f);
    ASSERT_TRUE(Shown("OfferPopUp"));
    Tap("OfferPopUp/Button");
    // Long enough for the offer to close and the lose popup to take its place.
    Seconds(1.2f);
    EXPECT_FALSE(Shown("OfferPopUp"));
    EXPECT_TRUE(Shown("LosePopUp"));
    Tap("LosePopUp/Button");
    EXPECT_EQ(GCC::sceneToLoad, GCC::liveMapName);
    EXPECT_TRUE(GCC::isLoadingSceneOpenFromGamePlay);
    // The lose popup held play, so leaving through its button has to release the time scale too.
    EXPECT_EQ(world->TimeScale(), 1.0f);
}

// ---------------------------------------------------------------------------
// Popups freeze play

TEST_F(LevelControllerTest, NoPopupLetsTheCountdownMove) {
    // One popup that leaves by itself and two that wait for the player; the failure trace shows
    // them as 0, 1 and 2.
    enum class Open { TargetPopUp, Pause, SecondChance };
    for (Open open : {Open::TargetPopUp, Open::Pause, Open::SecondChance}) {
        SCOPED_TRACE(static_cast<int>(open));
        TearDown();
        SetUp();
        if (open == Open::TargetPopUp) {
            Start(TimedLevel(20.0f, 10, 1));
            Frame();
        } else {
            // Side target 1 is needed for the second-chance row: without it a burned item breaks
            // nothing and no offer would open.
            StartPlaying(TimedLevel(20.0f, 10, 1));
            if (open == Open::Pause) Tap("HUD/PauseButton");
            if (open == Open::SecondChance) GameEventController::InvokeItemBurn();
            // The popup gets time to finish opening before the counter is sampled.
            Seconds(0.6f);
        }
        const std::string before = TextOf("HUD/LimitCounter/Text");
        // The number is compared along with the text, as the text alone could stand still while
        // the count behind it runs on.
        const int counterBefore = controller->stageCounterIndication;
        // The target popup closes by itself after about 3 s, so it is watched for 2.5 s. The other
        // two stay until the player answers and can be watched longer.
        Seconds(open == Open::TargetPopUp ? 2.5f : 5.0f);
        EXPECT_EQ(TextOf("HUD/LimitCounter/Text"), before);
        EXPECT_EQ(controller->stageCounterIndication, counterBefore);
        EXPECT_EQ(world->TimeScale(), 0.0f);
    }
}

// ---------------------------------------------------------------------------
// Customer-count levels

TEST_F(LevelControllerTest, CustomerCounterCountsDownButOnlyTheLastDepartureEnds) {
    // Six customers and a goal of three dishes. The counter and the end decision are separate:
    // each departure lowers the counter, but the level ends on the out-of-customers event.
    StartPlaying(CustomerLevel(6, 3));
    EXPECT_EQ(TextOf("HUD/LimitCounter/Text"), "6");
    EXPECT_EQ(SpriteOf("HUD/LimitCounter/Icon"), "hud/icon_customers");
    for (int left = 5; left >= 1; --left) {
        controller->MinimizeCustomerCount();
        EXPECT_EQ(TextOf("HUD/LimitCounter/Text"), std::to_string(left));
        EXPECT_TRUE(Shown("HUD/PauseButton"));
    }
    // The sixth call brings the counter to 0 and hides the pause button, yet decides nothing.
    controller->MinimizeCustomerCount();
    EXPECT_EQ(TextOf("HUD/LimitCounter/Text"), "0");
    EXPECT_FALSE(Shown("HUD/PauseButton"));
    Seconds(30.0f);  // no countdown: nothing ends by itself
    EXPECT_FALSE(Shown("OfferPopUp"));
    EXPECT_FALSE(Shown("WinPopUp"));

    GameEventController::InvokeOutOfCustomer();
    EXPECT_TRUE(Shown("OfferPopUp"));
    EXPECT_EQ(TextOf("OfferPopUp/Title"), "Out of customers!");
    EXPECT_TRUE(controller->customerBoostUsed);
}

TEST_F(LevelControllerTest, LastCustomerLeavingWithTheTargetMetWins) {
    // The counter is left at 2 on purpose: the event and the achieved goal of three dishes are
    // enough to win, whatever the counter shows.
    StartPlaying(CustomerLevel(2, 3));
    controller->RefreshTargetValue(0, 3, 0);
    GameEventController::InvokeOutOfCustomer();
    EXPECT_TRUE(Shown("WinPopUp"));
    EXPECT_FALSE(Shown("OfferPopUp"));
}

// In a timed level the same counter holds seconds, so a customer leaving must not take one away.
TEST_F(LevelControllerTest, CustomerCounterIgnoresCustomersOfATimedLevel) {
    StartPlaying(TimedLevel(30.0f, 10));
    const int before = controller->stageCounterIndication;
    controller->MinimizeCustomerCount();
    EXPECT_EQ(controller->stageCounterIndication, before);
}

// Half a second gives a whole-second timer of 0, which counts as no timer at all. The level then
// falls back to counting customers, and five seconds pass without a time-up offer.
TEST_F(LevelControllerTest, ALevelTimeBelowOneSecondHasNoCountdown) {
    SubLevels chosen = TimedLevel(0.5f, 10);
    StartPlaying(chosen);
    EXPECT_EQ(controller->stageTimer, 0);
    EXPECT_EQ(TextOf("HUD/LimitCounter/Text"), "5");  // the customers of the list
    Seconds(5.0f);
    EXPECT_FALSE(Shown("OfferPopUp"));
}

// ---------------------------------------------------------------------------
// Side targets

TEST_F(LevelControllerTest, SideTargetCodeArmsItsWatchFlagAndItsBreachOffersASecondChance) {
    struct Case {
        int code;
        // The watch flags expected after the start; they also choose which event the row raises.
        bool fire, angry, trash;
        std::string icon;   // empty: no side target shown
        std::string title;  // of the second-chance offer
    };
    const Case cases[] = {
        {0, false, false, false, "", ""},
        {1, true, false, false, "hud/icon_no_burn", "An item burned!"},
        {2, false, true, false, "hud/icon_no_angry", "A customer left angry!"},
        {3, false, false, true, "hud/icon_no_trash", "An item was thrown away!"},
        {4, false, false, false, "", ""},  // unknown code: nothing to break
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        TearDown();
        SetUp();
        // Flags left over from another level are cleared at start.
        GCC::fireProofSideTargetActive = GCC::ChanceoErnMoreCoinsBosterSideTargetActive =
            GCC::dontTreshItemIfSideIsActive = true;
        // All three flags were set beforehand, so a flag that the start forgets to clear shows up
        // as a failure in the rows that expect false.
        StartPlaying(TimedLevel(60.0f, 10, c.code));
        EXPECT_EQ(GCC::fireProofSideTargetActive, c.fire);
        EXPECT_EQ(GCC::ChanceoErnMoreCoinsBosterSideTargetActive, c.angry);
        EXPECT_EQ(GCC::dontTreshItemIfSideIsActive, c.trash);
        const bool hasSide = !c.icon.empty();
        EXPECT_EQ(Shown("HUD/SideTarget/Icon"), hasSide);
        if (hasSide) {
            EXPECT_EQ(SpriteOf("HUD/SideTarget/Icon"), c.icon);
        }

        if (c.fire) GameEventController::InvokeItemBurn();
        if (c.angry) GameEventController::InvokeAngryCustomer();
        if (c.trash) GameEventController::Invoketrashitem();
        // Rows without a side target raise all three events, and none of them may open an offer or
        // stop play.
        if (!hasSide) {
            GameEventController::InvokeItemBurn();
            GameEventController::InvokeAngryCustomer();
            GameEventController::Invoketrashitem();
        }
        // No frame passes between the event and this check: the offer opens and play stops within
        // the event call itself.
        EXPECT_EQ(Shown("OfferPopUp"), hasSide);
        EXPECT_EQ(world->TimeScale(), hasSide ? 0.0f : 1.0f);
        if (hasSide) {
            EXPECT_EQ(TextOf("OfferPopUp/Title"), c.title);
        }
        EXPECT_FALSE(Shown("LosePopUp"));
    }
}

TEST_F(LevelControllerTest, SecondBreachAfterTheSecondChanceLoses) {
    // Side target 2 watches for angry customers, so the same event can be raised twice to show
    // both outcomes.
    StartPlaying(TimedLevel(60.0f, 10, 2));
    GameEventController::InvokeAngryCustomer();
    Seconds(0.6f);
    ASSERT_TRUE(Shown("OfferPopUp"));
    // The second chance is granted: the offer closes and play goes on.
    controller->secondChanceUsed = true;
    // Closing the dialogue and releasing play are two calls. The grant is played by hand here,
    // with the used flag set first so that the next breach finds the chance spent.
    controller->CloseDialogue(Object("OfferPopUp"));
    controller->LetGameFreeToPlay();
    Seconds(1.0f);
    // If the offer were still open, the second breach would prove nothing, so the test stops here.
    ASSERT_FALSE(Shown("OfferPopUp"));

    GameEventController::InvokeAngryCustomer();
    Seconds(0.1f);
    EXPECT_TRUE(Shown("LosePopUp"));
    EXPECT_FALSE(Shown("OfferPopUp"));
}

// ---------------------------------------------------------------------------
// Pause and resume

TEST_F(LevelControllerTest, PauseAndResumeThroughTheButtons) {
    // Walks through a whole pause: opening, three seconds of standstill, and the delayed return to
    // play.
    StartPlaying(TimedLevel(30.0f, 10));
    Tap("HUD/PauseButton");
    EXPECT_TRUE(Shown("PausePopUp"));
    Seconds(0.6f);
    EXPECT_EQ(world->TimeScale(), 0.0f);
    EXPECT_TRUE(GCC::gamePaused);
    EXPECT_FALSE(Shown("HUD/PauseButton"));
    // Full scale shows that the opening has finished after 0.6 s.
    EXPECT_EQ(Object("PausePopUp")->localScale.x, 1.0f);
    const std::string frozen = TextOf("HUD/LimitCounter/Text");
    const double frozenAt = world->GetTime().time;
    Seconds(3.0f);
    EXPECT_EQ(TextOf("HUD/LimitCounter/Text"), frozen);
    // Compared without a tolerance, because a time scale of 0 adds nothing to the world time.
    EXPECT_EQ(world->GetTime().time, frozenAt);

    Tap("PausePopUp/ResumeButton");
    Seconds(0.3f);
    EXPECT_EQ(world->TimeScale(), 0.0f);  // resumes 0.5 s after the tap
    // Now 0.3 + 0.4 = 0.7 s after the tap, past the half second for which play is still held.
    Seconds(0.4f);
    EXPECT_EQ(world->TimeScale(), 1.0f);
    EXPECT_FALSE(GCC::gamePaused);
    EXPECT_FALSE(Shown("PausePopUp"));
    EXPECT_FALSE(Shown("PopUpBackdrop"));
    EXPECT_TRUE(Shown("HUD/PauseButton"));
    // The counter changes once per second, so a little over two seconds is sure to lower it.
    Seconds(2.1f);
    EXPECT_LT(std::stoi(TextOf("HUD/LimitCounter/Text")), std::stoi(frozen));
}

// The shop opened from the head-up display's gem button: play holds while the
// player shops and goes on once the shop has closed.
TEST_F(LevelControllerTest, TheShopOpenedOverPlayHoldsTheCountdownUntilItCloses) {
    // The gem button opens the shop as a scene, so the world has to know that scene before the
    // tap.
    RegisterGameShopScene(*world);
    StartPlaying(TimedLevel(30.0f, 10));
    Tap("HUD/Gems/ShopButton");
    ASSERT_TRUE(GCC::isShopOpened);
    EXPECT_EQ(world->TimeScale(), 0.0f);
    const std::string frozen = TextOf("HUD/LimitCounter/Text");
    Seconds(3.0f);
    EXPECT_EQ(TextOf("HUD/LimitCounter/Text"), frozen) << "no time is lost while shopping";
    engine::SceneObject* close = world->Find("Canvas/Shop/CloseButton");
    // The pointer is used in the next step, so a missing button must end the test here.
    ASSERT_NE(close, nullptr);
    ASSERT_TRUE(world->TapObject(close));
    Seconds(0.5f);
    EXPECT_FALSE(GCC::isShopOpened);
    EXPECT_EQ(world->TimeScale(), 1.0f);
    EXPECT_FALSE(GCC::gamePaused);
    Seconds(2.1f);
    EXPECT_LT(std::stoi(TextOf("HUD/LimitCounter/Text")), std::stoi(frozen));
}

// Losing focus works without a frame in between, but regaining it must not restart play by itself:
// the countdown stays put until the player taps resume.
TEST_F(LevelControllerTest, LosingFocusWhilePlayingPausesAtOnceAndRegainingItLeavesThePausePopupUp) {
    StartPlaying(TimedLevel(30.0f, 10));
    world->SetFocus(false);
    EXPECT_EQ(world->TimeScale(), 0.0f);  // not a frame more of play
    EXPECT_TRUE(GCC::gamePaused);
    EXPECT_TRUE(Shown("PausePopUp"));
    const std::string frozen = TextOf("HUD/LimitCounter/Text");
    Seconds(2.0f);
    world->SetFocus(true);
    Seconds(2.0f);
    EXPECT_TRUE(Shown("PausePopUp"));
    EXPECT_EQ(world->TimeScale(), 0.0f);
    EXPECT_EQ(TextOf("HUD/LimitCounter/Text"), frozen);
    // The player resumes.
    Tap("PausePopUp/ResumeButton");
    Seconds(0.7f);
    EXPECT_EQ(world->TimeScale(), 1.0f);
    EXPECT_FALSE(Shown("PausePopUp"));
}

// While another popup holds play, a loss of focus opens nothing at first. It matters when that
// popup leaves: if focus is still away, the pause popup takes over, and if it has come back, play
// starts as usual.
TEST_F(LevelControllerTest, FocusLostUnderAnotherPopupPausesWhenPlayWouldResume) {
    struct Case {
        const char* name;
        bool focusBackInTime;
        bool pausedAfter;
    };
    for (const Case& c : {Case{"away when the target popup leaves", false, true},
                          Case{"back before it leaves", true, false}}) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        Start(TimedLevel(30.0f, 10));
        // The popup lasts about 3 s, so after one second it is safely still open.
        Seconds(1.0f);  // the target popup holds play
        world->SetFocus(false);
        EXPECT_FALSE(Shown("PausePopUp"));  // one popup at a time
        if (c.focusBackInTime) world->SetFocus(true);
        Seconds(kTargetPopUpSeconds);
        EXPECT_FALSE(Shown("TargetPopUp"));
        EXPECT_EQ(Shown("PausePopUp"), c.pausedAfter);
        EXPECT_EQ(world->TimeScale(), c.pausedAfter ? 0.0f : 1.0f);
    }
}

// Resuming takes 0.5 s, and focus goes at 0.2 s, in the middle of the closing. The closing has to
// be called off; if it ran to its end, play would start while the player is away.
TEST_F(LevelControllerTest, FocusLostWhileThePausePopupClosesKeepsItOpen) {
    StartPlaying(TimedLevel(30.0f, 10));
    Tap("HUD/PauseButton");
    Seconds(0.6f);
    Tap("PausePopUp/ResumeButton");
    Seconds(0.2f);  // closing, play not yet back
    world->SetFocus(false);
    Seconds(1.5f);
    EXPECT_TRUE(Shown("PausePopUp"));
    EXPECT_TRUE(Shown("PopUpBackdrop"));
    // Full scale shows that no half-finished closing is left on the popup.
    EXPECT_EQ(Object("PausePopUp")->localScale.x, 1.0f);
    EXPECT_EQ(world->TimeScale(), 0.0f);
    // Back, the player resumes.
    world->SetFocus(true);
    Tap("PausePopUp/ResumeButton");
    Seconds(0.7f);
    EXPECT_EQ(world->TimeScale(), 1.0f);
    EXPECT_FALSE(Shown("PausePopUp"));
}

// Once the level is decided there is no play to pause, and a pause popup would cover the lose
// popup and offer to resume a finished level.
TEST_F(LevelControllerTest, FocusLostAfterTheLevelEndedOpensNoPausePopup) {
    StartPlaying(TimedLevel(2.0f, 10));
    Seconds(3.0f);  // time up: the offer is open
    // Called directly to reach the lose popup without declining the offer by a tap.
    controller->DisplayLevelLosePopUp();
    Seconds(1.2f);
    world->SetFocus(false);
    Seconds(1.0f);
    EXPECT_FALSE(Shown("PausePopUp"));
    EXPECT_TRUE(Shown("LosePopUp"));
}

// The tap is aimed at the pause button, but the backdrop lies over it and takes the tap. The wait
// afterwards would reveal a popup that opens late.
TEST_F(LevelControllerTest, TheTargetPopupsBackdropSwallowsThePauseTap) {
    Start(TimedLevel(30.0f, 10));
    Seconds(1.0f);
    Tap("HUD/PauseButton");
    Seconds(0.6f);
    EXPECT_FALSE(Shown("PausePopUp"));
}

// The pause popup waits when an interstitial is loaded and ads have not been removed; in the other
// rows it opens with the tap.
TEST_F(LevelControllerTest, PauseAsksTheInterstitialGateFirst) {
    struct Case {
        const char* name;
        bool interstitialLoaded;
        bool adsRemoved;
        bool popUpAtOnce;
    };
    const Case cases[] = {
        {"no interstitial", false, false, true},
        {"interstitial shown first", true, false, false},
        {"ads removed", true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        // A capture per row keeps the ad message of one row from counting in the next.
        engine::Log::Capture log;
        StartPlaying(TimedLevel(30.0f, 10));
        AdsManager::Instance().interstitialLoaded = c.interstitialLoaded;
        GameBusinessModel::RemoveAds(c.adsRemoved);
        // Set to 1 so that the 0 checked below is known to come from this tap.
        AdsManager::InterstitalRequested = 1;
        Tap("HUD/PauseButton");
        EXPECT_EQ(Shown("PausePopUp"), c.popUpAtOnce);
        // This static flag marks a pause popup that is still owed. It stays set while the ad is up
        // and is cleared when the ad closes and the popup opens.
        EXPECT_EQ(GamingInterfaceController::afterGameStop, !c.popUpAtOnce);
        EXPECT_EQ(log.Contains("callto show ad"), !c.popUpAtOnce);
        if (!c.popUpAtOnce) {
            EXPECT_EQ(AdsManager::InterstitalRequested, 0);
            AdsManager::Instance().InterstitialClosed();  // the pause popup follows the ad
            EXPECT_TRUE(Shown("PausePopUp"));
            EXPECT_FALSE(GamingInterfaceController::afterGameStop);
        }
    }
}

// ---------------------------------------------------------------------------
// Cupcakes, candies, gems

TEST_F(LevelControllerTest, CupcakeAndCandyButtonsAppearFromTheirUnlockLevels) {
    struct Case {
        int mapLevel;
        bool cake, candy;
    };
    // Covers both edges: at 12 neither button shows, 13 brings the cupcakes and 14 the candies as
    // well.
    for (const Case& c : {Case{12, false, false}, Case{13, true, false}, Case{14, true, true}}) {
        SCOPED_TRACE(c.mapLevel);
        TearDown();
        SetUp();
        // Progress and stock are stored before the start, so that they are in place when the level
        // fills its head-up display.
        GameBusinessModel::Set_Int_PreferenceValue(GCC::MapLevelKey(GCC::mapOneName), c.mapLevel);
        GameBusinessModel::Set_Int_PreferenceValue(GCC::TotalNoOfCupCakes, 3);
        GameBusinessModel::Set_Int_PreferenceValue(GCC::TotalNoOfCandies, 2);
        StartPlaying(TimedLevel(30.0f, 10));
        EXPECT_EQ(Shown("HUD/CakeButton"), c.cake);
        EXPECT_EQ(Shown("HUD/SweetButton"), c.candy);
        if (c.cake) {
            EXPECT_EQ(TextOf("HUD/CakeButton/Count"), "3");
        }
        if (c.candy) {
            EXPECT_EQ(TextOf("HUD/SweetButton/Count"), "2");
        }
    }
}

TEST_F(LevelControllerTest, CupcakeButtonDoesNothingWithoutCupcakes) {
    // Level 13 makes the button visible, so it is the empty stock and not a hidden button that
    // leaves the tap without effect.
    GameBusinessModel::Set_Int_PreferenceValue(GCC::MapLevelKey(GCC::mapOneName), 13);
    GameBusinessModel::Set_Int_PreferenceValue(GCC::TotalNoOfCupCakes, 0);
    StartPlaying(TimedLevel(30.0f, 10));
    // Opened after the start, so that messages from loading the level do not count.
    engine::Log::Capture log;
    Tap("HUD/CakeButton");
    Seconds(1.0f);
    // The default of -1 tells a stored 0 apart from a value that is not there.
    EXPECT_EQ(GameBusinessModel::Get_Int_PreferenceValue(GCC::TotalNoOfCupCakes, -1), 0);
    EXPECT_EQ(TextOf("HUD/CakeButton/Count"), "0");
    EXPECT_EQ(world->TimeScale(), 1.0f);
    EXPECT_EQ(log.Count(), 0u);
}

TEST_F(LevelControllerTest, GemTotalFollowsTheEconomyEvent) {
    StartPlaying(TimedLevel(30.0f, 10));
    // The expected text is read back from the store, so the check holds for whatever balance it
    // starts with.
    EXPECT_EQ(TextOf("HUD/Gems/Text"), std::to_string(GameBusinessModel::HardCurrencyGems()));
    GameBusinessModel::HardCurrencyGems(7);
    GameEventController::InvokeUpdateGameEconomyUIState();
    EXPECT_EQ(TextOf("HUD/Gems/Text"), std::to_string(GameBusinessModel::HardCurrencyGems()));
}

TEST_F(LevelControllerTest, EventsAfterTheSceneIsGoneReachNoController) {
    StartPlaying(TimedLevel(30.0f, 10));
    // The events are static and outlive the scene. The controller must unsubscribe as it is
    // destroyed, or the calls below would run on a dead object.
    world.reset();  // the level scene and its controller are destroyed
    EXPECT_EQ(GamingInterfaceController::instance, nullptr);
    EXPECT_EQ(GameEventController::outOfCustomer.SubscriberCount(), 0u);
    GameEventController::InvokeOutOfCustomer();
    GameEventController::InvokeUpdateGameEconomyUIState();
    GameEventController::InvokeItemBurn();
}

}  // namespace
}  // namespace leveltest
