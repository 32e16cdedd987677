/*
 * Shows the stock of lives by polling: every frame it copies the texts that GameLivesController
 * publishes and sets visibility from the stored lives and the unlimited-energy state. OnFirstRun
 * fills the counter straight from the store, so it has a number even without a manager.
 */
#include "energy/GameLivesUserInterfaceInMap.h"

#include <string>

#include "economy/GameBusinessModel.h"
#include "energy/GameLivesController.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"

using GBM = GameBusinessModel;

void GameLivesUserInterfaceInMap::OnFirstRun() {
    LivesUserInterface::OnFirstRun();
    const int lives = GBM::Lives();
    if (lives <= 0) {
        // A stock driven below zero is repaired here, where the player sees it.
        GBM::Lives(0);
        if (addLivesButton) addLivesButton->SetActive(true);
    } else if (addLivesButton) {
        addLivesButton->SetActive(false);
    }
    // `lives` still holds the value read before the repair, so a stock of -2 must be clamped again
    // to show 0.
    if (numberOfTotalLives) numberOfTotalLives->text = std::to_string(lives < 0 ? 0 : lives);
}

void GameLivesUserInterfaceInMap::OnUpdate() {
    const GameLivesController* lives = GameLivesController::instance;
    if (lives) {
        const std::string timer = DisplayText(lives->timerOfEnergyFill);
        if (gameLivesTimers) gameLivesTimers->text = timer;
        if (timeToRecoverNextEnergy) timeToRecoverNextEnergy->text = timer;
        if (numberOfTotalLives) numberOfTotalLives->text = lives->totalEnergyAvailable;
    }
    const bool unlimited = GBM::InfiniteEnergyActivated();
    if (numberOfTotalLives) numberOfTotalLives->Object().SetActive(!unlimited);
    if (unLimitedEnergyViewImage) unLimitedEnergyViewImage->SetActive(unlimited);
    // Unlike in OnFirstRun, unlimited energy counts here too: 0 lives with it running shows the
    // badge and no button.
    if (addLivesButton) addLivesButton->SetActive(GBM::Lives() <= 0 && !unlimited);
}
