/*
 * Builds the quit question as a hidden dialogue on its own backdrop, then ties its two answers to
 * different objects: "Yes" calls the menu directly, while "No" asks the settings controller to
 * close the dialogue with the motion it uses for its own panels. Nothing here opens the dialogue;
 * the caller does that with the returned pointer.
 */
#include "scenes/QuitConfirmation.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scenes/MenuWidgets.h"
#include "ui/GameSettingController.h"
#include "ui/Menu.h"

using engine::Ref;
using engine::SceneObject;
using engine::Vec2;
using namespace menuwidgets;

SceneObject* BuildQuitConfirmation(SceneObject& canvas, GameSettingController& motion, Menu& menu) {
    SceneObject* backdrop = PopupBackdrop("QuitBackdrop", canvas);
    SceneObject* dialogue =
        &Picture("QuitDialogue", backdrop, Vec2{0.0f, 0.0f}, Vec2{820.0f, 460.0f}, "settings/panel_small")->Object();
    dialogue->SetActive(false);
    PhraseLabel("Question", dialogue, Vec2{0.0f, 80.0f}, Vec2{720.0f, 160.0f}, "Quit the game?", 60.0f, true)->color =
        engine::Color::FromHex("#3A2A20");

    // Held as Refs because the "No" listener outlives this function; it looks the controller up on
    // each tap and does nothing if it is gone.
    Ref<GameSettingController> motionRef(&motion);
    Ref<SceneObject> dialogueRef(dialogue);
    engine::Button* yes =
        SpriteButton("YesButton", dialogue, Vec2{190.0f, -120.0f}, Vec2{320.0f, 110.0f}, "settings/button_yes", "Yes");
    yes->AddPersistentListener(&menu, &Menu::QuitGame);
    KeyShortcut(*yes, engine::InputAction::Submit);
    engine::Button* no =
        SpriteButton("NoButton", dialogue, Vec2{-190.0f, -120.0f}, Vec2{320.0f, 110.0f}, "settings/button_no", "No");
    KeyShortcut(*no, engine::InputAction::Back);
    no->AddListener([motionRef, dialogueRef] {
        if (auto* controller = motionRef.Get()) controller->ClickOnCrossOfSettingSubDialogue(dialogueRef.Get());
    });
    return dialogue;
}
