#pragma once

namespace engine {

// The standard easing curves. Every curve maps 0 to 0 and 1 to 1.
enum class Ease {
    Linear,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InSine, OutSine, InOutSine,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    OutBounce,
    OutElastic,
};

float Evaluate(Ease ease, float t);
const char* EaseName(Ease ease);

}  // namespace engine
