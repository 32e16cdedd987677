/*
 * Runs the two-layer fluid animation as a routine, with one counter driving both images so that
 * the layers stay in step.
 */
#include "kitchen/AnimationJuiceFilling.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/platform/Log.h"
#include "engine/ui/Image.h"

namespace {
// Frames never change faster than one fixed step, whatever the scene says.
constexpr float kShortestFrame = 0.02f;
}  // namespace

void AnimationJuiceFilling::OnEnabled() {
    // Set before the routine starts, since its loop ends as soon as it finds the flag false.
    animationStart = true;
    StartRoutine(Animate());
}

void AnimationJuiceFilling::OnDisabled() { animationStart = false; }

engine::Routine AnimationJuiceFilling::Animate() {
    // Equal, non-empty lists let one counter index both without a further check.
    if (imageFluidLightSps.empty() || imageFluidSPs.size() != imageFluidLightSps.size()) {
        engine::Log::Write(Object().Path() + ": the fluid frame lists are empty or of different lengths (" +
                           std::to_string(imageFluidSPs.size()) + " and " + std::to_string(imageFluidLightSps.size()) +
                           "); the fluid stays still");
        co_return;
    }
    size_t counter = 0;
    while (animationStart) {
        co_await engine::Wait(std::max(animationSpeed, kShortestFrame));
        ++counter;
        // Counting comes before drawing, so three frames show as 1, 2, 0, 1.
        if (counter >= imageFluidLightSps.size()) counter = 0;
        // The images are looked up anew after each wait, as either may have gone meanwhile.
        if (auto* fluid = imageFluid.Get()) fluid->SetSprite(imageFluidSPs[counter]);
        if (auto* light = imageFluidLight.Get()) light->SetSprite(imageFluidLightSps[counter]);
    }
}
