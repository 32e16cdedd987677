/*
 * Drives the out-of-lives panel and the map's counter on hand-built objects and checks their
 * effect on lives, gems, rewards and the shop. A test stores the stock first, opens the manager if
 * it needs a countdown, attaches a panel with its references filled in, then steps the world so
 * the panel can start. After that, actions arrive as direct calls such as RecoveryAllLives, or
 * through the give-reward event that the panels listen to. Lives, gems and reward flags are static
 * state shared by everything in the test, so the table tests rebuild the whole world for each row.
 */
#include <gtest/gtest.h>

#include <string>

#include "energy/GameLivesUserInterfaceInMap.h"
#include "energy/LivesFixture.h"
#include "energy/LivesUserInterface.h"
#include "engine/ui/Text.h"

namespace livestest {
namespace {

using engine::SceneObject;
using GCC = GameConstentController;

class LivesUserInterfaceTest : public LivesTest {
protected:
    void SetUp() override {
        // Must come first: the base creates the world that the scene is registered in.
        LivesTest::SetUp();
        // The shop opens on top of the current scene; here it is empty.
        world->RegisterScene(GCC::gameShopSceneName, [](engine::Scene&) {});
    }

    // An out-of-lives panel as a screen would author it: a countdown text and
    // the two buttons side by side, each half the row's width.
    template <class Panel = LivesUserInterface>
    Panel* MakePanel(const std::string& name) {
        SceneObject* object = world->CreateObject(name);
        SceneObject* time = world->CreateObject("Time", object);
        SceneObject* free = world->CreateObject("FreeLife", object);
        SceneObject* refill = world->CreateObject("Refill", object);
        // The two scales differ, so a test can tell a widened button from one whose height was
        // changed too.
        refill->localScale = {0.5f, 0.8f};
        // The references are filled in after the component is added, so they must all be set
        // before the first Step.
        Panel* panel = object->AddComponent<Panel>();
        panel->timeToRecoverNextEnergy = time->AddComponent<engine::Text>();
        panel->freeOfCostLivesButtonn = free;
        panel->purchaseLiveButton = refill;
        return panel;
    }
};

TEST_F(LivesUserInterfaceTest, WithoutARewardedAdTheFreeLifeButtonHides) {
    LivesUserInterface* panel = MakePanel("LivesPopUp");
    world->Step(0.0f);
    // States the precondition: no rewarded ad is ready in the test environment, which is why the
    // button has to hide.
    EXPECT_FALSE(AdsManager::Instance().IsAdmobRewardedReady(AdsType::admobAds));
    EXPECT_FALSE(panel->freeOfCostLivesButtonn->ActiveSelf());
    // The refill button takes the whole row; its height stays.
    EXPECT_FLOAT_EQ(panel->purchaseLiveButton->localScale.x, 1.0f);
    EXPECT_FLOAT_EQ(panel->purchaseLiveButton->localScale.y, 0.8f);
}

TEST_F(LivesUserInterfaceTest, ThePanelShowsTheTimeToTheNextLife) {
    GBM::Lives(2);
    OpenApp();
    LivesUserInterface* panel = MakePanel("LivesPopUp");
    Seconds(61);
    NextFrame();
    // 61 seconds into a ten-minute wait: 10:00 less 1:01.
    EXPECT_EQ(panel->timeToRecoverNextEnergy->text, "08:59");
}

TEST_F(LivesUserInterfaceTest, ARewardPayoutGivesOneLifeOnlyForItsOwnType) {
    struct Case {
        const char* name;
        RewardType requested;
        bool alreadyGranted;  // another handler took this payout first
        int expectedLives;
    };
    // Every row starts from 2 lives with two panels listening. The first row expects 3, not 4, so
    // the second panel must not pay again; the last row shows that a rewardSet already true blocks
    // the payout.
    const Case cases[] = {
        {"a free-life ad", RewardType::GiveFreeEnergy, false, 3},
        {"a double-coins ad", RewardType::DoubleReward, false, 2},
        {"a free-gems ad", RewardType::FreeGems, false, 2},
        {"a payout already granted", RewardType::GiveFreeEnergy, true, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartOver();
        GBM::Lives(2);
        // The map's counter and a level's popup both wait for the same payout.
        MakePanel<GameLivesUserInterfaceInMap>("MapLives");
        MakePanel("LevelLivesPopUp");
        world->Step(0.0f);
        // Set after StartOver, which resets the play state, and right before the event, so the
        // handlers see this row's values.
        GCC::currentActiveReward = c.requested;
        GCC::rewardSet = c.alreadyGranted;
        // Raised directly, so the handlers meet the row's own rewardSet value.
        GameEventController::InvokeGiveReward();
        EXPECT_EQ(GBM::Lives(), c.expectedLives);
    }
}

TEST_F(LivesUserInterfaceTest, TwoWaitingPanelsGiveOneLifePerPaidAd) {
    GBM::Lives(5);
    MakePanel("MapLives");
    MakePanel("LevelLivesPopUp");
    world->Step(0.0f);
    GCC::currentActiveReward = RewardType::GiveFreeEnergy;
    AdsManager::Instance().GiveRewards();
    // One life per paid ad, on top of a full stock.
    EXPECT_EQ(GBM::Lives(), 6);
    // Nothing is set up again in between, so a second payout has to count as a new one even though
    // the first was already taken.
    AdsManager::Instance().GiveRewards();
    EXPECT_EQ(GBM::Lives(), 7);
}

TEST_F(LivesUserInterfaceTest, AClosedPanelNoLongerTakesPayouts) {
    GBM::Lives(1);
    LivesUserInterface* panel = MakePanel("LevelLivesPopUp");
    world->Step(0.0f);
    world->Destroy(panel->Owner());
    // A frame passes after Destroy, so that the removal is complete before the payout.
    world->Step(0.0f);
    AdsManager::Instance().GiveRewards();
    EXPECT_EQ(GBM::Lives(), 1);
    // The panel must drop its subscription when it goes; a leftover one would call into a
    // destroyed object at the next payout.
    EXPECT_EQ(GameEventController::giveRewrd.SubscriberCount(), 0u);
}

TEST_F(LivesUserInterfaceTest, RefillingAllLivesCostsFiftyGems) {
    struct Case {
        int gems;
        int expectedGems;
        int expectedLives;
        bool shopOpened;
    };
    // The rows sit around the price of 50: with 49 nothing is spent and the shop opens, 50 is just
    // enough and leaves 0, and 120 leaves 70. A refill sets the stock to 5 whatever it was, rather
    // than adding 5 to the 1 life held.
    const Case cases[] = {{49, 49, 1, true}, {50, 0, 5, false}, {120, 70, 5, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gems);
        StartOver();
        GBM::Lives(1);
        // The argument is added to the balance, so the difference brings it to the row's amount.
        // This happens before the counter below subscribes, so only changes made by the refill are
        // counted.
        GBM::HardCurrencyGems(c.gems - GBM::HardCurrencyGems());
        int gemDisplays = 0;
        struct GemDisplay : GameEventOwner {
            int* count = nullptr;
            void Refresh() { ++*count; }
        } display;
        display.count = &gemDisplays;
        GameEventController::updateGameEconomyUIState.Subscribe(&display, &GemDisplay::Refresh);

        LivesUserInterface* panel = MakePanel("LivesPopUp");
        world->Step(0.0f);
        panel->RecoveryAllLives();
        // Gives a scene load requested by the refill a frame to take effect before IsSceneLoaded
        // is asked.
        world->Step(0.0f);
        EXPECT_EQ(GBM::HardCurrencyGems(), c.expectedGems);
        EXPECT_EQ(GBM::Lives(), c.expectedLives);
        EXPECT_EQ(GCC::isShopOpened, c.shopOpened);
        EXPECT_EQ(world->IsSceneLoaded(GCC::gameShopSceneName), c.shopOpened);
        if (c.shopOpened) {
            EXPECT_FALSE(GCC::ShowBoostDialogue);  // the gem page
        }
        // A purchase announces the new balance exactly once; a refused one changes nothing and
        // announces nothing.
        EXPECT_EQ(gemDisplays, c.shopOpened ? 0 : 1);
    }
}

TEST_F(LivesUserInterfaceTest, ARefillOutOfReachShowsItsPriceInRedAndWithoutAShopSaysItIsComingSoon) {
    const engine::Color notEnough = engine::Color::FromHex("#E84855");
    struct Case {
        int gems;
        bool shop;
        bool red, toast;
    };
    // Too few gems always turn the price red, but the toast appears only when there is also no
    // shop to open. The last row needs no shop, because 50 gems pay for the refill.
    for (const Case& c : {Case{49, false, true, true}, Case{49, true, true, false}, Case{50, false, false, false}}) {
        SCOPED_TRACE(std::to_string(c.gems) + (c.shop ? " with a shop" : " without a shop"));
        // StartOver would not do here: it calls this class's own SetUp, which registers the shop
        // scene.
        TearDown();
        LivesTest::SetUp();  // no shop scene yet
        if (c.shop) world->RegisterScene(GCC::gameShopSceneName, [](engine::Scene&) {});
        GBM::Lives(0);
        GBM::HardCurrencyGems(c.gems - GBM::HardCurrencyGems());
        LivesUserInterface* panel = MakePanel("LivesPopUp");
        SceneObject* priceObject = world->CreateObject("Price", panel->purchaseLiveButton.Get());
        auto* price = priceObject->AddComponent<engine::Text>();
        // White before the first frame, so a red price can only come from the panel.
        price->color = engine::Color::White();
        panel->refillPriceText = price;
        world->Step(0.0f);
        world->Step(0.0f);
        // Compares both ways, so a price that turns red at exactly 50 gems fails as well.
        EXPECT_EQ(price->color == notEnough, c.red);
        panel->RecoveryAllLives();
        // Looked up without stepping the world, so the toast has to exist as soon as the call
        // returns.
        SceneObject* toast = panel->Object().Find("Toast");
        EXPECT_EQ(toast != nullptr, c.toast);
        if (toast) {
            EXPECT_EQ(toast->Find("Text")->GetComponent<engine::Text>()->text, "The shop is coming soon");
        }
        // Gems enough now: the price turns back.
        GBM::HardCurrencyGems(60);
        world->Step(0.0f);
        EXPECT_EQ(price->color, engine::Color::White());
    }
}

TEST_F(LivesUserInterfaceTest, AskingForAFreeLifeWithoutAnAdNetworkChangesNothing) {
    GBM::Lives(0);
    LivesUserInterface* panel = MakePanel("LivesPopUp");
    world->Step(0.0f);
    panel->RewardPlusFreeLuves();
    // Leaves time for a late answer to the request. No manager was opened, so no life can come
    // from waiting.
    Seconds(5);
    EXPECT_EQ(GBM::Lives(), 0);
}

// ---- the map's counter ----

class GameLivesUserInterfaceInMapTest : public LivesUserInterfaceTest {
protected:
    // Adds the counter's own parts to those of the shared panel. The inherited "Time" text and the
    // counter's "Timer" are separate objects, and both show the countdown.
    GameLivesUserInterfaceInMap* MakeCounter() {
        auto* counter = MakePanel<GameLivesUserInterfaceInMap>("Lives");
        SceneObject* root = counter->Owner();
        counter->numberOfTotalLives = world->CreateObject("Number", root)->AddComponent<engine::Text>();
        counter->gameLivesTimers = world->CreateObject("Timer", root)->AddComponent<engine::Text>();
        counter->unLimitedEnergyViewImage = world->CreateObject("Unlimited", root);
        counter->addLivesButton = world->CreateObject("AddLives", root);
        return counter;
    }
};

TEST_F(GameLivesUserInterfaceInMapTest, FirstRunRepairsANegativeStock) {
    struct Case {
        int lives;
        int storedAfter;
        bool addButton;
    };
    // A stock of -3 is stored back as 0 and then treated like a real 0, with the add button
    // showing; a positive stock is left alone and hides the button.
    const Case cases[] = {{-3, 0, true}, {0, 0, true}, {2, 2, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lives);
        StartOver();
        GBM::Lives(c.lives);
        GameLivesUserInterfaceInMap* counter = MakeCounter();
        world->Step(0.0f);
        EXPECT_EQ(GBM::Lives(), c.storedAfter);
        EXPECT_EQ(counter->addLivesButton->ActiveSelf(), c.addButton);
        EXPECT_EQ(counter->numberOfTotalLives->text, std::to_string(c.storedAfter));
    }
}

TEST_F(GameLivesUserInterfaceInMapTest, TheCounterFollowsTheLivesManager) {
    struct Case {
        const char* name;
        int lives;
        bool unlimited;
        const char* number;
        const char* timer;
        bool numberShown, badgeShown, addButtonShown;
    };
    // Each row is read one second after opening, so a ten-minute wait shows 09:59 and thirty
    // minutes of unlimited energy 29:59. In the unlimited row the number's text is still "0", but
    // the badge takes its place, and the add button stays hidden although no life is left.
    const Case cases[] = {
        {"full", 5, false, "5", "Full", true, false, false},
        {"waiting for a life", 3, false, "3", "09:59", true, false, false},
        {"no life left", 0, false, "0", "09:59", true, false, true},
        {"unlimited energy", 0, true, "0", "29:59", false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartOver();
        GBM::Lives(c.lives);
        OpenApp();
        // Needs the manager that OpenApp has just created.
        if (c.unlimited) GameLivesController::instance->StartUnlimitedTimer(0, 30);
        GameLivesUserInterfaceInMap* counter = MakeCounter();
        Seconds(1);
        NextFrame();
        EXPECT_EQ(counter->numberOfTotalLives->text, c.number);
        EXPECT_EQ(counter->gameLivesTimers->text, c.timer);
        EXPECT_EQ(counter->timeToRecoverNextEnergy->text, c.timer);
        EXPECT_EQ(counter->numberOfTotalLives->Object().ActiveSelf(), c.numberShown);
        EXPECT_EQ(counter->unLimitedEnergyViewImage->ActiveSelf(), c.badgeShown);
        EXPECT_EQ(counter->addLivesButton->ActiveSelf(), c.addButtonShown);
    }
}

TEST_F(GameLivesUserInterfaceInMapTest, ARefillShowsOnTheCounterAtOnce) {
    GBM::Lives(0);
    GBM::HardCurrencyGems(50 - GBM::HardCurrencyGems());
    OpenApp();
    GameLivesUserInterfaceInMap* counter = MakeCounter();
    world->Step(0.0f);
    // Confirms the empty state first, so the hidden button at the end proves a change.
    ASSERT_TRUE(counter->addLivesButton->ActiveSelf());
    counter->RecoveryAllLives();
    // No time passes in this frame, so the counter cannot rely on the manager's next one-second
    // tick to show the refill.
    world->Step(0.0f);  // the next frame, well within the second
    EXPECT_EQ(counter->numberOfTotalLives->text, "5");
    EXPECT_EQ(counter->gameLivesTimers->text, "Full");
    EXPECT_FALSE(counter->addLivesButton->ActiveSelf());
}

}  // namespace
}  // namespace livestest
