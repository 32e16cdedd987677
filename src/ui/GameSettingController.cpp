/*
 * Connects the settings panel to the stored sound, music, reminder and discard settings. A toggle
 * stores the new state first and then redraws its icon from the stored value, so the two cannot
 * drift apart; the audio player or the notification event is told last. The dialogue methods play
 * the click and hand the animation to PopUpMotion, except for the bounce, which is built here from
 * two tweens.
 */
#include "ui/GameSettingController.h"

#include "audio/MusicAndSoundsController.h"
#include "economy/GameBusinessModel.h"
#include "economy/GameConstentController.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Tween.h"
#include "engine/platform/Log.h"
#include "engine/ui/Image.h"
#include "events/GameEventController.h"
#include "motion/PopUpMotion.h"

using GCC = GameConstentController;

namespace {

// Sets sprite `index` of the list when both the image and the sprite exist.
void ShowSprite(engine::Image* image, const std::vector<std::string>& sprites, size_t index) {
    // A missing image or a list that is too short leaves the picture as it was.
    if (image && index < sprites.size()) image->SetSprite(sprites[index]);
}

void ShowActive(engine::SceneObject* object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

void GameSettingController::OnFirstRun() {
    // Goes through the same method as a tap, so the stored mode is checked and then written back
    // unchanged.
    UpdateDiscardModeUI(GameBusinessModel::DiscardModeValue());
    UpdateSoundSprite();
    UpdateMusicSprite();
    UpdateReminderSprite();
}

void GameSettingController::PlayButtonClickSound() { MusicAndSoundsController::PlayIfAny(GCC::ButtonClickSound); }

void GameSettingController::UpdateSoundSprite() {
    ShowSprite(audioImage.Get(), soundAudioState, GCC::SoundState() ? 0 : 1);
}

void GameSettingController::UpdateMusicSprite() {
    ShowSprite(musicAudioImg.Get(), musicAudioState, GCC::MusicState() ? 0 : 1);
}

void GameSettingController::UpdateReminderSprite() {
    // The reminder list runs the other way from the sound and music lists: on is sprite 1, off is
    // sprite 0.
    ShowSprite(reminderIcon.Get(), reminderFlags, GCC::IsNotificationOn() ? 1 : 0);
}

void GameSettingController::ToggleGameSounds() {
    // The click is heard before the sound goes off.
    PlayButtonClickSound();
    // Must come before the sprite update, which reads the stored state: 1 becomes 0 and the icon
    // moves to sprite 1.
    GCC::SoundState(GCC::SoundState() ? 0 : 1);
    UpdateSoundSprite();
    if (auto* player = MusicAndSoundsController::instance) player->MuteSound();
}

void GameSettingController::ToggleGameMusic() {
    PlayButtonClickSound();
    GCC::MusicState(GCC::MusicState() ? 0 : 1);
    UpdateMusicSprite();
    auto* player = MusicAndSoundsController::instance;
    // Without a player the new state is already stored and shown; there is just nothing to mute or
    // start.
    if (!player) return;
    player->MuteMusic();
    // Music coming back is the track of the screen the panel lives on.
    if (GCC::MusicState()) player->PlayBackGroundMusic(screenMusic);
}

void GameSettingController::ToggleReminder() {
    const bool nowOn = !GCC::IsNotificationOn();
    GCC::IsNotificationOn(nowOn ? 1 : 0);
    UpdateReminderSprite();
    // Switching reminders off also cancels the pending notifications; switching them on raises no
    // event here.
    if (!nowOn) GameEventController::cancelNotifications.Raise();
}

void GameSettingController::UpdateDiscardModeUI(int mode) {
    PlayButtonClickSound();
    if (mode != 2 && mode != 3) {
        engine::Log::Write("Discard mode " + std::to_string(mode) + " is not 2 or 3; the setting was left as it was");
        return;
    }
    // Each button compares the mode with its own number, so exactly one gets the selected sprite:
    // mode 2 gives the double tap sprite 0 and the triple tap sprite 1.
    ShowSprite(doubleClickDiscardBtn.Get(), discardButtonConditions, mode == 2 ? 0 : 1);
    ShowSprite(tripleClickDiscardBtn.Get(), discardButtonConditions, mode == 3 ? 0 : 1);
    // Each mark has its own size check, so a list with one mark or none still works.
    if (discardActiveButtonConditions.size() > 0) ShowActive(discardActiveButtonConditions[0].Get(), mode == 2);
    if (discardActiveButtonConditions.size() > 1) ShowActive(discardActiveButtonConditions[1].Get(), mode == 3);
    GameBusinessModel::DiscardModeValue(mode);
}

void GameSettingController::OpenSubDialogue(engine::SceneObject* dialogue) {
    PlayButtonClickSound();
    if (!dialogue) return;
    PopUpMotion::Open(dialogue, PopUpMotion::Options{}.WithParent().Restart());
}

void GameSettingController::CloseSubDialogue(engine::SceneObject* dialogue) {
    PlayButtonClickSound();
    if (!dialogue) return;
    PopUpMotion::Close(dialogue, PopUpMotion::Options{}.WithParent().Restart());
}

void GameSettingController::ClickOnCrossOfSettingSubDialogue(engine::SceneObject* dialogue) {
    PlayButtonClickSound();
    CloseSubDialogue(dialogue);
}

void GameSettingController::DisplaySettingSubMenu(engine::SceneObject* dialogue) {
    PlayButtonClickSound();
    OpenSubDialogue(dialogue);
}

void GameSettingController::showDialogue(engine::SceneObject* dialogue) {
    PlayButtonClickSound();
    if (!dialogue) return;
    // An earlier tween on the dialogue would compete with the bounce for its scale.
    engine::Tweens::Kill(dialogue);
    dialogue->SetActive(true);
    // A dialogue under an inactive parent would stay hidden even when active itself.
    if (dialogue->Parent()) dialogue->Parent()->SetActive(true);
    // The dialogue may be destroyed during the first 0.2 s, so the callback looks it up again
    // through a handle before starting the second half.
    engine::Ref<engine::SceneObject> target(dialogue);
    engine::Tweens::Scale(dialogue, 1.1f, 0.2f).SetRealtime().OnComplete([target] {
        if (engine::SceneObject* d = target.Get()) engine::Tweens::Scale(d, 0.9f, 0.2f).SetRealtime();
    });
}
