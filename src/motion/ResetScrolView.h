#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace engine {
class ScrollView;
}

// A list that opens at its top: each time it is enabled, one frame later its
// scroll view goes to the top (normalized y 1), its sideways position kept.
class ResetScrolView : public engine::Component {
    ENGINE_COMPONENT(ResetScrolView)
public:
    engine::Ref<engine::ScrollView> scrollView;  // empty: the object's own

    void OnEnabled() override;

private:
    engine::Routine ToTop();
};
