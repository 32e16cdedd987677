#pragma once
#include "engine/core/Component.h"

namespace engine {

// Catches every tap on its object's rectangle so nothing below receives it
// (the dark backdrop behind popups). Keys too: by default a blocker that
// covers the whole screen keeps Back and Submit from everything drawn below
// it (a popup's backdrop makes the popup modal), a smaller one does not.
class InputBlocker : public Component {
    ENGINE_COMPONENT(InputBlocker)
public:
    enum class Keys { WhenCoveringTheScreen, Always, Never };
    Keys keys = Keys::WhenCoveringTheScreen;

    bool BlocksInput() const override { return true; }
    bool BlocksActions() const override;
};

}  // namespace engine
