#pragma once
#include "engine/core/Component.h"

namespace engine {

// Catches every tap on its object's rectangle so nothing below receives it
// (the dark backdrop behind popups).
class InputBlocker : public Component {
    ENGINE_COMPONENT(InputBlocker)
public:
    bool BlocksInput() const override { return true; }
};

}  // namespace engine
