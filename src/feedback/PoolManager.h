#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"

// The pool of reward icons that fly to their counters when the player gets
// coins, gems, keys, lives or boosters. Persistent, one instance.
//
// 2 s after it first runs it makes kPoolSize inactive copies of claimObject
// (each named "cloneRewardObject", a child of the pool). A flight takes 4 to
// 7 free icons, each with its own time from minAnimTime to maxAnimTime; a
// busy pool flies fewer, an unfilled one none. Icons carried away with a
// scene that closed mid-flight are made again at the next flight, so the
// pool keeps its size.
//
// Hooks:
//  OnCreated    claims `instance` (a later one destroys its object) and
//               survives scene changes.
//  OnFirstRun   starts the 2 s wait (real time) that fills the pool.
//  OnDestroyed  clears `instance`.
class PoolManager : public engine::Component {
    ENGINE_COMPONENT(PoolManager)
public:
    static inline PoolManager* instance = nullptr;
    static constexpr int kPoolSize = 30;
    static constexpr float kFillDelay = 2.0f;
    static constexpr int kFewestIcons = 4;
    static constexpr int kMostIcons = 7;
    static inline const char* const kCloneName = "cloneRewardObject";

    // The icon template: an Image with a GetClaimObjectAndMove.
    engine::Ref<engine::SceneObject> claimObject;
    std::vector<engine::Ref<engine::SceneObject>> claimObjectList;
    float minAnimTime = 0.8f;
    float maxAnimTime = 1.2f;
    float randTime = 0.0f;
    int randVal = 0;

    // Flies 4 to 7 free icons showing `rewardSP` from `startPos` to `endPos`
    // (both read as world positions now), each a child of `parentObject`
    // (else of `startPos`) while it flies; `landed` runs as each arrives.
    // Returns how many icons fly.
    int MoveMoreThenOneCliamObject(engine::SceneObject* startPos, engine::SceneObject* endPos,
                                   const std::string& rewardSP, engine::SceneObject* parentObject,
                                   std::function<void()> landed = {});
    // The longest flight of the last call, spread and settling included.
    float LongestFlight() const { return longestFlight_; }
    bool IsFilled() const { return filled_; }
    int FreeIcons() const;

    void OnCreated() override;
    void OnFirstRun() override;
    void OnDestroyed() override;

private:
    engine::Routine FillAfter(float seconds);
    void Fill();
    bool filled_ = false;
    float longestFlight_ = 0.0f;
};
