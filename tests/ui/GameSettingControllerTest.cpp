/*
 * Builds a real settings panel in its own scene and checks both what it shows and what it stores.
 * A test may set stored states first; OpenSettings then loads the scene, which fills `panel`, and
 * shows the dialogue. Taps go to buttons by object name, and results are read back from sprites,
 * the static states of GCC and GBM, and the silent audio device's list of clips. The pointers in
 * `panel` are usable only once the scene is loaded, so tests that skip OpenSettings load it
 * themselves.
 */
#include "ui/GameSettingController.h"

#include "economy/GameBusinessModel.h"
#include "engine/core/Tween.h"
#include "engine/platform/Log.h"
#include "engine/ui/Image.h"
#include "events/GameEventController.h"
#include "scenes/MenuWidgets.h"
#include "scenes/SettingsPanel.h"
#include "ui/ShellTestWorld.h"

namespace shelltest {
namespace {

using GCC = GameConstentController;
using GBM = GameBusinessModel;

// Counts cancelNotifications raises.
struct ReminderListener : GameEventOwner {
    int cancels = 0;
    void OnCancel() { ++cancels; }
};

class GameSettingControllerTest : public ShellTest {
protected:
    void SetUp() override {
        // The base goes first: it resets the static game state and creates `world`, which the
        // sound player and the scene registration below need.
        ShellTest::SetUp();
        store = GameProgressSavor::CreateForTests(folder.Path());
        ASSERT_NE(store, nullptr);
        player = MakeSoundPlayer();
        // The lambda runs when the scene is loaded, not here, so `panel` stays empty until then.
        world->RegisterScene("Settings", [this](engine::Scene&) { panel = BuildSettingsPanel(*menuwidgets::Canvas()); });
    }
    void TearDown() override {
        // The reminder test subscribes a listener on its own stack, which is gone by now, so the
        // subscription is dropped before the shutdown could raise the event.
        GameEventController::cancelNotifications.Clear();
        // The world is destroyed while the store still exists, and the base TearDown then finds
        // `world` null and skips its Quit. The store must go too, since the fixture's destructor
        // fails a test that leaves GameProgressSavor::instance set.
        world.reset();
        GameProgressSavor::DestroyForTests();
        ShellTest::TearDown();
    }
    // Builds the panel and opens it, as the settings button does.
    void OpenSettings() {
        world->LoadSceneNow("Settings");
        panel.controller->DisplaySettingSubMenu(panel.settingsDialogue);
        Frames(1);
        // Forgets whatever opening played, so a test sees only the clips of its own taps.
        Audio().ClearRequests();
    }
    // Searches below the settings dialogue only; objects of the language panel are looked up
    // through panel.languageDialogue.
    engine::SceneObject* Find(const std::string& name) const { return panel.settingsDialogue->Find(name); }
    std::string SpriteOf(const std::string& name) const { return Find(name)->GetComponent<engine::Image>()->sprite; }
    void Tap(const std::string& name) { ASSERT_TRUE(world->TapObject(Find(name))) << name; }
    // Counts clicks since the last ClearRequests, not since the start of the test.
    int ClickCount() const {
        int n = 0;
        for (const auto& clip : engine::Audio::Silent()->PlayedClips()) n += clip == GCC::ButtonClickSound ? 1 : 0;
        return n;
    }

    GameProgressSavor* store = nullptr;
    MusicAndSoundsController* player = nullptr;
    SettingsPanel panel;
};

TEST_F(GameSettingControllerTest, AFreshInstallShowsEverythingOnAndDiscardsWithADoubleTap) {
    OpenSettings();
    EXPECT_EQ(SpriteOf("SoundButton"), "settings/sound_on");
    EXPECT_EQ(SpriteOf("MusicButton"), "settings/music_on");
    EXPECT_EQ(SpriteOf("ReminderButton"), "settings/reminder_on");
    EXPECT_EQ(SpriteOf("DoubleTapButton"), "settings/discard_selected");
    EXPECT_EQ(SpriteOf("TripleTapButton"), "settings/discard_unselected");
    EXPECT_TRUE(Find("DoubleTapButton/SelectedMark")->ActiveSelf());
    EXPECT_FALSE(Find("TripleTapButton/SelectedMark")->ActiveSelf());
    EXPECT_EQ(GBM::DiscardModeValue(), 2);
}

TEST_F(GameSettingControllerTest, OpeningShowsTheStoredStates) {
    // Called with a value these store it, without one they read it. They are set before
    // OpenSettings because opening is what must pick them up.
    GCC::SoundState(0);
    GCC::MusicState(0);
    GCC::IsNotificationOn(0);
    GBM::DiscardModeValue(3);
    OpenSettings();
    EXPECT_EQ(SpriteOf("SoundButton"), "settings/sound_off");
    EXPECT_EQ(SpriteOf("MusicButton"), "settings/music_off");
    EXPECT_EQ(SpriteOf("ReminderButton"), "settings/reminder_off");
    EXPECT_EQ(SpriteOf("DoubleTapButton"), "settings/discard_unselected");
    EXPECT_EQ(SpriteOf("TripleTapButton"), "settings/discard_selected");
    EXPECT_FALSE(Find("DoubleTapButton/SelectedMark")->ActiveSelf());
    EXPECT_TRUE(Find("TripleTapButton/SelectedMark")->ActiveSelf());
}

TEST_F(GameSettingControllerTest, TheDiscardButtonsStoreTheModeAndAnythingElseIsRefused) {
    OpenSettings();
    Tap("TripleTapButton");
    EXPECT_EQ(GBM::DiscardModeValue(), 3);
    EXPECT_EQ(SpriteOf("TripleTapButton"), "settings/discard_selected");
    EXPECT_EQ(SpriteOf("DoubleTapButton"), "settings/discard_unselected");
    EXPECT_EQ(ClickCount(), 1);

    // Mode 5 is handed straight to the controller, past the buttons. The capture has to exist
    // before the call to catch the message, and mode 3 with its sprite must survive.
    engine::Log::Capture log;
    panel.controller->UpdateDiscardModeUI(5);
    EXPECT_EQ(GBM::DiscardModeValue(), 3);
    EXPECT_EQ(SpriteOf("TripleTapButton"), "settings/discard_selected");
    EXPECT_TRUE(log.Contains("Discard mode 5 is not 2 or 3"));

    Tap("DoubleTapButton");
    EXPECT_EQ(GBM::DiscardModeValue(), 2);
    EXPECT_TRUE(Find("DoubleTapButton/SelectedMark")->ActiveSelf());
}

TEST_F(GameSettingControllerTest, TheSoundToggleClicksFirstThenSilencesEverything) {
    OpenSettings();
    player->Play(GCC::PouringSound);
    // Takes the pouring sound out of the record but leaves it playing, so the exact list below can
    // hold the click alone.
    Audio().ClearRequests();

    Tap("SoundButton");
    EXPECT_EQ(Audio().PlayedClips(), std::vector<std::string>{GCC::ButtonClickSound}) << "the click is heard";
    EXPECT_FALSE(GCC::SoundState());
    EXPECT_EQ(SpriteOf("SoundButton"), "settings/sound_off");
    EXPECT_FALSE(player->IsPlaying(GCC::PouringSound));
    EXPECT_EQ(Audio().PlayingCount(), 0);

    // Switched off: the next toggle's click is not heard, then sound is back.
    Audio().ClearRequests();
    // The click is requested while sound is still off and is dropped; only afterwards does the
    // state change. Switching first would make this click audible and the earlier one silent.
    Tap("SoundButton");
    EXPECT_TRUE(Audio().PlayedClips().empty());
    EXPECT_TRUE(GCC::SoundState());
    EXPECT_EQ(SpriteOf("SoundButton"), "settings/sound_on");
}

TEST_F(GameSettingControllerTest, MusicComingBackIsTheMapTrackWhateverPlayedBefore) {
    OpenSettings();
    // The number of the live restaurant is joined to the table track's name, so 3 gives
    // "TableBgSound3".
    GCC::liveRestaurantName = 3;
    player->PlayBackGroundMusic(GCC::TableBgSound);
    ASSERT_EQ(player->CurrentMusic(), "TableBgSound3");

    Tap("MusicButton");
    EXPECT_FALSE(GCC::MusicState());
    EXPECT_EQ(player->CurrentMusic(), "");
    EXPECT_EQ(SpriteOf("MusicButton"), "settings/music_off");

    // Nothing remembers the table track: switching on starts the map music even though restaurant
    // 3 is still set.
    Tap("MusicButton");
    EXPECT_TRUE(GCC::MusicState());
    EXPECT_EQ(player->CurrentMusic(), GCC::MapBGSound);
    EXPECT_EQ(SpriteOf("MusicButton"), "settings/music_on");
}

TEST_F(GameSettingControllerTest, TurningRemindersOffRaisesTheCancelEventOnlyThen) {
    ReminderListener listener;
    GameEventController::cancelNotifications.Subscribe(&listener, &ReminderListener::OnCancel);
    OpenSettings();

    Tap("ReminderButton");
    EXPECT_FALSE(GCC::IsNotificationOn());
    EXPECT_EQ(SpriteOf("ReminderButton"), "settings/reminder_off");
    EXPECT_EQ(listener.cancels, 1);

    Tap("ReminderButton");
    EXPECT_TRUE(GCC::IsNotificationOn());
    EXPECT_EQ(SpriteOf("ReminderButton"), "settings/reminder_on");
    // Still 1 from switching off; an event raised on every toggle would make it 2.
    EXPECT_EQ(listener.cancels, 1);
}

TEST_F(GameSettingControllerTest, DialoguesGrowAndShrinkInRealTimeEvenWhilePlayIsStopped) {
    world->LoadSceneNow("Settings");
    world->SetTimeScale(0.0f);
    engine::SceneObject* dialogue = panel.settingsDialogue;
    engine::SceneObject* backdrop = dialogue->Parent();
    // Without this, finding the backdrop active after opening would prove nothing.
    ASSERT_FALSE(backdrop->ActiveSelf());

    panel.controller->OpenSubDialogue(dialogue);
    EXPECT_TRUE(dialogue->ActiveSelf());
    EXPECT_TRUE(backdrop->ActiveSelf());
    EXPECT_FLOAT_EQ(dialogue->localScale.x, 0.0f);
    // Time scale is 0, so only real time can move the scale. It must be past half after 0.25 s and
    // complete by 0.55 s.
    Seconds(0.25f);
    EXPECT_GT(dialogue->localScale.x, 0.5f);
    Seconds(0.3f);
    EXPECT_FLOAT_EQ(dialogue->localScale.x, 1.0f);

    Tap("CloseButton");
    Seconds(0.3f);
    EXPECT_TRUE(dialogue->ActiveSelf()) << "still shrinking";
    // Brings the closing time to 0.6 s. The dialogue and its backdrop are hidden only when the
    // shrinking ends, not when the button is tapped.
    Seconds(0.3f);
    EXPECT_FALSE(dialogue->ActiveSelf());
    EXPECT_FALSE(backdrop->ActiveSelf());
    EXPECT_FLOAT_EQ(dialogue->localScale.x, 0.0f);
}

TEST_F(GameSettingControllerTest, ReopeningWhileClosingKeepsTheDialogueOpen) {
    world->LoadSceneNow("Settings");
    engine::SceneObject* dialogue = panel.settingsDialogue;
    panel.controller->OpenSubDialogue(dialogue);
    Seconds(0.6f);
    panel.controller->CloseSubDialogue(dialogue);
    // Stops part way through closing, which the test above shows is still running at 0.3 s.
    Seconds(0.2f);
    panel.controller->OpenSubDialogue(dialogue);
    // Long enough for the interrupted close to have finished as well; if it were still running, it
    // would hide the dialogue here.
    Seconds(0.6f);
    EXPECT_TRUE(dialogue->ActiveInHierarchy());
    EXPECT_FLOAT_EQ(dialogue->localScale.x, 1.0f);
}

TEST_F(GameSettingControllerTest, ShowDialogueBouncesToNineTenths) {
    world->LoadSceneNow("Settings");
    engine::SceneObject* dialogue = panel.settingsDialogue;
    panel.controller->showDialogue(dialogue);
    EXPECT_TRUE(dialogue->Parent()->ActiveSelf());
    // The scale overshoots to 1.1 at 0.2 s and is down to 0.9 by 0.45 s, so this way of opening
    // does not end at full size as OpenSubDialogue does.
    Seconds(0.2f);
    EXPECT_NEAR(dialogue->localScale.x, 1.1f, 0.01f);
    Seconds(0.25f);
    EXPECT_NEAR(dialogue->localScale.x, 0.9f, 0.01f);
}

TEST_F(GameSettingControllerTest, TheLanguageButtonOpensTheLanguagePanelOnTop) {
    OpenSettings();
    Tap("LanguageButton");
    Seconds(0.6f);
    EXPECT_TRUE(panel.languageDialogue->ActiveInHierarchy());
    EXPECT_TRUE(panel.settingsDialogue->ActiveInHierarchy());
    // The language panel is drawn over the settings and takes the taps.
    engine::SceneObject* english = panel.languageDialogue->Find("English");
    EXPECT_EQ(world->HitTest(english->WorldPosition()), english);
}

}  // namespace
}  // namespace shelltest
