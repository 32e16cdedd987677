#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"

// The level list popup of a map: a table's level buttons, its gift box, the
// level's detail panel and the kitchen upgrade tabs. A table of the map
// opens it with OpenTable; the popup's close button (or Back) hides it.
//
// Today it shows the breakfast house's sub-levels in a scrolling list
// (each button starts its sub-level through the map's level picker).
class RestLevelsAndKitchenUtensilUpgradeController : public engine::Component {
    ENGINE_COMPONENT(RestLevelsAndKitchenUtensilUpgradeController)
public:
    // The popup's root (shown by OpenTable, hidden by Close).
    engine::Ref<engine::SceneObject> popUp;

    // Shows the level list of table `tableNo` (1 to 4) of the current map.
    void OpenTable(int tableNo);
    void Close();
    bool IsOpen() const;
    int OpenedTable() const { return openedTable; }

private:
    int openedTable = 0;
};
