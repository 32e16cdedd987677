/*
 * Builds a settings sub-dialogue with one button per cloud folder plus Off, and the button that
 * opens it. A click stores the choice through CloudFolderChoice and then redraws the check marks
 * from what that class reports, so the panel keeps no selection of its own. The list of marks is
 * shared by the listeners, while showing and closing the dialogue go through the settings
 * controller.
 */
#include "scenes/CloudFolderPanel.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "cloud/CloudFolderChoice.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scenes/MenuWidgets.h"
#include "ui/GameSettingController.h"

using engine::Ref;
using engine::SceneObject;
using engine::Vec2;
using namespace menuwidgets;

namespace {
const engine::Color kDarkText = engine::Color::FromHex("#3A2A20");
// Folders listed at most; more on the command line are not offered here.
constexpr size_t kMostFolders = 3;
constexpr float kStep = 140.0f;
}  // namespace

void BuildCloudFolderPanel(SceneObject& canvas, SceneObject& settings, GameSettingController& controller) {
    std::vector<std::string> folders = CloudFolderChoice::Choices();
    if (folders.size() > kMostFolders) folders.resize(kMostFolders);
    std::vector<std::string> choices = folders;
    // Added after the cut to three, so Off is offered however many folders there are, and it is
    // the last row.
    choices.push_back("");  // off

    // The height follows the rows: three folders and Off give 300 + 4 * 140 = 860, Off alone gives
    // 440.
    const Vec2 size{1000.0f, 300.0f + kStep * static_cast<float>(choices.size())};
    SceneObject* backdrop = PopupBackdrop("CloudFolderBackdrop", canvas);
    SceneObject* dialogue = &Picture("CloudFolderDialogue", backdrop, Vec2{0.0f, 0.0f}, size, "settings/panel")->Object();
    dialogue->SetActive(false);
    PhraseLabel("Title", dialogue, Vec2{0.0f, size.y / 2.0f - 90.0f}, Vec2{760.0f, 100.0f}, "Cloud folder", 64.0f, true)
        ->color = kDarkText;

    // Shared because the listeners outlive this function and because `refresh` is made before the
    // rows: a copy of the vector would stay empty.
    auto marks = std::make_shared<std::vector<std::pair<std::string, Ref<SceneObject>>>>();
    auto refresh = [marks] {
        const std::string current = CloudFolderChoice::Current();
        for (auto& [folder, mark] : *marks)
            if (SceneObject* m = mark.Get()) m->SetActive(folder == current);
    };
    // With four rows the height is 860, so they sit at 200, 60, -80 and -220, above the note at
    // -350.
    float y = size.y / 2.0f - 230.0f;
    for (size_t i = 0; i < choices.size(); ++i) {
        const std::string folder = choices[i];
        const std::string name = folder.empty() ? "Off" : "Folder" + std::to_string(i + 1);
        engine::Button* button =
            SpriteButton(name, dialogue, Vec2{0.0f, y}, Vec2{620.0f, 110.0f}, "settings/language_disabled");
        if (folder.empty())
            PhraseLabel("Label", &button->Object(), Vec2{-30.0f, 5.0f}, Vec2{460.0f, 100.0f}, "Off", 44.0f, true);
        else
            PlainLabel("Label", &button->Object(), Vec2{-30.0f, 5.0f}, Vec2{460.0f, 100.0f},
                       CloudFolderChoice::ShortName(folder), 44.0f, true);
        SceneObject* mark =
            &Picture("SelectedMark", &button->Object(), Vec2{255.0f, 0.0f}, Vec2{64.0f, 64.0f}, "settings/check_mark")->Object();
        marks->emplace_back(folder, Ref<SceneObject>(mark));
        button->AddListener([folder, refresh] {
            CloudFolderChoice::Choose(folder);
            refresh();
        });
        y -= kStep;
    }
    // Runs once all rows are in the list, so the mark is right from the start.
    refresh();
    engine::Text* note = PhraseLabel("Note", dialogue, Vec2{0.0f, -size.y / 2.0f + 80.0f}, Vec2{860.0f, 70.0f},
                                     "Used from the next start.", 36.0f, false);
    note->color = kDarkText;

    engine::Button* close = SpriteButton("CloseButton", dialogue, Vec2{size.x / 2.0f - 45.0f, size.y / 2.0f - 45.0f},
                                         Vec2{100.0f, 100.0f}, "settings/button_close");
    // Either key closes the dialogue; a choice is stored as soon as it is clicked, so nothing is
    // left to confirm.
    KeyShortcut(*close, engine::InputAction::Back);
    KeyShortcut(*close, engine::InputAction::Submit);
    // Handles instead of raw pointers, so that a click after the controller is gone does nothing.
    Ref<GameSettingController> self(&controller);
    Ref<SceneObject> dialogueRef(dialogue);
    close->AddListener([self, dialogueRef] {
        if (auto* c = self.Get()) c->ClickOnCrossOfSettingSubDialogue(dialogueRef.Get());
    });
    engine::Button* open = SpriteButton("CloudFolderButton", &settings, Vec2{220.0f, -395.0f}, Vec2{400.0f, 110.0f},
                                        "menu/button_wide", "Cloud folder");
    open->AddListener([self, dialogueRef, refresh] {
        // The choice is read again at each opening, before the dialogue is shown, in case it
        // changed since the last time.
        refresh();
        if (auto* c = self.Get()) c->DisplaySettingSubMenu(dialogueRef.Get());
    });
}
