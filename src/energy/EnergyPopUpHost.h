#pragma once
#include "engine/core/Component.h"

// A screen above the lives (the map) that shows its own out-of-lives popup.
// The lives controller sits below the screens and cannot include them: the
// screen implements this, and its scene builder hands it to
// GameLivesController::energyPopUpHost.
class EnergyPopUpHost : public engine::Component {
public:
    // Hides the screen's out-of-lives popup; nothing when it is not open.
    virtual void DismissEnergyPopUp() = 0;
};
