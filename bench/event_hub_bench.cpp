// Raising a game event and changing its subscriptions: a raise happens for
// every burned item, angry customer or currency change, a subscribe and an
// unsubscribe for every screen that opens and closes.
#include <benchmark/benchmark.h>

#include <vector>

#include "events/GameEventController.h"

namespace {

struct Counter : GameEventOwner {
    long calls = 0;
    void Run() { ++calls; }
};

void BM_RaiseEvent(benchmark::State& state) {
    GameEventController::ClearAllSubscriptions();
    std::vector<Counter> screens(static_cast<size_t>(state.range(0)));
    for (auto& s : screens) GameEventController::updateGameEconomyUIState.Subscribe(&s, &Counter::Run);
    for (auto _ : state) GameEventController::InvokeUpdateGameEconomyUIState();
    benchmark::DoNotOptimize(screens.front().calls);
    GameEventController::ClearAllSubscriptions();
}
BENCHMARK(BM_RaiseEvent)->Arg(1)->Arg(10)->Arg(50);

void BM_SubscribeUnsubscribe(benchmark::State& state) {
    GameEventController::ClearAllSubscriptions();
    std::vector<Counter> others(static_cast<size_t>(state.range(0)));
    for (auto& s : others) GameEventController::giveRewrd.Subscribe(&s, &Counter::Run);
    Counter screen;
    for (auto _ : state) {
        GameEventController::giveRewrd.Subscribe(&screen, &Counter::Run);
        GameEventController::giveRewrd.Unsubscribe(&screen, &Counter::Run);
    }
    GameEventController::ClearAllSubscriptions();
}
BENCHMARK(BM_SubscribeUnsubscribe)->Arg(0)->Arg(10)->Arg(50);

}  // namespace
