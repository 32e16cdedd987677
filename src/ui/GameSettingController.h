#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "model/GameKeys.h"

namespace engine {
class Image;
class SceneObject;
}  // namespace engine

// The settings panel: sound effects, music, reminders and the kitchen's
// discard mode (a plate is thrown away with a double or a triple tap).
// Sound, music and reminders are device preferences ("SoundState",
// "MusicState", "IsMobileNotificationOn"); the discard mode is progress
// ("DiscardMode", 2 or 3). Every change takes effect and is stored at once.
//
// Hooks: OnFirstRun (the first time the panel is shown) puts the stored
// discard mode, sound, music and reminder states on the panel.
//
// Sub-dialogues (the panel itself, the language panel) open by growing from
// 0 to 1 over 0.5 s (OutBack) and close by shrinking over 0.5 s (InBack), in
// real time, so they work while play is stopped.
class GameSettingController : public engine::Component {
    ENGINE_COMPONENT(GameSettingController)
public:

    engine::Ref<engine::SceneObject> mainControllerPanel;
    engine::Ref<engine::Image> reminderIcon;
    std::vector<std::string> reminderFlags;  // 0 off, 1 on
    engine::Ref<engine::Image> doubleClickDiscardBtn;
    engine::Ref<engine::Image> tripleClickDiscardBtn;
    std::vector<std::string> discardButtonConditions;  // 0 selected, 1 not selected
    // The marks shown beside the selected mode: 0 for the double tap, 1 for the triple.
    std::vector<engine::Ref<engine::SceneObject>> discardActiveButtonConditions;
    engine::Ref<engine::Image> audioImage;
    std::vector<std::string> soundAudioState;  // 0 on, 1 off
    engine::Ref<engine::Image> musicAudioImg;
    std::vector<std::string> musicAudioState;  // 0 on, 1 off
    // The track of the screen the panel lives on, which music switched back
    // on plays: the map's unless the scene sets another (the main menu's title).
    std::string screenMusic = GameKeys::MapBGSound;

    void OnFirstRun() override;

    void ToggleGameSounds();
    void ToggleGameMusic();
    void ToggleReminder();
    // The discard buttons pass 2 or 3; anything else is logged and ignored.
    void UpdateDiscardModeUI(int mode);

    void OpenSubDialogue(engine::SceneObject* dialogue);
    void CloseSubDialogue(engine::SceneObject* dialogue);
    void ClickOnCrossOfSettingSubDialogue(engine::SceneObject* dialogue);
    void DisplaySettingSubMenu(engine::SceneObject* dialogue);
    // A little bounce: grows to 1.1 then settles at 0.9, 0.2 s each.
    void showDialogue(engine::SceneObject* dialogue);
    void PlayButtonClickSound();

    void UpdateSoundSprite();
    void UpdateMusicSprite();
    void UpdateReminderSprite();
};
