// The owner-bound event: handlers run in subscription order, only while
// their owner (a component or an EventOwner) lives, and the list may change
// during a raise and from other threads.
#include "engine/core/OwnedEvent.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "engine/core/Engine.h"
#include "support/EngineTestWorld.h"

namespace {

using engine::EventOwner;

// A subscriber that is not a component: counts its raises.
struct Listener : EventOwner {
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

class OwnedEventTest : public testsupport::EngineTestWorld {
protected:
    void SetUp() override { ClearAll(); }
    void TearDown() override { ClearAll(); }
    static void ClearAll() {
        burnt.Clear();
        trashed.Clear();
        angered.Clear();
        cancelled.Clear();
        shopClosed.Clear();
        economyChanged.Clear();
        rewardShown.Clear();
        notLoggedIn.Clear();
    }

    static inline engine::OwnedEvent<struct BurntTag> burnt;
    static inline engine::OwnedEvent<struct TrashedTag> trashed;
    static inline engine::OwnedEvent<struct AngeredTag> angered;
    static inline engine::OwnedEvent<struct CancelledTag> cancelled;
    static inline engine::OwnedEvent<struct ShopClosedTag> shopClosed;
    static inline engine::OwnedEvent<struct EconomyChangedTag> economyChanged;
    static inline engine::OwnedEvent<struct RewardShownTag> rewardShown;
    static inline engine::OwnedEvent<struct NotLoggedInTag> notLoggedIn;
};

TEST_F(OwnedEventTest, SubscriptionCountsDecideHowOftenAHandlerRuns) {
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
        ClearAll();
        Listener listener;
        for (int i = 0; i < c.subscribes; ++i) burnt.Subscribe(&listener, &Listener::OnRaise);
        for (int i = 0; i < c.unsubscribes; ++i)
            burnt.Unsubscribe(&listener, &Listener::OnRaise);
        burnt.Raise();
        EXPECT_EQ(listener.calls, c.expectedCalls);
    }
}

TEST_F(OwnedEventTest, HandlersRunInSubscriptionOrderAndEventsAreSeparate) {
    std::vector<int> order;
    struct Recorder : EventOwner {
        std::vector<int>* order = nullptr;
        int id = 0;
        void Record() { order->push_back(id); }
    };
    Recorder first, second, third;
    first.order = second.order = third.order = &order;
    first.id = 1;
    second.id = 2;
    third.id = 3;
    trashed.Subscribe(&second, &Recorder::Record);
    trashed.Subscribe(&first, &Recorder::Record);
    trashed.Subscribe(&third, &Recorder::Record);
    angered.Subscribe(&first, &Recorder::Record);

    trashed.Raise();
    EXPECT_EQ(order, (std::vector<int>{2, 1, 3}));

    // Unsubscribing takes the most recent of two equal subscriptions.
    trashed.Subscribe(&second, &Recorder::Record);  // 2, 1, 3, 2
    trashed.Unsubscribe(&second, &Recorder::Record);
    order.clear();
    trashed.Raise();
    EXPECT_EQ(order, (std::vector<int>{2, 1, 3}));
}

TEST_F(OwnedEventTest, UnsubscribeMatchesObjectAndOperation) {
    Listener a, b;
    cancelled.Subscribe(&a, &Listener::OnRaise);
    cancelled.Subscribe(&a, &Listener::OnOther);
    cancelled.Subscribe(&b, &Listener::OnRaise);

    // Another object's subscription and another operation stay.
    cancelled.Unsubscribe(&a, &Listener::OnRaise);
    cancelled.Raise();
    EXPECT_EQ(a.calls, 0);
    EXPECT_EQ(a.otherCalls, 1);
    EXPECT_EQ(b.calls, 1);
}

TEST_F(OwnedEventTest, AFreedOwnersHandlerNeverRunsAndIsPruned) {
    Listener survivor;
    auto doomed = std::make_unique<Listener>();
    shopClosed.Subscribe(doomed.get(), &Listener::OnRaise);
    shopClosed.Subscribe(&survivor, &Listener::OnRaise);
    doomed.reset();  // freed without unsubscribing

    shopClosed.Raise();  // would touch freed memory under the sanitizers
    EXPECT_EQ(survivor.calls, 1);
    EXPECT_EQ(shopClosed.SubscriberCount(), 1u);
}

TEST_F(OwnedEventTest, ADestroyedComponentsHandlerNeverRuns) {
    engine::Engine world;
    engine::SceneObject* object = world.CreateObject("Screen");
    auto* screen = object->AddComponent<CountingComponent>();
    auto* other = world.CreateObject("Other")->AddComponent<CountingComponent>();
    economyChanged.Subscribe(screen, &CountingComponent::OnRaise);
    economyChanged.Subscribe(other, &CountingComponent::OnRaise);

    economyChanged.Raise();
    EXPECT_EQ(screen->calls, 1);

    // Destruction is deferred to the end of the frame; from the request on the handler is skipped.
    world.Destroy(object);
    economyChanged.Raise();
    EXPECT_EQ(screen->calls, 1);
    world.Step(1.0f / 60.0f);  // the component is freed now
    economyChanged.Raise();
    EXPECT_EQ(other->calls, 3);
    EXPECT_EQ(economyChanged.SubscriberCount(), 1u);
}

// One-shot subscribers unsubscribe at the start of their handler; a handler
// may also subscribe someone else, who runs from the next raise on.
TEST_F(OwnedEventTest, HandlersMayChangeTheListDuringARaise) {
    struct OneShot : EventOwner {
        int calls = 0;
        Listener* recruit = nullptr;
        void Run() {
            rewardShown.Unsubscribe(this, &OneShot::Run);
            ++calls;
            if (recruit) rewardShown.Subscribe(recruit, &Listener::OnRaise);
        }
    };
    Listener later;
    OneShot shot;
    shot.recruit = &later;
    rewardShown.Subscribe(&shot, &OneShot::Run);

    rewardShown.Raise();
    EXPECT_EQ(shot.calls, 1);
    EXPECT_EQ(later.calls, 0);

    rewardShown.Raise();
    EXPECT_EQ(shot.calls, 1);
    EXPECT_EQ(later.calls, 1);
}

TEST_F(OwnedEventTest, ConcurrentSubscribeAndUnsubscribeLoseNothing) {
    constexpr int kThreads = 8;
    constexpr int kRounds = 250;
    std::vector<Listener> listeners(kThreads);
    Listener steady;
    notLoggedIn.Subscribe(&steady, &Listener::OnRaise);

    std::atomic<bool> go{false};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            while (!go.load()) std::this_thread::yield();
            for (int i = 0; i < kRounds; ++i) {
                notLoggedIn.Subscribe(&listeners[t], &Listener::OnRaise);
                notLoggedIn.Subscribe(&listeners[t], &Listener::OnRaise);
                notLoggedIn.Unsubscribe(&listeners[t], &Listener::OnRaise);
            }
        });
    }
    go = true;
    // The main thread raises meanwhile, as the game would.
    for (int i = 0; i < 200; ++i) notLoggedIn.Raise();
    for (auto& thread : threads) thread.join();

    // Every thread left exactly kRounds subscriptions of its own behind.
    EXPECT_EQ(notLoggedIn.SubscriberCount(), static_cast<size_t>(kThreads * kRounds + 1));
    for (auto& l : listeners) l.calls = 0;
    steady.calls = 0;
    notLoggedIn.Raise();
    EXPECT_EQ(steady.calls, 1);
    for (auto& l : listeners) EXPECT_EQ(l.calls, kRounds);
}

}  // namespace
