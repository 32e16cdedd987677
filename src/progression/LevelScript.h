#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/LevelSelection.h"

class RestLevelsAndKitchenUtensilUpgradeController;

// One level button of a table's level list. The list builds its state with
// LevelSelection and hands it over (ActivateLevelAndSetUI); a press grows the
// button a little and, unless it is locked, shows its level in the detail
// panel.
//
// Hooks: none besides the button's press (the scene builder wires the
// object's Button to OnLevelClicked).
class LevelScript : public engine::Component {
    ENGINE_COMPONENT(LevelScript)
public:
    engine::Ref<engine::Text> levelNoTxt;
    engine::Ref<engine::Image> levelIcon;
    // 0 locked, 1 first sub-level to play, 2 later sub-level or completed.
    std::vector<std::string> levelIconStateSprites;
    engine::Ref<engine::SceneObject> levelKey;
    std::vector<engine::Ref<engine::SceneObject>> levelStars;
    engine::Ref<engine::SceneObject> levelLock;
    engine::Ref<RestLevelsAndKitchenUtensilUpgradeController> restLevelsAndKitchenUtensilUpgradeController;

    const SubLevels* currentSubLevelActive = nullptr;
    const Level* currentLevelActive = nullptr;
    bool allLevelCompleted = false;
    bool levelLocked = true;
    bool keyNotAchieved = false;
    int32_t subLevelCompleteCounter = 0;
    // Position in the list (from 0).
    int32_t index = 0;

    // Shows `view` of `level`: icon, number, stars, key and lock.
    void ActivateLevelAndSetUI(const Level& level, const LevelButtonView& view);
    // Back to the state of a button no build has shown: hidden, flags clear.
    void ResetLevel();
    void OnLevelClicked();
};
