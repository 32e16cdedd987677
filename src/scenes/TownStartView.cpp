#include "scenes/TownStartView.h"

#include <algorithm>

#include "economy/GameBusinessModel.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/ScrollView.h"
#include "progression/MapUserInterfaceHandler.h"
#include "progression/TableUnlock.h"

int TownStartView::CurrentTable(const MapUserInterfaceHandler& map) {
    if (map.tablesComingSoon || map.tables.empty()) return 0;
    // Only the key steps decide which table is open; the level counts
    // matter to the gifts, not here.
    const TableUnlock unlock(map.restUnlockReqKey, std::vector<int32_t>(map.tables.size(), 0));
    return unlock.FurthestOpenTable(GameBusinessModel::TotalKeys());
}

float TownStartView::CentredOn(const engine::ScrollView& town, const engine::SceneObject& building) {
    const engine::SceneObject* content = town.content.Get();
    const engine::SceneObject* view = town.Owner();
    if (content == nullptr || view == nullptr) return 0.0f;
    const float range = content->size.x - view->size.x;
    if (range <= 0.0f) return 0.0f;
    // The content's offset is range / 2 - n * range; the building sits at
    // its local x on the content.
    return std::clamp((range / 2.0f + building.localPosition.x) / range, 0.0f, 1.0f);
}

void TownStartView::PlaceOnCurrentTable() {
    engine::ScrollView* view = town.Get();
    MapUserInterfaceHandler* handler = map.Get();
    if (view == nullptr || handler == nullptr) return;
    // A drag (or a fling) has begun since the view was placed: the player's.
    if (placedAt_ >= 0.0f && (view->NormalizedPosition().x != placedAt_ || view->Velocity().x != 0.0f)) return;
    const size_t table = static_cast<size_t>(CurrentTable(*handler));
    if (table >= handler->tables.size()) return;
    const engine::SceneObject* building = handler->tables[table].button.Get();
    if (building == nullptr) return;
    view->SetNormalizedPosition(engine::Vec2{CentredOn(*view, *building), view->NormalizedPosition().y});
    placedAt_ = view->NormalizedPosition().x;
}

engine::Routine TownStartView::AgainNextFrame() {
    co_await engine::NextFrame();
    PlaceOnCurrentTable();
}

void TownStartView::OnFirstRun() {
    PlaceOnCurrentTable();
    StartRoutine(AgainNextFrame());
}
