#pragma once
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "kitchen/ReadyToServeItemMaker.h"

namespace engine {
class Image;
}

// A machine the player starts by tapping it (a waffle iron): its refresh
// never starts a run, serving one of its items does not restart it, and a tap
// while it runs does nothing. Its lid shows closed while it runs and open
// once the run has made its items.
//
// Refresh (after the restaurant's machine class has set advanceNumber and
// durationToMake): picks the lid sprites of the level; hides the machine
// below its unlock level, else shows it when advanceNumber reaches
// itemUnlockNumber; its look by the level; refreshes the item template.
class TapStartedItemMaker : public ReadyToServeItemMaker {
    ENGINE_COMPONENT(TapStartedItemMaker)
public:
    // Lid sprites by machine level, the current ones, and the lid image.
    std::vector<std::string> openDoor;
    std::vector<std::string> closedDoor;
    std::string currentOpenDoor;
    std::string currentClosedDoor;
    engine::Ref<engine::Image> ovenDoorView;

    void RefreshItemCondition() override;
    // Idle: stops the guidance and starts a run. Running: nothing.
    void OnTap() override;
    // The run without the guidance stop, its lid closed.
    void DoStartMakingItems() override;

protected:
    void CompleteRun() override;

private:
    void ShowLid(const std::string& sprite) const;
};
