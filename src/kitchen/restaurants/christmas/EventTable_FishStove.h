#pragma once
#include "engine/core/Handle.h"
#include "kitchen/restaurants/christmas/EventTable_Stove.h"

namespace engine {
class SceneObject;
}

// A fish stove: always on the counter once the table opens, with its lock
// picture shown while it is still locked. A fish on it is drawn over the
// stove's own parts, cooks and burns as on any stove.
class EventTable_FishStove : public EventTable_Stove {
    ENGINE_COMPONENT(EventTable_FishStove)
public:
    engine::Ref<engine::SceneObject> lockImg;

    void RefreshOvenOrStoveCondition() override;
    void KeepItemOnStove(CookingItem* item) override;
};
