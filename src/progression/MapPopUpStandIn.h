#pragma once
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "progression/MapPopUpHost.h"

class RewardFlights;

// What a map without its own screen handler does for the popup queue: the
// input blocker is an object shown and hidden, a popup opens with the popup
// motion (its backdrop too), and the savings animation after a won level
// adds 2 to 5 gems to the piggy bank and flies gems and coins from the
// middle of the screen to their counters, with the input blocked for 1.3 s.
//
// Also sets the map's ready latch (iSLockDiOpne) every frame while it is
// clear, as the map's level carousel does, so the queue knows the map is up.
class MapPopUpStandIn : public MapPopUpHost {
    ENGINE_COMPONENT(MapPopUpStandIn)
public:
    static constexpr int kFewestPiggyGems = 2;
    static constexpr int kMostPiggyGems = 5;
    static constexpr float kSavingsSeconds = 1.3f;

    engine::Ref<engine::SceneObject> stopClicker;
    engine::Ref<RewardFlights> rewardFlights;
    // Where the savings fly from.
    engine::Ref<engine::SceneObject> savingsStart;
    // Gems added by the last savings animation.
    int lastPiggyGems = 0;

    void EnableStopClicker() override;
    void DisableStopClicker() override;
    void OpenDialogueWithDelayRoutine(engine::SceneObject* popUp) override;
    void AnimateCoinsAndGemsTowardTressureBox() override;

    void OnUpdate() override;

private:
    engine::Routine ReleaseAfter(float seconds);
};
