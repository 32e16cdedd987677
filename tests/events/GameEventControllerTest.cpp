#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "economy/GameConstentController.h"
#include "engine/core/Engine.h"
#include "events/GameEventController.h"

namespace {

// A subscriber that is not a component: counts its raises.
struct Listener : GameEventOwner {
    int calls = 0;
    int otherCalls = 0;
    void OnRaise() { ++calls; }
    void OnOther() { ++otherCalls; }
};

// A component subscriber, as screens are.
class CountingComponent : public engine::Component {
    ENGINE_COMPONENT(CountingComponent)
public:
    int calls = 0;
    void OnRaise() { ++calls; }
};

class GameEventControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameEventController::ClearAllSubscriptions();
        GameConstentController::ResetForTests();
    }
    void TearDown() override {
        GameEventController::ClearAllSubscriptions();
        GameConstentController::ResetForTests();
    }
};

TEST_F(GameEventControllerTest, RaisingWithoutSubscribersDoesNothing) {
    EXPECT_NO_FATAL_FAILURE(GameEventController::InvokeOutOfCustomer());
    EXPECT_NO_FATAL_FAILURE(GameEventController::InvokeGiveReward());
    EXPECT_EQ(GameEventController::outOfCustomer.SubscriberCount(), 0u);
}

TEST_F(GameEventControllerTest, SubscriptionCountsDecideHowOftenAHandlerRuns) {
    struct Case {
        const char* name;
        int subscribes;
        int unsubscribes;
        int expectedCalls;
    };
    const Case cases[] = {
        {"once", 1, 0, 1},
        {"twice runs twice", 2, 0, 2},
        {"twice, one unsubscribe leaves one", 2, 1, 1},
        {"unsubscribe of none does nothing", 0, 1, 0},
        {"more unsubscribes than subscriptions", 1, 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameEventController::ClearAllSubscriptions();
        Listener listener;
        for (int i = 0; i < c.subscribes; ++i) GameEventController::itemBurn.Subscribe(&listener, &Listener::OnRaise);
        for (int i = 0; i < c.unsubscribes; ++i)
            GameEventController::itemBurn.Unsubscribe(&listener, &Listener::OnRaise);
        GameEventController::InvokeItemBurn();
        EXPECT_EQ(listener.calls, c.expectedCalls);
    }
}

TEST_F(GameEventControllerTest, HandlersRunInSubscriptionOrderAndEventsAreSeparate) {
    std::vector<int> order;
    struct Recorder : GameEventOwner {
        std::vector<int>* order = nullptr;
        int id = 0;
        void Record() { order->push_back(id); }
    };
    Recorder first, second, third;
    first.order = second.order = third.order = &order;
    first.id = 1;
    second.id = 2;
    third.id = 3;
    GameEventController::trashItem.Subscribe(&second, &Recorder::Record);
    GameEventController::trashItem.Subscribe(&first, &Recorder::Record);
    GameEventController::trashItem.Subscribe(&third, &Recorder::Record);
    GameEventController::angryCustomer.Subscribe(&first, &Recorder::Record);

    GameEventController::Invoketrashitem();
    EXPECT_EQ(order, (std::vector<int>{2, 1, 3}));

    // Unsubscribing takes the most recent of two equal subscriptions.
    GameEventController::trashItem.Subscribe(&second, &Recorder::Record);  // 2, 1, 3, 2
    GameEventController::trashItem.Unsubscribe(&second, &Recorder::Record);
    order.clear();
    GameEventController::Invoketrashitem();
    EXPECT_EQ(order, (std::vector<int>{2, 1, 3}));
}

TEST_F(GameEventControllerTest, UnsubscribeMatchesObjectAndOperation) {
    Listener a, b;
    GameEventController::cancelNotifications.Subscribe(&a, &Listener::OnRaise);
    GameEventController::cancelNotifications.Subscribe(&a, &Listener::OnOther);
    GameEventController::cancelNotifications.Subscribe(&b, &Listener::OnRaise);

    // Another object's subscription and another operation stay.
    GameEventController::cancelNotifications.Unsubscribe(&a, &Listener::OnRaise);
    GameEventController::InvokeCancelNotifications();
    EXPECT_EQ(a.calls, 0);
    EXPECT_EQ(a.otherCalls, 1);
    EXPECT_EQ(b.calls, 1);
}

TEST_F(GameEventControllerTest, AFreedOwnersHandlerNeverRunsAndIsPruned) {
    Listener survivor;
    auto doomed = std::make_unique<Listener>();
    GameEventController::shopCloseEvent.Subscribe(doomed.get(), &Listener::OnRaise);
    GameEventController::shopCloseEvent.Subscribe(&survivor, &Listener::OnRaise);
    doomed.reset();  // freed without unsubscribing

    GameEventController::InvokeShopCloseEvent();  // would touch freed memory under the sanitizers
    EXPECT_EQ(survivor.calls, 1);
    EXPECT_EQ(GameEventController::shopCloseEvent.SubscriberCount(), 1u);
}

TEST_F(GameEventControllerTest, ADestroyedComponentsHandlerNeverRuns) {
    engine::Engine world;
    engine::SceneObject* object = world.CreateObject("Screen");
    auto* screen = object->AddComponent<CountingComponent>();
    auto* other = world.CreateObject("Other")->AddComponent<CountingComponent>();
    GameEventController::updateGameEconomyUIState.Subscribe(screen, &CountingComponent::OnRaise);
    GameEventController::updateGameEconomyUIState.Subscribe(other, &CountingComponent::OnRaise);

    GameEventController::InvokeUpdateGameEconomyUIState();
    EXPECT_EQ(screen->calls, 1);

    // Destruction is deferred to the end of the frame; from the request on the handler is skipped.
    world.Destroy(object);
    GameEventController::InvokeUpdateGameEconomyUIState();
    EXPECT_EQ(screen->calls, 1);
    world.Step(1.0f / 60.0f);  // the component is freed now
    GameEventController::InvokeUpdateGameEconomyUIState();
    EXPECT_EQ(other->calls, 3);
    EXPECT_EQ(GameEventController::updateGameEconomyUIState.SubscriberCount(), 1u);
}

// One-shot subscribers unsubscribe at the start of their handler; a handler
// may also subscribe someone else, who runs from the next raise on.
TEST_F(GameEventControllerTest, HandlersMayChangeTheListDuringARaise) {
    struct OneShot : GameEventOwner {
        int calls = 0;
        Listener* recruit = nullptr;
        void Run() {
            GameEventController::rewardAnimationCompleted.Unsubscribe(this, &OneShot::Run);
            ++calls;
            if (recruit) GameEventController::rewardAnimationCompleted.Subscribe(recruit, &Listener::OnRaise);
        }
    };
    Listener later;
    OneShot shot;
    shot.recruit = &later;
    GameEventController::rewardAnimationCompleted.Subscribe(&shot, &OneShot::Run);

    GameEventController::InvokeRewardAnimationCompleted();
    EXPECT_EQ(shot.calls, 1);
    EXPECT_EQ(later.calls, 0);

    GameEventController::InvokeRewardAnimationCompleted();
    EXPECT_EQ(shot.calls, 1);
    EXPECT_EQ(later.calls, 1);
}

TEST_F(GameEventControllerTest, ConcurrentSubscribeAndUnsubscribeLoseNothing) {
    constexpr int kThreads = 8;
    constexpr int kRounds = 250;
    std::vector<Listener> listeners(kThreads);
    Listener steady;
    GameEventController::notLoginEvent.Subscribe(&steady, &Listener::OnRaise);

    std::atomic<bool> go{false};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            while (!go.load()) std::this_thread::yield();
            for (int i = 0; i < kRounds; ++i) {
                GameEventController::notLoginEvent.Subscribe(&listeners[t], &Listener::OnRaise);
                GameEventController::notLoginEvent.Subscribe(&listeners[t], &Listener::OnRaise);
                GameEventController::notLoginEvent.Unsubscribe(&listeners[t], &Listener::OnRaise);
            }
        });
    }
    go = true;
    // The main thread raises meanwhile, as the game would.
    for (int i = 0; i < 200; ++i) GameEventController::InvokeNotLoginEvent();
    for (auto& thread : threads) thread.join();

    // Every thread left exactly kRounds subscriptions of its own behind.
    EXPECT_EQ(GameEventController::notLoginEvent.SubscriberCount(), static_cast<size_t>(kThreads * kRounds + 1));
    for (auto& l : listeners) l.calls = 0;
    steady.calls = 0;
    GameEventController::InvokeNotLoginEvent();
    EXPECT_EQ(steady.calls, 1);
    for (auto& l : listeners) EXPECT_EQ(l.calls, kRounds);
}

// Two screens wait for a rewarded ad at once; only the one whose reward the
// running ad pays grants, and only once.
TEST_F(GameEventControllerTest, GiveRewardGrantsOnlyTheActiveRewardOnce) {
    struct RewardScreen : GameEventOwner {
        RewardType type;
        int grants = 0;
        explicit RewardScreen(RewardType t) : type(t) {}
        void Grant() {
            if (GameConstentController::currentActiveReward != type || GameConstentController::rewardSet) return;
            GameConstentController::rewardSet = true;
            ++grants;
        }
    };
    struct Case {
        RewardType active;
        int winGrants;
        int secondChanceGrants;
    };
    const Case cases[] = {
        {RewardType::DoubleReward, 1, 0},
        {RewardType::onecMoreChanceToPlayGame, 0, 1},
        {RewardType::FreeGems, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.active));
        GameEventController::ClearAllSubscriptions();
        RewardScreen win(RewardType::DoubleReward);
        RewardScreen secondChance(RewardType::onecMoreChanceToPlayGame);
        RewardScreen secondChanceAgain(RewardType::onecMoreChanceToPlayGame);  // a second handler of the same type
        GameEventController::giveRewrd.Subscribe(&win, &RewardScreen::Grant);
        GameEventController::giveRewrd.Subscribe(&secondChance, &RewardScreen::Grant);
        GameEventController::giveRewrd.Subscribe(&secondChanceAgain, &RewardScreen::Grant);

        GameConstentController::currentActiveReward = c.active;
        GameConstentController::rewardSet = false;  // what the ad service does before raising
        GameEventController::InvokeGiveReward();
        EXPECT_EQ(win.grants, c.winGrants);
        EXPECT_EQ(secondChance.grants + secondChanceAgain.grants, c.secondChanceGrants);
        EXPECT_EQ(secondChanceAgain.grants, 0);
    }
}

}  // namespace
