/*
 * Serves the popup queue on a map without its own screen handler. The savings animation stores the
 * gems first, then blocks input, starts the flights and leaves a routine to lift the block.
 */
#include "progression/MapPopUpStandIn.h"

#include "economy/GameBusinessModel.h"
#include "economy/GameConstentController.h"
#include "engine/platform/Random.h"
#include "feedback/RewardFlights.h"
#include "motion/PopUpMotion.h"

using GCC = GameConstentController;

void MapPopUpStandIn::OnUpdate() {
    if (!GCC::iSLockDiOpne) GCC::iSLockDiOpne = true;
}

void MapPopUpStandIn::EnableStopClicker() {
    if (engine::SceneObject* blocker = stopClicker.Get()) {
        blocker->SetActive(true);
        // Moved to the end of its siblings so that it lies over them and catches their touches.
        blocker->SetAsLastSibling();
    }
}

void MapPopUpStandIn::DisableStopClicker() {
    if (engine::SceneObject* blocker = stopClicker.Get()) blocker->SetActive(false);
}

void MapPopUpStandIn::OpenDialogueWithDelayRoutine(engine::SceneObject* popUp) {
    PopUpMotion::Open(popUp, PopUpMotion::Options{}.WithParent().Restart());
}

void MapPopUpStandIn::AnimateCoinsAndGemsTowardTressureBox() {
    // The + 1 makes 5 a possible result, as Range stops short of its upper bound.
    lastPiggyGems = engine::Random::Range(kFewestPiggyGems, kMostPiggyGems + 1);
    GameBusinessModel::Set_Int_PreferenceValue(
        GCC::GemsInPiggyBankCons, GameBusinessModel::Get_Int_PreferenceValue(GCC::GemsInPiggyBankCons, 0) + lastPiggyGems);
    EnableStopClicker();
    if (RewardFlights* flights = rewardFlights.Get()) {
        // Without a start object the icons leave from this component's own object.
        engine::SceneObject* from = savingsStart ? savingsStart.Get() : &Object();
        flights->Fly(RewardKind::Gems, from, 0);
        flights->Fly(RewardKind::Coins, from, 0);
    }
    StartRoutine(ReleaseAfter(kSavingsSeconds));
}

engine::Routine MapPopUpStandIn::ReleaseAfter(float seconds) {
    // The wait runs in real time, not game time.
    co_await engine::WaitRealtime(seconds);
    DisableStopClicker();
}
