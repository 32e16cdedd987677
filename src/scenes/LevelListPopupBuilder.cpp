#include "scenes/LevelListPopupBuilder.h"

#include <algorithm>
#include <string>

#include "economy/GameBusinessModel.h"
#include "economy/GameConstentController.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "level/LevelLibrary.h"
#include "progression/RestLevelsAndKitchenUtensilUpgradeController.h"
#include "scenes/MenuWidgets.h"
#include "ui/InterimLevelPicker.h"

using engine::SceneObject;
using engine::Vec2;
using GCC = GameConstentController;
using namespace menuwidgets;

engine::Ref<RestLevelsAndKitchenUtensilUpgradeController> BuildLevelListPopup(engine::SceneObject& canvasRoot,
                                                                              engine::Ref<InterimLevelPicker> pickerRef) {
    engine::Engine& world = engine::Engine::Current();
    SceneObject* canvas = &canvasRoot;
    InterimLevelPicker* picker = pickerRef.Get();
    if (!picker) return {};
    SceneObject* list = &Picture("LevelList", canvas, Vec2{-380.0f, -50.0f}, Vec2{1000.0f, 700.0f}, "menu/map_panel")->Object();
    PhraseLabel("TableName", list, Vec2{0.0f, 280.0f}, Vec2{900.0f, 80.0f}, "Breakfast House", 56.0f, true);
    PhraseLabel("Hint", list, Vec2{0.0f, 215.0f}, Vec2{900.0f, 60.0f}, "Choose a level", 36.0f, false);

    const int tableNo = LevelLibrary::TableNoOfScene(picker->tableScene);
    const RestLevels* levels = LevelLibrary::Instance().Levels(picker->tableScene);
    // The table's progress: levels up to the next new one are open.
    GCC::liveRestaurantName = tableNo;
    GCC::liveMapName = GCC::mapOneName;
    const int reached = GameBusinessModel::LevelNumberTable();
    if (levels) {
        // One row per level, one column per sub-level, in a list that scrolls.
        constexpr float kRowHeight = 150.0f;
        SceneObject* view = world.CreateObject("Levels", list);
        view->localPosition = Vec2{0.0f, -90.0f};
        view->size = Vec2{900.0f, 460.0f};
        auto* scroll = view->AddComponent<engine::ScrollView>();
        SceneObject* content = world.CreateObject("Content", view);
        content->size = Vec2{900.0f, std::max(460.0f, kRowHeight * static_cast<float>(levels->levels.size()) + 20.0f)};
        scroll->content = content;
        float y = content->size.y / 2.0f - kRowHeight / 2.0f - 10.0f;
        for (const Level& level : levels->levels) {
            float x = -260.0f;
            for (const SubLevels& sub : level.subLevels) {
                const std::string label = std::to_string(sub.levelNo) + "-" + std::to_string(sub.subLevelNo);
                const bool won =
                    GameBusinessModel::Get_Int_PreferenceValue(GCC::LevelCompleteKey(sub.assetName, tableNo, GCC::mapOneName), 0) == 1;
                const bool open = sub.levelNo <= reached;
                engine::Button* button =
                    SpriteButton("Level" + label, content, Vec2{x, y}, Vec2{200.0f, 130.0f},
                                 won ? "menu/level_button_done" : (open ? "menu/level_button" : "menu/level_button_locked"));
                engine::Text* number = PlainLabel("Label", &button->Object(), Vec2{0.0f, 5.0f}, Vec2{180.0f, 110.0f},
                                                  label, 56.0f, true);
                number->color = engine::Color::White();
                number->outline = true;
                if (won) Picture("Won", &button->Object(), Vec2{85.0f, 50.0f}, Vec2{64.0f, 64.0f}, "menu/check_mark");
                button->interactable = open;
                const int levelNo = sub.levelNo;
                const int subLevelNo = sub.subLevelNo;
                button->AddListener([pickerRef, levelNo, subLevelNo] {
                    if (auto* p = pickerRef.Get()) p->StartLevel(levelNo, subLevelNo);
                });
                x += 260.0f;
            }
            y -= kRowHeight;
        }
        // Show the newest open level.
        const float rows = static_cast<float>(levels->levels.size());
        const float visibleRows = view->size.y / kRowHeight;
        if (rows > visibleRows) {
            const float row = std::clamp(static_cast<float>(reached - 1), 0.0f, rows - 1.0f);
            scroll->SetNormalizedPosition(Vec2{0.0f, 1.0f - std::clamp((row - 1.0f) / (rows - visibleRows), 0.0f, 1.0f)});
        }
    }

    list->SetActive(false);
    auto* controller = list->AddComponent<RestLevelsAndKitchenUtensilUpgradeController>();
    controller->popUp = engine::Ref<SceneObject>(list);
    return engine::Ref<RestLevelsAndKitchenUtensilUpgradeController>(controller);
}
