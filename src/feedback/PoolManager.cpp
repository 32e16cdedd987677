/*
 * Keeps a stock of inactive icon copies and sends some of them flying from one object to another.
 * A delayed routine fills the stock the first time; each later flight tops it up before picking
 * icons. An icon's active flag doubles as its busy mark: inactive ones are free, and a flight
 * activates those it takes. The movement itself is left to the mover component on each icon.
 */
#include "feedback/PoolManager.h"

#include <algorithm>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/platform/Random.h"
#include "engine/ui/Image.h"
#include "motion/GetClaimObjectAndMove.h"

void PoolManager::OnCreated() { engine::ClaimPersistentSingleton(instance, this); }

void PoolManager::OnDestroyed() { engine::ReleaseSingleton(instance, this); }

void PoolManager::OnFirstRun() {
    // A duplicate that did not become `instance` must not build a second set of icons.
    if (instance == this) StartRoutine(FillAfter(kFillDelay));
}

engine::Routine PoolManager::FillAfter(float seconds) {
    co_await engine::WaitRealtime(seconds);
    Fill();
}

void PoolManager::Fill() {
    engine::SceneObject* original = claimObject.Get();
    // Without a template `filled_` stays false, and flights keep returning 0.
    if (!original) return;
    filled_ = true;
    // Icons lost with a scene that closed while they flew are gone.
    std::erase_if(claimObjectList, [](const engine::Ref<engine::SceneObject>& icon) { return !icon; });
    engine::Engine& world = engine::Engine::Current();
    // Adds just what is missing: if 4 of 30 icons were lost, 26 remain after the erase and 4
    // copies are made.
    while (static_cast<int>(claimObjectList.size()) < kPoolSize) {
        engine::SceneObject* copy = world.Instantiate(original, &Object());
        copy->name = kCloneName;
        copy->localPosition = original->localPosition;
        copy->rotation = 0.0f;
        copy->SetActive(false);
        if (auto* mover = copy->GetComponent<GetClaimObjectAndMove>()) mover->pool = engine::Ref<engine::SceneObject>(&Object());
        claimObjectList.emplace_back(copy);
    }
}

int PoolManager::FreeIcons() const {
    return static_cast<int>(std::count_if(claimObjectList.begin(), claimObjectList.end(),
                                          [](const engine::Ref<engine::SceneObject>& icon) {
                                              return icon && !icon->ActiveSelf();
                                          }));
}

int PoolManager::MoveMoreThenOneCliamObject(engine::SceneObject* startPos, engine::SceneObject* endPos,
                                            const std::string& rewardSP, engine::SceneObject* parentObject,
                                            std::function<void()> landed) {
    // Reset before the early return, so a refused flight reports a length of 0 and not that of the
    // flight before.
    longestFlight_ = 0.0f;
    if (!startPos || !endPos || !filled_) return 0;
    Fill();
    // The upper bound is exclusive, hence the + 1 that lets 7 come up.
    randVal = engine::Random::Range(kFewestIcons, kMostIcons + 1);
    const engine::Vec2 from = startPos->WorldPosition();
    const engine::Vec2 to = endPos->WorldPosition();
    engine::SceneObject* parent = parentObject ? parentObject : startPos;
    int flown = 0;
    for (const engine::Ref<engine::SceneObject>& ref : claimObjectList) {
        if (flown == randVal) break;
        engine::SceneObject* icon = ref.Get();
        // Active icons are still in use by an earlier flight. If fewer than randVal are free, the
        // loop simply runs out and the smaller count is returned.
        if (!icon || icon->ActiveSelf()) continue;
        auto* mover = icon->GetComponent<GetClaimObjectAndMove>();
        if (!mover) continue;
        randTime = engine::Random::Range(minAnimTime, maxAnimTime);
        icon->SetParent(parent);
        icon->SetActive(true);
        if (auto* image = icon->GetComponent<engine::Image>()) image->sprite = rewardSP;
        // Set after SetParent, because the local position that matches a world position depends on
        // the parent.
        icon->SetWorldPosition(from);
        icon->localScale = engine::Vec2{1.0f, 1.0f};
        icon->SetAsLastSibling();
        // Each icon gets its own copy of `landed`, so the callback is tied to single icons and not
        // to the flight as a whole.
        mover->MoveAndSpreadObject(randTime, to, landed);
        longestFlight_ = std::max(longestFlight_, GetClaimObjectAndMove::kSpreadSeconds + randTime +
                                                      GetClaimObjectAndMove::kSettleSeconds);
        ++flown;
    }
    return flown;
}
