// Settings chosen on the main menu: the language, the sound and music
// switches and the discard mode, each across a restart of the app.
#include "StartupWorld.h"

#include "audio/MusicAndSoundsController.h"
#include "economy/GameBusinessModel.h"
#include "engine/platform/Localisation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace startuptest {
namespace {

using GCC = GameConstentController;

// The fixture works the settings dialogue by taps and reads the outcome from scene objects, audio
// requests and the static game model. Each test changes a setting, calls Restart and checks again,
// looking objects up through world afresh rather than keeping pointers across the restart.
class StartupSettings : public StartupTest {
protected:
    static constexpr const char* kSettings = "Canvas/SettingsBackdrop/SettingsDialogue";
    static constexpr const char* kLanguages = "Canvas/LanguageBackdrop/LanguageDialogue";

    void OpenSettings() {
        Tap("Canvas/SettingsButton");
        // Each tap that opens or closes a dialogue is followed by this wait, so the next tap or
        // check meets a settled screen.
        Seconds(0.6f);
    }
    void TapSetting(const std::string& name) { Tap(std::string(kSettings) + "/" + name); }
    // A missing object yields a text with its path, so a comparison fails readably instead of
    // following a null pointer. An object that is found must carry a Text.
    std::string TextOf(const std::string& path) const {
        engine::SceneObject* object = world->Find(path);
        return object ? object->GetComponent<engine::Text>()->text : "<missing " + path + ">";
    }
};

TEST_F(StartupSettings, TheChosenLanguageSurvivesARestart) {
    ReachMainMenu();
    EXPECT_EQ(TextOf("Canvas/PlayButton/Label"), "Play");
    OpenSettings();
    TapSetting("LanguageButton");
    Seconds(0.6f);
    Tap(std::string(kLanguages) + "/French");
    Frames(1);
    EXPECT_EQ(TextOf("Canvas/PlayButton/Label"), "Jouer");

    Restart();
    // Checked before any frame has run, so the stored language has to be in force by the end of
    // the restart itself; the label below gets one frame first.
    EXPECT_EQ(engine::Localisation::CurrentLanguage(), "French") << "the loading screen already speaks it";
    Frames(1);
    EXPECT_EQ(TextOf("Canvas/LoadingText"), "Chargement...");
    ReachMainMenu();
    Frames(1);
    EXPECT_EQ(engine::Localisation::CurrentLanguage(), "French");
    EXPECT_EQ(TextOf("Canvas/PlayButton/Label"), "Jouer");
    EXPECT_EQ(TextOf("Canvas/Logo/Title"), "Short Order");

    // The language panel opens on the stored choice.
    OpenSettings();
    TapSetting("LanguageButton");
    Seconds(0.6f);
    EXPECT_EQ(world->Find(std::string(kLanguages) + "/French")->GetComponent<engine::Image>()->sprite,
              "settings/language_enabled");
    EXPECT_EQ(TextOf(std::string(kSettings) + "/SoundButtonLabel"), "Son");
}

TEST_F(StartupSettings, ASwitchedOffSoundStaysSilentAfterARestart) {
    ReachMainMenu();
    OpenSettings();
    TapSetting("SoundButton");
    // Cleared after the switch is tapped, so a sound requested by that tap does not count and only
    // later taps are judged.
    Audio().ClearRequests();
    Tap(std::string(kSettings) + "/CloseButton");
    Seconds(0.6f);
    Tap("Canvas/PlayButton");
    EXPECT_TRUE(Audio().PlayedClips().empty());

    Restart();
    ReachMainMenu();
    Audio().ClearRequests();
    OpenSettings();
    EXPECT_EQ(world->Find(std::string(kSettings) + "/SoundButton")->GetComponent<engine::Image>()->sprite,
              "settings/sound_off");
    Tap(std::string(kSettings) + "/CloseButton");
    Seconds(0.6f);
    Tap("Canvas/PlayButton");
    // A result not above zero ends the test, since silence would prove nothing if the table were
    // never reached.
    ASSERT_GT(RunUntilScene(GCC::Table_1), 0.0f);
    EXPECT_TRUE(Audio().PlayedClips().empty()) << "no effect plays anywhere on the way in";
}

TEST_F(StartupSettings, SwitchedOffMusicKeepsTheMapQuietAfterARestart) {
    // One frame lets the progress store read its files before the flag is set on it. Play then
    // leads to the map in this test, not to Table_1 as in the sound test.
    Frames(1);
    GameBusinessModel::DataLoadedToServerOnce(true);
    ReachMainMenu();
    OpenSettings();
    TapSetting("MusicButton");
    EXPECT_FALSE(GCC::MusicState());
    EXPECT_EQ(MusicAndSoundsController::instance->CurrentMusic(), "");
    // Switched on again on the main menu, it is the menu's title track.
    TapSetting("MusicButton");
    EXPECT_EQ(MusicAndSoundsController::instance->CurrentMusic(), GCC::TitleBGSound);
    // The third tap leaves the switch off (off, on, off), which is the state the restart must
    // keep.
    TapSetting("MusicButton");
    EXPECT_FALSE(GCC::MusicState());

    Restart();
    ReachMainMenu();
    Tap("Canvas/PlayButton");
    ASSERT_GT(RunUntilScene(GCC::mapOneName), 0.0f);
    Frames(2);
    EXPECT_EQ(MusicAndSoundsController::instance->CurrentMusic(), "");
    CloseStartUpPopUps();

    // Back on, the map's track starts at once.
    OpenSettings();
    TapSetting("MusicButton");
    EXPECT_EQ(MusicAndSoundsController::instance->CurrentMusic(), GCC::MapBGSound);
}

TEST_F(StartupSettings, TheDiscardModeIsStoredWithTheProgress) {
    ReachMainMenu();
    // Starting from 2 matters: the 3 expected after the restart cannot be mistaken for the initial
    // value.
    EXPECT_EQ(GameBusinessModel::DiscardModeValue(), 2);
    OpenSettings();
    TapSetting("TripleTapButton");
    EXPECT_EQ(GameBusinessModel::DiscardModeValue(), 3);

    Restart();
    Frames(1);  // the progress store has read its files
    EXPECT_EQ(GameBusinessModel::DiscardModeValue(), 3);
    ReachMainMenu();
    OpenSettings();
    EXPECT_EQ(world->Find(std::string(kSettings) + "/TripleTapButton")->GetComponent<engine::Image>()->sprite,
              "settings/discard_selected");
    EXPECT_TRUE(world->Find(std::string(kSettings) + "/TripleTapButton/SelectedMark")->ActiveSelf());
}

}  // namespace
}  // namespace startuptest
