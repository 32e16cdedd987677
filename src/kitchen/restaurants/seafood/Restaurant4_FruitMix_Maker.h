#pragma once
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "kitchen/ReadyToServeItemMaker.h"

namespace engine {
class Image;
}

// The salad mixer. It stands idle at level start until the player taps it;
// a run makes advanceNumber + 1 bowls over MAKING_TIME_OF_MIXVEGITABLE
// seconds while its jug turns through its frames (one per 0.1 s). A tap
// during a run does nothing; a served bowl starts the next run, so after
// the first tap it keeps refilling.
// Refresh: level from Rest4_FruitMix_MachineUpgrade, the base picture by
// that level, then the generic machine refresh without starting a run.
class Restaurant4_FruitMix_Maker : public ReadyToServeItemMaker {
    ENGINE_COMPONENT(Restaurant4_FruitMix_Maker)
public:
    static constexpr float kFrameSeconds = 0.1f;

    engine::Ref<engine::Image> machineBase;
    std::vector<std::string> machineBaseSprites;
    engine::Ref<engine::Image> fruitMixInJugImage;
    std::vector<std::string> fruitMixInJugSprites;
    std::string fruitMix_Normal;
    int count = 0;
    bool stopAnim = true;

    Restaurant4_FruitMix_Maker() { startsWhenRefreshed = false; }

    void OnTap() override { DoStartMakingItems(); }
    void RefreshItemCondition() override;
    void DoStartMakingItems() override;

protected:
    void CompleteRun() override;

private:
    engine::Routine JugAnimation();
    engine::RoutineHandle jug_;
};
