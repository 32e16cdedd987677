#pragma once
#include "engine/core/Component.h"

namespace engine {
class SceneObject;
}

// What the map screen does for its popup queue: the map's input blocker,
// opening one of its popups, and the coins-and-gems animation after a won
// level. The map screen implements it; its scene builder hands it to
// PopUpShowingManager::mapHost.
class MapPopUpHost : public engine::Component {
public:
    // Shows or hides the map's input blocker.
    virtual void EnableStopClicker() = 0;
    virtual void DisableStopClicker() = 0;
    // Opens one of the map's popups (the offers, the piggy bank).
    virtual void OpenDialogueWithDelayRoutine(engine::SceneObject* popUp) = 0;
    // The savings animation after a won level: gems into the piggy bank,
    // coins to their counter.
    virtual void AnimateCoinsAndGemsTowardTressureBox() = 0;
    // Whether this visit came back from a won level (the level's loading
    // screen brought the player here after a win); a host that cannot tell
    // leaves it to the won-level flag alone.
    virtual bool CameBackFromWonLevel() const { return true; }
};
