#pragma once
// Where the town's scroll view starts: on the player's current table (the
// furthest table the map's keys open), as near the middle of the screen as
// the town's ends allow. The map reads the progress once it is loaded, so
// the view is placed on the first frame and once more on the next (a run
// that starts on the map reads its save at the end of the first frame);
// after that the player's own drags are left alone.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace engine {
class ScrollView;
class SceneObject;
}  // namespace engine
class MapUserInterfaceHandler;

class TownStartView : public engine::Component {
    ENGINE_COMPONENT(TownStartView)
public:
    engine::Ref<engine::ScrollView> town;
    engine::Ref<MapUserInterfaceHandler> map;

    void OnFirstRun() override;

    // The table the view starts on: the furthest open one by the keys of
    // the map, the first when the map's tables are all coming soon.
    static int CurrentTable(const MapUserInterfaceHandler& map);
    // The horizontal normalised position of `town` that brings the centre
    // of `building` (on the town's content) to the middle of the view,
    // clamped to the town's ends.
    static float CentredOn(const engine::ScrollView& town, const engine::SceneObject& building);
    void PlaceOnCurrentTable();

private:
    engine::Routine AgainNextFrame();
    float placedAt_ = -1.0f;
};
