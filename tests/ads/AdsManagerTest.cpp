/*
 * Drives the ads façade against a fake network whose ads are made ready by hand and whose calls
 * are counted, and separately with no network at all. A payout travels through static state
 * (currentActiveReward and rewardSet) and the giveRewrd event, which the waiting screens answer.
 * Rewards and closes are posted, at times from another thread, and take effect when the world
 * steps, so the checks before and after Step are both part of what is tested.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>

#include "ads/AdsManager.h"
#include "ads/FakeAdNetwork.h"
#include "energy/LivesFixture.h"
#include "energy/LivesUserInterface.h"
#include "engine/platform/DevicePreferences.h"
#include "model/TaskType.h"

namespace adstest {
namespace {

using GCC = GameConstentController;
using GBM = GameBusinessModel;

// A screen that asks for a double-coins ad and grants as every reward screen
// does: only for its own type, only when nobody granted this payout yet.
class DoubleCoinsScreen : public engine::Component {
    ENGINE_COMPONENT(DoubleCoinsScreen)
public:
    int grants = 0;
    void OnFirstRun() override { GameEventController::giveRewrd.Subscribe(this, &DoubleCoinsScreen::Grant); }
    void Ask() { AdsManager::Instance().ShowRewardedVideos(RewardType::DoubleReward, AdsType::admobAds); }
    // Runs for a payout whoever asked for it. Setting rewardSet claims the payout, so a subscriber
    // called later in the same round leaves it alone.
    void Grant() {
        if (GCC::currentActiveReward != RewardType::DoubleReward || GCC::rewardSet) return;
        GCC::rewardSet = true;
        ++grants;
    }
};

// Puts a fake network behind the façade. The façade takes ownership of it, so the fixture keeps a
// plain pointer for setting readiness and reads the counts from its own member.
class AdsManagerTest : public livestest::LivesTest {
protected:
    void SetUp() override {
        LivesTest::SetUp();
        auto network = std::make_unique<FakeAdNetwork>(&calls);
        // Taken before the move, which leaves the unique_ptr empty.
        fake = network.get();
        AdsManager::UseNetwork(std::move(network));
        ads = &AdsManager::Instance();
    }
    void TearDown() override {
        // Dropped before the base class replaces the network it points to.
        fake = nullptr;
        LivesTest::TearDown();  // puts the façade back to no network
    }

    // The fake writes here through a pointer, so this has to outlive the network.
    FakeAdNetwork::Calls calls;
    FakeAdNetwork* fake = nullptr;
    AdsManager* ads = nullptr;
};

// The game's own façade, with no network connected.
class AdsManagerWithoutNetworkTest : public livestest::LivesTest {};

TEST_F(AdsManagerWithoutNetworkTest, NothingIsEverReadyOrShown) {
    AdsManager& ads = AdsManager::Instance();
    for (AdsType type : {AdsType::admobAds, AdsType::engineAds, AdsType::applovinAds, AdsType::mediationAds}) {
        SCOPED_TRACE(static_cast<int>(type));
        EXPECT_FALSE(ads.IsAdmobRewardedReady(type));
        EXPECT_FALSE(ads.CanShowAds(type));
        EXPECT_FALSE(ads.isIntersititialAdLoaded(type));
    }
    // A known count of one life, so a life granted by mistake would show at the end.
    GBM::Lives(1);
    auto* panel = world->CreateObject("LivesPopUp")->AddComponent<LivesUserInterface>();
    world->Step(0.0f);
    // Serves as a marker: a request from the lives panel that got through would overwrite it with
    // GiveFreeEnergy.
    GCC::currentActiveReward = RewardType::FreeGems;
    panel->RewardPlusFreeLuves();
    ads.ShowInterstitial(AdsType::admobAds);
    Seconds(2);
    // The request changed nothing: no reward type recorded, no payout.
    EXPECT_EQ(GCC::currentActiveReward, RewardType::FreeGems);
    EXPECT_EQ(GBM::Lives(), 1);
}

TEST_F(AdsManagerWithoutNetworkTest, ThereIsOneFacade) {
    AdsManager& first = AdsManager::Instance();
    EXPECT_EQ(&AdsManager::Instance(), &first);
    EXPECT_EQ(first.Owner()->name, "AdsManager");
    EXPECT_TRUE(first.Owner()->IsPersistent());
    // The second component goes away together with its object at the next step, while the static
    // instance keeps pointing at the first.
    world->CreateObject("AdsManager (copy)")->AddComponent<AdsManager>();
    world->Step(0.0f);
    EXPECT_EQ(AdsManager::instance, &first);
    EXPECT_EQ(world->Find("AdsManager (copy)"), nullptr);
}

// ---- the reward handshake ----

TEST_F(AdsManagerTest, APaidRewardReachesTheScreenThatAskedOnce) {
    GBM::Lives(1);
    fake->rewardedReady[AdsType::admobAds] = true;
    // Both screens wait for a payout at the same time.
    auto* lives = world->CreateObject("LivesPopUp")->AddComponent<LivesUserInterface>();
    auto* win = world->CreateObject("WinPopUp")->AddComponent<DoubleCoinsScreen>();
    world->Step(0.0f);

    lives->RewardPlusFreeLuves();
    EXPECT_EQ(GCC::currentActiveReward, RewardType::GiveFreeEnergy);
    EXPECT_EQ(calls.showRewarded, 1);
    // The network reports the reward from its own thread; it is granted on the main loop.
    std::thread([] { AdsManager::PostRewardEarned(); }).join();
    // The join guarantees that the report has been posted by now, so the unchanged count shows it
    // is waiting for the step.
    EXPECT_EQ(GBM::Lives(), 1);
    world->Step(0.0f);
    EXPECT_EQ(GBM::Lives(), 2);
    // DoubleCoinsScreen::Grant turns this payout down, because the active type is GiveFreeEnergy.
    EXPECT_EQ(win->grants, 0);

    // A second report of the same ad pays nothing more.
    engine::Log::Capture log;
    AdsManager::PostRewardEarned();
    world->Step(0.0f);
    EXPECT_EQ(GBM::Lives(), 2);
    EXPECT_TRUE(log.Contains("no rewarded ad shown"));

    // Now the win popup asks: only it grants.
    fake->rewardedReady[AdsType::admobAds] = true;
    // The fake used up its ad on the first show, which is why it had to be made ready again.
    win->Ask();
    EXPECT_EQ(GCC::currentActiveReward, RewardType::DoubleReward);
    AdsManager::PostRewardEarned();
    world->Step(0.0f);
    EXPECT_EQ(win->grants, 1);
    EXPECT_EQ(GBM::Lives(), 2);
}

// With no ad ready the façade asks the network to load one and keeps the old reward type. The
// reward posted afterwards belongs to no shown ad.
TEST_F(AdsManagerTest, ARequestWithNoAdReadyLoadsOneAndRecordsNothing) {
    GCC::currentActiveReward = RewardType::FreeGems;
    ads->ShowRewardedVideos(RewardType::GiveFreeEnergy, AdsType::admobAds);
    EXPECT_EQ(calls.showRewarded, 0);
    EXPECT_EQ(calls.loadRewarded, 1);
    EXPECT_EQ(GCC::currentActiveReward, RewardType::FreeGems);
    AdsManager::PostRewardEarned();
    world->Step(0.0f);
    // No screen was created here, so there is no subscriber that could have been paid.
    EXPECT_EQ(GameEventController::giveRewrd.SubscriberCount(), 0u);
}

TEST_F(AdsManagerTest, APayoutCountsTheAdvertisingTask) {
    // Daily tasks count from level 10 of the first map, for today's tasks only.
    GBM::Set_Int_PreferenceValue(GCC::MapLevelKey(GCC::mapOneName), 12);
    // Marks the advertising task as one of today's, under its type name.
    engine::DevicePreferences::SetInt(TaskTypeName(TaskType::AdvertisingExpert), 1);
    const std::string key = GCC::DailyAgendaKey(TaskType::AdvertisingExpert);
    fake->rewardedReady[AdsType::admobAds] = true;
    ads->ShowRewardedVideos(RewardType::FreeGems, AdsType::admobAds);
    GCC::rewardSet = true;  // left over from an earlier payout
    int raised = 0;
    // Stands in for a screen and looks at rewardSet during the call. A check after the step could
    // not tell whether the flag was cleared before the event or after it.
    struct Counter : GameEventOwner {
        int* raised = nullptr;
        bool sawRewardSetCleared = false;
        void Count() {
            ++*raised;
            sawRewardSetCleared = !GCC::rewardSet;
        }
    } counter;
    counter.raised = &raised;
    GameEventController::giveRewrd.Subscribe(&counter, &Counter::Count);
    AdsManager::PostRewardEarned();
    world->Step(0.0f);
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(counter.sawRewardSetCleared);
    // One payout adds one to the count kept under the agenda key, which reads as 0 while nothing
    // is stored.
    EXPECT_EQ(GBM::Get_Int_PreferenceValue(key, 0), 1);
}

TEST_F(AdsManagerTest, TheLivesPopUpOffersAFreeLifeOnlyWithAnAdReady) {
    for (bool ready : {true, false}) {
        SCOPED_TRACE(ready ? "ad ready" : "no ad");
        fake->rewardedReady[AdsType::admobAds] = ready;
        engine::SceneObject* popUp = world->CreateObject("LivesPopUp");
        auto* panel = popUp->AddComponent<LivesUserInterface>();
        panel->freeOfCostLivesButtonn = world->CreateObject("FreeLife", popUp);
        panel->purchaseLiveButton = world->CreateObject("Refill", popUp);
        // Unequal scales show that only x changes: without an ad it widens from 0.5 to 1, while y
        // stays at 0.9.
        panel->purchaseLiveButton->localScale = {0.5f, 0.9f};
        world->Step(0.0f);
        EXPECT_EQ(panel->freeOfCostLivesButtonn->ActiveSelf(), ready);
        EXPECT_FLOAT_EQ(panel->purchaseLiveButton->localScale.x, ready ? 0.5f : 1.0f);
        EXPECT_FLOAT_EQ(panel->purchaseLiveButton->localScale.y, 0.9f);
        // Removes this round's popup, so the next round starts without it.
        world->Destroy(popUp);
        world->Step(0.0f);
    }
}

// For mediationAds one ready network is enough, and the show is made on that network, not on
// mediationAds itself. A question about admobAds is still answered for that network alone.
TEST_F(AdsManagerTest, MediationAsksEveryNetwork) {
    EXPECT_FALSE(ads->IsAdmobRewardedReady(AdsType::mediationAds));
    fake->rewardedReady[AdsType::applovinAds] = true;
    EXPECT_TRUE(ads->IsAdmobRewardedReady(AdsType::mediationAds));
    EXPECT_FALSE(ads->IsAdmobRewardedReady(AdsType::admobAds));
    ads->ShowRewardedVideos(RewardType::FreeGems, AdsType::mediationAds);
    ASSERT_EQ(calls.shownOn.size(), 1u);
    EXPECT_EQ(calls.shownOn[0], AdsType::applovinAds);

    // Interstitials have their own readiness, so the rewarded ad made ready above does not count
    // here.
    EXPECT_FALSE(ads->CanShowAds(AdsType::mediationAds));
    fake->interstitialReady[AdsType::engineAds] = true;
    EXPECT_TRUE(ads->CanShowAds(AdsType::mediationAds));
    EXPECT_FALSE(ads->CanShowAds(AdsType::admobAds));
}

// ---- interstitials ----

TEST_F(AdsManagerTest, TheGateLetsOneCallInEachPeriodThrough) {
    struct Case {
        const char* name;
        int period;
        bool loaded;
        bool adsRemoved;
        std::vector<bool> answers;      // of successive gate calls
        std::vector<int> countersAfter;  // adShowCounter after each call
    };
    // With period 3 the counter goes 1, 2, then reaches 3 and returns to 0 as the call is let
    // through; the fourth call begins the next period at 1. With nothing loaded it still returns
    // to 0, so a missing ad uses up its turn. With ads removed it is not reset and climbs past the
    // period.
    const Case cases[] = {
        {"period 1, loaded", 1, true, false, {true, true}, {0, 0}},
        {"period 1, nothing loaded", 1, false, false, {false, false}, {0, 0}},
        {"period 3", 3, true, false, {false, false, true, false}, {1, 2, 0, 1}},
        {"ads removed still count", 1, true, true, {false, false, false}, {1, 2, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The counter is static and carries over between rounds, so each case has to start it at
        // 0.
        AdsManager::adShowCounter = 0;
        ads->maxAdShowCounter = c.period;
        GBM::RemoveAds(c.adsRemoved);
        for (size_t i = 0; i < c.answers.size(); ++i) {
            // Set again for each call, so an ad used up by an earlier one could not change the
            // answer.
            fake->interstitialReady[AdsType::admobAds] = c.loaded;
            EXPECT_EQ(ads->isIntersititialAdLoaded(AdsType::admobAds), c.answers[i]) << "call " << i + 1;
            EXPECT_EQ(AdsManager::adShowCounter, c.countersAfter[i]) << "call " << i + 1;
        }
    }
}

// Below the period the question leaves the counter alone (1 of 2 stays 1); at the period it
// answers true and takes the counter back to 0. Unlike the gate, asking does not count up.
TEST_F(AdsManagerTest, SkippingAnAdFollowsThePacingCounter) {
    ads->maxAdShowCounter = 2;
    AdsManager::adShowCounter = 1;
    EXPECT_FALSE(ads->SkipAdAvailable());
    EXPECT_EQ(AdsManager::adShowCounter, 1);
    AdsManager::adShowCounter = 2;
    EXPECT_TRUE(ads->SkipAdAvailable());
    EXPECT_EQ(AdsManager::adShowCounter, 0);
}

TEST_F(AdsManagerTest, AClosedInterstitialHidesTheOverlayAndTellsTheLevel) {
    engine::SceneObject* overlay = world->CreateObject("AdBreak");
    // Hidden first, so the later check proves that the show switched it on.
    overlay->SetActive(false);
    ads->adBreakPenel = overlay;
    int closes = 0;
    struct Level : GameEventOwner {
        int* closes = nullptr;
        void Closed() { ++*closes; }
    } level;
    level.closes = &closes;
    GameEventController::interstitialAdCloseEvent.Subscribe(&level, &Level::Closed);

    fake->interstitialReady[AdsType::admobAds] = true;
    ads->ShowIntersitialAdWithLoadingPenenl();
    EXPECT_TRUE(overlay->ActiveSelf());
    EXPECT_EQ(calls.showInterstitial, 1);
    std::thread([] { AdsManager::PostInterstitialClosed(); }).join();
    // Still 0 after the join: a close waits for the main loop just as a reward does.
    EXPECT_EQ(closes, 0);
    world->Step(0.0f);
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(overlay->ActiveSelf());
}

TEST_F(AdsManagerTest, ADelayedInterstitialWaitsAndRespectsAdRemoval) {
    struct Case {
        const char* name;
        bool removeAdsWhileWaiting;
        int shows;
    };
    const Case cases[] = {{"shown after the delay", false, 1}, {"ads removed meanwhile", true, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both rounds share one façade and one fake, so counts and ad removal go back to their
        // starting values.
        calls = {};
        GBM::RemoveAds(false);
        fake->interstitialReady[AdsType::admobAds] = true;
        ads->ShowIntersitialAfterSomeTime(AdsType::admobAds);
        world->Step(0.5f);
        EXPECT_EQ(calls.showInterstitial, 0);
        // Removal is looked at again when the wait is over, so switching it on in between cancels
        // the show.
        if (c.removeAdsWhileWaiting) GBM::RemoveAds(true);
        // The first 0.5 seconds fall inside the wait; 0.75 more make 1.25, which is past it.
        world->Step(0.75f);
        EXPECT_EQ(calls.showInterstitial, c.shows);
    }
}

// ---- ad removal ----

TEST_F(AdsManagerTest, WithAdsRemovedNothingIsLoadedOrShown) {
    GBM::RemoveAds(true);
    EXPECT_TRUE(AdsManager::RemoveAds());
    // An ad is ready, so the removal alone can be what holds it back.
    fake->interstitialReady[AdsType::admobAds] = true;
    ads->LoadInterstitial(AdsType::admobAds);
    ads->LoadRewardedVideo(AdsType::admobAds);
    engine::Log::Capture log;
    ads->ShowInterstitial(AdsType::admobAds);
    ads->ShowIntersitialAdWithLoadingPenenl();
    EXPECT_EQ(calls.loadInterstitial, 0);
    EXPECT_EQ(calls.loadRewarded, 0);
    EXPECT_EQ(calls.showInterstitial, 0);
    // The call is still logged although no ad is shown.
    EXPECT_TRUE(log.Contains("callto show ad"));
    EXPECT_FALSE(ads->isIntersititialAdLoaded(AdsType::admobAds));

    // Removal is read at the time of the call, so the same façade loads again once it is switched
    // off.
    GBM::RemoveAds(false);
    ads->LoadInterstitial(AdsType::admobAds);
    EXPECT_EQ(calls.loadInterstitial, 1);
}

TEST_F(AdsManagerTest, TheNetworksStartOncePerRun) {
    ads->InitializeAds("open", "app", "mrec", "banner", "inter1", "inter2", "rewarded", "game", true, "place-i",
                       "place-r", "sdk", "max-i", "max-r", AdsType::mediationAds);
    // Differs from the first call in every argument, so the recorded units and type would change
    // if it got through.
    ads->InitializeAds("x", "x", "x", "x", "x", "x", "x", "x", false, "x", "x", "x", "x", "x", AdsType::admobAds);
    EXPECT_EQ(calls.initialize, 1);
    EXPECT_EQ(calls.initializedFor, AdsType::mediationAds);
    EXPECT_TRUE(AdsManager::initialized);
    // Spot checks on the order of the arguments: the seventh ends up in admobRewarded, the tenth
    // in engineInterstitial and the fourteenth in applovinRewarded. Swapped strings would still
    // compile, so only checks like these catch them.
    EXPECT_EQ(calls.units.admobRewarded, "rewarded");
    EXPECT_EQ(calls.units.engineInterstitial, "place-i");
    EXPECT_TRUE(calls.units.engineTestMode);
    EXPECT_EQ(calls.units.applovinRewarded, "max-r");
    EXPECT_EQ(AdsManager::adUnitIds.admobAppOpen, "open");
}

}  // namespace
}  // namespace adstest
