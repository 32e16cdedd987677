#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"

// The stand-in map screen's level list: each level button of the breakfast
// house starts that sub-level through the loading screen, as the real level
// selection does (CurrentLevel, the table and the map are set first); the
// back button leads to the main menu.
//
// Hooks: OnFirstRun makes this map the current one and starts its music.
class InterimLevelPicker : public engine::Component {
    ENGINE_COMPONENT(InterimLevelPicker)
public:
    std::string tableScene = "BreakFastRes";
    // Shown instead of starting a level when no life is left.
    engine::Ref<engine::SceneObject> livesPopUp;

    void OnFirstRun() override;
    // Logs and stays on the map when the table has no such sub-level; opens
    // the lives popup instead when no life is left and energy is not unlimited.
    void StartLevel(int levelNo, int subLevelNo);
    // The map's back button: to the main menu through the loading screen.
    void BackToMainMenu();
};
