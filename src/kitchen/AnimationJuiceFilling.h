#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace engine {
class Image;
}

// The looping fluid animation of a drink machine: while enabled it steps both
// frame lists every animationSpeed seconds.
//
// OnEnabled starts the loop; OnDisabled ends it.
class AnimationJuiceFilling : public engine::Component {
    ENGINE_COMPONENT(AnimationJuiceFilling)
public:
    engine::Ref<engine::Image> imageFluid;
    std::vector<std::string> imageFluidSPs;
    engine::Ref<engine::Image> imageFluidLight;
    std::vector<std::string> imageFluidLightSps;
    float animationSpeed = 0.3f;
    bool animationStart = false;

    void OnEnabled() override;
    void OnDisabled() override;

private:
    engine::Routine Animate();
};
