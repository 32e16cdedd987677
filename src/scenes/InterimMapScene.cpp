#include "scenes/InterimMapScene.h"

#include <string>

#include "economy/GameBusinessModel.h"
#include "economy/GameConstentController.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "level/LevelLibrary.h"
#include "scenes/MenuWidgets.h"
#include "scenes/SettingsPanel.h"
#include "shell/GameSettingController.h"
#include "shell/InterimLevelPicker.h"

using engine::SceneObject;
using engine::Vec2;
using GCC = GameConstentController;
using namespace menuwidgets;

void BuildInterimMapScene(engine::Scene&) {
    engine::Engine& world = engine::Engine::Current();
    auto* picker = world.CreateObject("Map")->AddComponent<InterimLevelPicker>();
    engine::Ref<InterimLevelPicker> pickerRef(picker);

    SceneObject* canvas = Canvas();
    Picture("Background", canvas, Vec2{0.0f, 0.0f}, Vec2{1920.0f, 1080.0f}, "menu/map_background");
    engine::Text* town = PhraseLabel("Title", canvas, Vec2{0.0f, 460.0f}, Vec2{1200.0f, 110.0f}, "Hometown", 80.0f, true);
    town->color = engine::Color::White();
    town->outline = true;

    SceneObject* list = &Picture("LevelList", canvas, Vec2{-380.0f, -50.0f}, Vec2{1000.0f, 700.0f}, "menu/map_panel")->Object();
    PhraseLabel("TableName", list, Vec2{0.0f, 280.0f}, Vec2{900.0f, 80.0f}, "Breakfast House", 56.0f, true);
    PhraseLabel("Hint", list, Vec2{0.0f, 215.0f}, Vec2{900.0f, 60.0f}, "Choose a level", 36.0f, false);

    const int tableNo = LevelLibrary::TableNoOfScene(picker->tableScene);
    const RestLevels* levels = LevelLibrary::Instance().Levels(picker->tableScene);
    if (levels) {
        // One row per level, one column per sub-level.
        float y = 90.0f;
        for (const Level& level : levels->levels) {
            float x = -260.0f;
            for (const SubLevels& sub : level.subLevels) {
                const std::string label = std::to_string(sub.levelNo) + "-" + std::to_string(sub.subLevelNo);
                const bool won =
                    GameBusinessModel::Get_Int_PreferenceValue(GCC::LevelCompleteKey(sub.assetName, tableNo, GCC::mapOneName), 0) == 1;
                engine::Button* button = SpriteButton("Level" + label, list, Vec2{x, y}, Vec2{200.0f, 130.0f},
                                                      won ? "menu/level_button_done" : "menu/level_button");
                engine::Text* number = PlainLabel("Label", &button->Object(), Vec2{0.0f, 5.0f}, Vec2{180.0f, 110.0f},
                                                  label, 56.0f, true);
                number->color = engine::Color::White();
                number->outline = true;
                if (won) Picture("Won", &button->Object(), Vec2{85.0f, 50.0f}, Vec2{64.0f, 64.0f}, "menu/check_mark");
                const int levelNo = sub.levelNo;
                const int subLevelNo = sub.subLevelNo;
                button->AddListener([pickerRef, levelNo, subLevelNo] {
                    if (auto* p = pickerRef.Get()) p->StartLevel(levelNo, subLevelNo);
                });
                x += 260.0f;
            }
            y -= 150.0f;
        }
    }

    engine::Button* settingsButton =
        SpriteButton("SettingsButton", canvas, Vec2{840.0f, 440.0f}, Vec2{130.0f, 130.0f}, "menu/button_round");
    Picture("Icon", &settingsButton->Object(), Vec2{0.0f, 3.0f}, Vec2{80.0f, 80.0f}, "menu/icon_settings");

    SettingsPanel panel = BuildSettingsPanel(*canvas);
    engine::Ref<GameSettingController> settings(panel.controller);
    engine::Ref<SceneObject> dialogue(panel.settingsDialogue);
    settingsButton->AddListener([settings, dialogue] {
        if (auto* controller = settings.Get()) controller->DisplaySettingSubMenu(dialogue.Get());
    });
}

void RegisterInterimMapScene(engine::Engine& world) {
    world.RegisterScene(GameConstentController::mapOneName, BuildInterimMapScene);
}
