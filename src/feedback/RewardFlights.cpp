/*
 * Keeps the number on each reward counter in step with the icons flying to it. Fly starts icons
 * from the pool and holds the shown number back by the amount in flight; each arrival calls
 * Landed, which releases a share of it. While no icons are awaited, the update copies the real
 * total into the counter.
 */
#include "feedback/RewardFlights.h"

#include <string>

#include "feedback/PoolManager.h"

void RewardFlights::OnFirstRun() { OnUpdate(); }

void RewardFlights::OnUpdate() { Refresh(); }

void RewardFlights::Refresh() {
    for (Counter& counter : counters) {
        // With icons still on their way the held-back number must stay, or the label would jump to
        // the total before they land.
        if (counter.waiting == 0 && counter.total) counter.shown = counter.total();
        Write(counter);
    }
}

void RewardFlights::Write(Counter& counter) {
    if (engine::Text* text = counter.label.Get()) {
        const std::string shown = counter.format ? counter.format(counter.shown) : std::to_string(counter.shown);
        if (text->text != shown) text->text = shown;
    }
}

RewardFlights::Counter* RewardFlights::Find(RewardKind kind) {
    for (Counter& counter : counters)
        if (counter.kind == kind) return &counter;
    return nullptr;
}

int RewardFlights::Shown(RewardKind kind) const {
    for (const Counter& counter : counters)
        if (counter.kind == kind) return counter.shown;
    return -1;
}

int RewardFlights::Fly(RewardKind kind, engine::SceneObject* from, int amount, const std::string& sprite) {
    Counter* counter = Find(kind);
    if (!counter || !from || !counter->target) return 0;
    // `total` is expected to include `amount` already, since the part in flight is subtracted from
    // it below. A total of 150 with 50 in flight shows 100 at first.
    const int total = counter->total ? counter->total() : counter->shown + amount;
    RaiseLayer();
    PoolManager* pool = PoolManager::instance;
    // The pool outlives scenes, so an icon may land after this component is gone; the reference
    // then yields null and the landing is ignored.
    const engine::Ref<RewardFlights> self = SelfRef<RewardFlights>();
    const int flown = pool ? pool->MoveMoreThenOneCliamObject(from, counter->target.Get(), sprite.empty() ? counter->sprite : sprite,
                                                               flightLayer ? flightLayer.Get() : &Object(),
                                                               [self, kind] {
                                                                   if (RewardFlights* me = self.Get()) me->Landed(kind);
                                                               })
                           : 0;
    // Nothing will land to release the amount, so the counter goes straight to the total.
    if (flown == 0) {
        counter->shown = total;
    } else {
        // Icons of an earlier flight still on their way keep their share.
        counter->stillToAdd += amount;
        counter->waiting += flown;
        counter->shown = total - counter->stillToAdd;
    }
    Write(*counter);
    return flown;
}

void RewardFlights::RaiseLayer() {
    // Popups opened since the layer was built (the reward popup itself) are
    // drawn after it: the icons go back on top of them.
    if (engine::SceneObject* layer = flightLayer.Get()) layer->SetAsLastSibling();
}

void RewardFlights::Landed(RewardKind kind) {
    Counter* counter = Find(kind);
    // This check also keeps the division below from dividing by zero.
    if (!counter || counter->waiting == 0) return;
    // Dividing what is left by the icons left spreads the rounding: 50 over 7 icons adds 7 six
    // times and then 8, which makes exactly 50.
    const int share = counter->stillToAdd / counter->waiting;
    counter->shown += share;
    counter->stillToAdd -= share;
    --counter->waiting;
    if (counter->waiting == 0) {
        counter->shown += counter->stillToAdd;
        counter->stillToAdd = 0;
    }
    Write(*counter);
}

int RewardFlights::FlyTo(engine::SceneObject* from, engine::SceneObject* to, const std::string& sprite) {
    PoolManager* pool = PoolManager::instance;
    if (!pool || !from || !to) return 0;
    RaiseLayer();
    // No landing callback is passed, so this flight changes no counter.
    return pool->MoveMoreThenOneCliamObject(from, to, sprite, flightLayer ? flightLayer.Get() : &Object());
}
