// Start-up: the loading screen, the main menu and its Play button, the
// stand-in map and the way into the first table.
#include "StartupWorld.h"

#include <map>
#include <vector>

#include "audio/MusicAndSoundsController.h"
#include "economy/GameBusinessModel.h"
#include "engine/core/Tween.h"
#include "engine/platform/Localisation.h"
#include "engine/platform/Log.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "model/SubLevels.h"
#include "ui/GameSceneLoadingManager.h"
#include "ui/MainMenu.h"
#include "ui/Menu.h"
#include "ui/PhraseText.h"

namespace startuptest {
namespace {

using GCC = GameConstentController;
using GBM = GameBusinessModel;

// Returns -1 when the scene has no bar. That lies outside the bar's 0 to 1 range, so a comparison
// with 0.5 or 1.0 fails instead of reading through a null object.
float BarValue(const engine::Engine& world) {
    engine::SceneObject* bar = world.Find("Canvas/ProgressBar");
    return bar ? bar->GetComponent<engine::Slider>()->Value() : -1.0f;
}

// Each test starts with the app on its first loading screen and a new player's data. The fixture
// adds what the tests here need on top: a way to become a returning player, and the reset of the
// developer-build switch.
class StartupPath : public StartupTest {
protected:
    // The switch is static and outlives the test's world. Left on, it would send a later test's
    // new player to the map instead of the first table.
    void TearDown() override {
        MainMenu::isDebugBuild = false;
        StartupTest::TearDown();
    }
    // A first run that starts a level (as the level controller records it)
    // and quits, so the next start is a returning player's.
    void PlayOnceAndQuit() {
        Frames(1);  // the progress store has read its files
        // This stored flag is what the Play button goes by: without it a new player is sent to
        // Table_1, with it the map opens. It has to be set after the store's read and before the
        // restart, which carries it into the next start.
        GBM::DataLoadedToServerOnce(true);
        // The app is back at its first loading screen afterwards, so callers go on with
        // ReachMainMenu.
        Restart();
    }
};

TEST_F(StartupPath, AFreshInstallGoesFromTheLoadingScreenThroughTheMenuIntoTheBreakfastHouse) {
    // The managers come with the first loading screen and stay.
    MusicAndSoundsController* player = MusicAndSoundsController::instance;
    ASSERT_NE(player, nullptr);
    ASSERT_NE(GameProgressSavor::instance, nullptr);
    EXPECT_TRUE(player->Owner()->IsPersistent());
    // The loading screen takes its target from this static, so it must name the menu before the
    // first frame runs.
    EXPECT_EQ(GCC::sceneToLoad, GCC::MainMenu_);

    Frames(1);
    EXPECT_TRUE(GCC::loadingSceneActive);
    EXPECT_TRUE(GCC::FirstLoadingScene);
    Seconds(1.5f);
    // One frame plus 1.5 s is about 1.52 s of 3 s, so the bar stands near 0.506; the tolerance of
    // 0.03 covers that extra frame.
    EXPECT_NEAR(BarValue(*world), 0.5f, 0.03f) << "the bar fills over three seconds";
    EXPECT_TRUE(IsShowing(GCC::loadingSceneName));

    // RunUntilScene returns the seconds it ran, so the 1.5 s already spent are added to get the
    // whole wait. The single frame run before them is left out, which the 0.2 s of room above 3.0
    // allows for.
    const float shown = 1.5f + RunUntilScene(GCC::MainMenu_);
    EXPECT_GE(shown, 3.0f);
    EXPECT_LT(shown, 3.2f);
    EXPECT_FALSE(GCC::loadingSceneActive);
    EXPECT_FALSE(GCC::FirstLoadingScene);

    Frames(1);
    // Drops the sounds requested so far, so that the count below covers this tap alone.
    Audio().ClearRequests();
    Tap("Canvas/PlayButton");
    // A new player hears the click twice (the direct way in) and skips the map.
    EXPECT_EQ(Played(GCC::ButtonClickSound), 2);
    EXPECT_EQ(GCC::sceneToLoad, GCC::Table_1);
    EXPECT_GT(RunUntilScene(GCC::loadingSceneName, 0.5f), 0.0f);

    // A change of screen after the first start waits only a second.
    const float passage = RunUntilScene(GCC::Table_1);
    EXPECT_GE(passage, 1.0f);
    EXPECT_LT(passage, 1.3f);
    EXPECT_NE(world->Find("StandInTable"), nullptr);
    // Every pass of the loading screen brought its own managers; only the first ones remain.
    EXPECT_EQ(MusicAndSoundsController::instance, player);
    // Counts components by type over the persistent objects. A manager made twice gives 2 and a
    // missing one gives 0 through the map's default, so both fail the check for exactly 1.
    std::map<std::string, int> managers;
    for (const auto& child : world->PersistentRoot().Children())
        for (const auto& component : child->Components()) ++managers[component->TypeName()];
    for (const char* kind : {"MusicAndSoundsController", "GameProgressSavor", "GameBusinessModel", "AdsManager",
                             "GameLivesController", "GameBoosterController", "GamePurchaser", "PoolManager",
                             "CloudSync", "ContentBundleManager"})
        EXPECT_EQ(managers[kind], 1) << kind;
    // Ten kinds are listed above, each found once. The total of ten also catches a persistent
    // object that is not in the list, so a new manager has to be added in both places.
    EXPECT_EQ(world->PersistentRoot().ChildCount(), 10u) << "one object per manager";
}

TEST_F(StartupPath, PlayOpensTheMapOnceALevelHasBeenStartedOrInADeveloperBuild) {
    struct Case {
        const char* what;
        bool levelStarted;
        bool developerBuild;
        std::string expected;
    };
    // Either condition alone is enough to open the map; only the row with neither goes straight to
    // the table.
    const Case cases[] = {
        {"new player", false, false, GCC::Table_1},
        {"returning player", true, false, GCC::mapOneName},
        {"developer build", false, true, GCC::mapOneName},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Restart();
        if (c.levelStarted) PlayOnceAndQuit();
        MainMenu::isDebugBuild = c.developerBuild;
        ReachMainMenu();
        Tap("Canvas/PlayButton");
        EXPECT_EQ(GCC::sceneToLoad, c.expected);
        EXPECT_GT(RunUntilScene(c.expected), 0.0f);
    }
}

TEST_F(StartupPath, PlayFollowsTheStoredLastUnlockedMap) {
    Frames(1);
    // Without this flag Play would skip the map altogether, and the stored map name would not come
    // into it.
    GBM::DataLoadedToServerOnce(true);
    GBM::LastUnlockMap("Italy_Map");
    // The target must be a registered scene: the loading screen answers an unknown name by going
    // to the main menu, and the wait for Italy_Map would fail.
    world->RegisterScene("Italy_Map", [](engine::Scene&) { engine::Engine::Current().CreateObject("Italy"); });
    ReachMainMenu();
    Tap("Canvas/PlayButton");
    EXPECT_GT(RunUntilScene("Italy_Map"), 0.0f);
}

TEST_F(StartupPath, TheMapPlaysItsTrackItsBreakfastHouseListsItsLevelsAndStartsTheChosenOne) {
    PlayOnceAndQuit();
    ReachMainMenu();
    Tap("Canvas/PlayButton");
    ASSERT_GT(RunUntilScene(GCC::mapOneName), 0.0f);
    Frames(1);
    EXPECT_EQ(MusicAndSoundsController::instance->CurrentMusic(), GCC::MapBGSound);
    CloseStartUpPopUps();

    // The breakfast house's table button opens its level list: a button per
    // level of its file, the first five shown.
    EXPECT_FALSE(world->Find("Canvas/LevelList")->ActiveSelf()) << "the list waits for its table";
    Tap("Canvas/Town/Streets/Table1");
    // The building bounces first; the list opens once the press is over.
    for (int frame = 0; frame < 60 && !world->Find("Canvas/LevelList")->ActiveSelf(); ++frame) Frames(1);
    // The loop above also ends after 60 frames without a list, so this check stops the test before
    // the later steps rely on it.
    ASSERT_TRUE(world->Find("Canvas/LevelList")->ActiveSelf()) << "the press opened no list";
    Frames(1);
    for (int level = 1; level <= 15; ++level) {
        const std::string path = "Canvas/LevelList/Panel/Levels/Content/Level" + std::to_string(level);
        ASSERT_NE(world->Find(path), nullptr) << path;
        // All fifteen buttons exist from the start; levels 6 to 15 are merely inactive. The null
        // check comes first because this line reads through the pointer.
        EXPECT_EQ(world->Find(path)->ActiveSelf(), level <= 5) << path;
    }

    // A new player has only the first level open.
    GCC::CurrentLevel = nullptr;
    // CurrentLevel was cleared just before, so a null afterwards shows that this tap chose
    // nothing.
    Tap("Canvas/LevelList/Panel/Levels/Content/Level2");
    EXPECT_EQ(GCC::CurrentLevel, nullptr) << "a locked level shows nothing";

    // Set to a value that is no table of this map's list, so the 1 expected below can only come
    // from the Play press.
    GCC::liveRestaurantName = 0;
    Tap("Canvas/LevelList/Panel/Levels/Content/Level1");
    ASSERT_NE(GCC::CurrentLevel, nullptr);
    // Tapping a level picks a sub-level as well: for a new player, level 1 gives 1-1.
    EXPECT_EQ(GCC::CurrentLevel->levelNo, 1);
    EXPECT_EQ(GCC::CurrentLevel->subLevelNo, 1);
    Tap("Canvas/LevelList/Details/Playable/PlayButton");
    // The press records three things together: the table, the map it belongs to and the scene the
    // loading screen is to open.
    EXPECT_EQ(GCC::liveRestaurantName, 1);
    EXPECT_EQ(GCC::liveMapName, GCC::mapOneName);
    EXPECT_EQ(GCC::sceneToLoad, GCC::Table_1);

    // The loading screen silences the map.
    ASSERT_GT(RunUntilScene(GCC::loadingSceneName, 0.5f), 0.0f);
    // The loading screen stops the music in its first frame, so one frame has to run before the
    // track is read. An empty name means no music is playing.
    Frames(1);
    EXPECT_EQ(MusicAndSoundsController::instance->CurrentMusic(), "");
    EXPECT_GT(RunUntilScene(GCC::Table_1), 0.0f);
}

TEST_F(StartupPath, TheMapsBackButtonLeadsToTheMainMenu) {
    PlayOnceAndQuit();
    ReachMainMenu();
    Tap("Canvas/PlayButton");
    ASSERT_GT(RunUntilScene(GCC::mapOneName), 0.0f);
    Frames(1);
    CloseStartUpPopUps();
    Audio().ClearRequests();
    Tap("Canvas/BackButton");
    // One click here, unlike the two a new player hears from the Play button.
    EXPECT_EQ(Played(GCC::ButtonClickSound), 1);
    EXPECT_EQ(GCC::sceneToLoad, GCC::MainMenu_);
    EXPECT_GT(RunUntilScene(GCC::MainMenu_), 0.0f);
}

TEST_F(StartupPath, ALevelReturningToTheMapHasItsFlagClearedWhenTheMapIsUp) {
    ReachMainMenu();
    // Set by hand in place of a level that has ended, so the test needs no kitchen scene.
    GCC::isLoadingSceneOpenFromGamePlay = true;
    GCC::LoadScene(GCC::mapOneName, false);
    ASSERT_GT(RunUntilScene(GCC::loadingSceneName, 0.5f), 0.0f);
    // 0.8 s is still inside the one-second wait of a later scene change, so the flag must hold
    // here and may go only once the map is up.
    Seconds(0.8f);
    EXPECT_TRUE(GCC::isLoadingSceneOpenFromGamePlay);
    EXPECT_GT(RunUntilScene(GCC::mapOneName), 0.0f);
    EXPECT_FALSE(GCC::isLoadingSceneOpenFromGamePlay);
}

TEST_F(StartupPath, TheBarIsFullWhenTheLoadStartsAndTheLoadingScreenStopsMusicAndPouring) {
    ReachMainMenu();
    MusicAndSoundsController* player = MusicAndSoundsController::instance;
    // Music and pouring are both started first; otherwise the silence checked below would prove
    // nothing.
    player->PlayBackGroundMusic(GCC::MapBGSound);
    player->Play(GCC::PouringSound);
    GCC::LoadScene(GCC::mapOneName, false);
    ASSERT_GT(RunUntilScene(GCC::loadingSceneName, 0.5f), 0.0f);
    Frames(1);
    EXPECT_EQ(player->CurrentMusic(), "");
    EXPECT_FALSE(player->IsPlaying(GCC::PouringSound));

    // From the delay on, the bar stays full while the map loads.
    float t = kFrame;
    // Guards the loop's main check: if the map came up exactly at the delay, no frame would test
    // the full bar and the test would pass without having looked.
    bool sawLoadingAfterDelay = false;
    // The five-second limit ends the loop if the loading screen never gives way; the last check of
    // the test then fails.
    while (IsShowing(GCC::loadingSceneName) && t < 5.0f) {
        Frames(1);
        t += kFrame;
        // The step just taken may have brought the map up. Its scene no longer has the loading
        // bar, so the value must not be read then.
        if (!IsShowing(GCC::loadingSceneName)) break;
        // Times from 0.99 to 1.001 are left unchecked: summed frame times land close to 1.0 there,
        // and rounding decides whether the bar already counts as full.
        if (t > 1.0f + 0.001f) {
            sawLoadingAfterDelay = true;
            EXPECT_FLOAT_EQ(BarValue(*world), 1.0f) << t;
        } else if (t < 0.99f) {
            EXPECT_LT(BarValue(*world), 1.0f) << t;
        }
    }
    EXPECT_TRUE(sawLoadingAfterDelay) << "the map took a few frames to load after the delay";
    EXPECT_TRUE(IsShowing(GCC::mapOneName));
}

TEST_F(StartupPath, TheTitleMusicPlaysFromTheFirstFrameIntoTheMenuAndOnlyOnTheWayToTheMenu) {
    Frames(1);
    MusicAndSoundsController* player = MusicAndSoundsController::instance;
    EXPECT_EQ(player->CurrentMusic(), GCC::TitleBGSound) << "from the loading screen's first frame";
    ReachMainMenu();
    Frames(2);
    EXPECT_EQ(player->CurrentMusic(), GCC::TitleBGSound);
    // Counts the recorded requests, not the current track: the menu asks for the same clip that is
    // already playing, so CurrentMusic could not show the second request.
    int titleStarts = 0;
    for (const auto& request : Audio().Requests())
        titleStarts += request.kind == engine::SilentAudio::Kind::SetMusic && request.clip == GCC::TitleBGSound ? 1 : 0;
    EXPECT_EQ(titleStarts, 2) << "asked for by the loading screen and the menu";

    // On the way to a level the loading screen is quiet; back to the menu it plays the title again.
    GCC::LoadScene(GCC::mapOneName, false);
    ASSERT_GT(RunUntilScene(GCC::loadingSceneName, 0.5f), 0.0f);
    Frames(1);
    EXPECT_EQ(player->CurrentMusic(), "");
    ASSERT_GT(RunUntilScene(GCC::mapOneName), 0.0f);
    GCC::LoadScene(GCC::MainMenu_, false);
    ASSERT_GT(RunUntilScene(GCC::loadingSceneName, 0.5f), 0.0f);
    Frames(1);
    EXPECT_EQ(player->CurrentMusic(), GCC::TitleBGSound);
}

TEST_F(StartupPath, TheLoadingScreenWaitsLongOnlyOnTheFirstStart) {
    struct Case {
        const char* what;
        float delayTime;
        float sceneChangeDelayTime;
    };
    const Case cases[] = {{"as the scene sets them", 3.0f, 1.0f}, {"other scene settings", 2.0f, 0.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Restart();
        auto* manager = world->Find("LoadingManager")->GetComponent<GameSceneLoadingManager>();
        ASSERT_NE(manager, nullptr);
        // On the second row this also shows that the values changed in the first row do not carry
        // over to a newly built loading screen.
        EXPECT_FLOAT_EQ(manager->delayTime, 3.0f) << "the scene's setting";
        EXPECT_FLOAT_EQ(manager->sceneChangeDelayTime, 1.0f) << "the scene's setting";
        manager->delayTime = c.delayTime;
        const float first = RunUntilScene(GCC::MainMenu_);
        // For the second row the first wait must fall between 2.0 and 2.2 s, and the later one
        // between 0.5 and 0.7 s.
        EXPECT_GE(first, c.delayTime);
        EXPECT_LT(first, c.delayTime + 0.2f);

        GCC::LoadScene(GCC::mapOneName, false);
        ASSERT_GT(RunUntilScene(GCC::loadingSceneName, 0.5f), 0.0f);
        // Each visit to the loading screen builds its own manager, so it is looked up again; the
        // pointer from the first visit belongs to a scene that has gone.
        manager = world->Find("LoadingManager")->GetComponent<GameSceneLoadingManager>();
        ASSERT_NE(manager, nullptr);
        manager->sceneChangeDelayTime = c.sceneChangeDelayTime;
        const float later = RunUntilScene(GCC::mapOneName);
        EXPECT_GE(later, c.sceneChangeDelayTime);
        EXPECT_LT(later, c.sceneChangeDelayTime + 0.2f);
    }
}

TEST_F(StartupPath, ASceneChangeStopsRunningTweensAtOnce) {
    ReachMainMenu();
    engine::SceneObject* logo = world->Find("Canvas/Logo");
    // The turn lasts ten seconds, so after two frames it can only have ended because something
    // stopped it.
    engine::Tween spin = engine::Tweens::Rotate(logo, 360.0f, 10.0f);
    Frames(2);
    ASSERT_TRUE(spin.IsActive());
    Tap("Canvas/PlayButton");
    EXPECT_FALSE(spin.IsActive());
    EXPECT_TRUE(IsShowing(GCC::MainMenu_)) << "the tween stops before the loading screen appears";
}

TEST_F(StartupPath, AnUnknownTargetFallsBackToTheMainMenu) {
    ReachMainMenu();
    // Has to exist before the loading screen looks for its target, or the message would not be
    // captured.
    engine::Log::Capture log;
    GCC::sceneToLoad = "Atlantis";
    world->LoadScene(GCC::loadingSceneName);
    // The first start is over by now, so the short wait of about a second applies, and it is
    // served in full before the fallback.
    EXPECT_GT(RunUntilScene(GCC::MainMenu_), 0.9f);
    EXPECT_TRUE(log.Contains("scene \"Atlantis\" does not exist"));
    EXPECT_FALSE(GCC::loadingSceneActive);
}

TEST_F(StartupPath, ThePlainMenuShowsTheLoadingScreenAtOnceAndQuits) {
    ReachMainMenu();
    Menu* menu = world->Find("MainMenu")->GetComponent<Menu>();
    ASSERT_NE(menu, nullptr);
    GCC::sceneToLoad = GCC::mapOneName;
    // Calls the component directly, not through a button, and a single frame is then enough for
    // the loading screen to show.
    menu->ClickPlayButton();
    Frames(1);
    EXPECT_TRUE(IsShowing(GCC::loadingSceneName));
    EXPECT_GT(RunUntilScene(GCC::mapOneName), 0.0f);

    ASSERT_TRUE(world->LoadSceneNow(GCC::MainMenu_));
    EXPECT_FALSE(world->QuitRequested());
    // Looked up again because the menu scene was left and loaded anew; the earlier pointer refers
    // to the old scene's object.
    world->Find("MainMenu")->GetComponent<Menu>()->QuitGame();
    EXPECT_TRUE(world->QuitRequested());
}

TEST_F(StartupPath, TheQuitButtonAsksFirstAndOnlyYesQuits) {
    ReachMainMenu();
    const std::string dialogue = "Canvas/QuitBackdrop/QuitDialogue";
    // Looks the dialogue up on each call and asks for its state in the hierarchy, so it also
    // counts as hidden when only its backdrop is switched off.
    auto shown = [&] { return world->Find(dialogue)->ActiveInHierarchy(); };
    ASSERT_NE(world->Find(dialogue), nullptr);
    EXPECT_FALSE(shown());

    Tap("Canvas/QuitButton");
    Seconds(0.6f);
    EXPECT_TRUE(shown());
    EXPECT_FALSE(world->QuitRequested()) << "the Quit button only asks";
    EXPECT_EQ(world->Find(dialogue + "/Question")->GetComponent<engine::Text>()->text, "Quit the game?");
    // The backdrop keeps taps off the menu below.
    world->TapObject(world->Find("Canvas/PlayButton"));
    // Had the tap reached Play, this new player's target would now be Table_1.
    EXPECT_EQ(GCC::sceneToLoad, GCC::MainMenu_);

    Tap(dialogue + "/NoButton");
    Seconds(0.6f);
    EXPECT_FALSE(shown());
    EXPECT_FALSE(world->QuitRequested());

    Tap("Canvas/QuitButton");
    Seconds(0.6f);
    Tap(dialogue + "/YesButton");
    EXPECT_TRUE(world->QuitRequested());
}

TEST_F(StartupPath, KeysPressTheDefaultButtonOfWhatIsOnTop) {
    // Enter on the bare main menu plays; Esc asks to quit, Enter then says yes.
    struct Case {
        const char* what;
        std::vector<engine::Key> keys;
        bool quits;
        std::string target;
    };
    const Case cases[] = {
        {"Enter on the menu plays", {engine::Key::Return}, false, GCC::Table_1},
        {"Space on the menu plays", {engine::Key::Space}, false, GCC::Table_1},
        {"Esc asks, Enter says yes", {engine::Key::Escape, engine::Key::Return}, true, GCC::MainMenu_},
        {"back asks, Space says yes", {engine::Key::Back, engine::Key::Space}, true, GCC::MainMenu_},
        {"Esc asks, Esc says no", {engine::Key::Escape, engine::Key::Escape}, false, GCC::MainMenu_},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row needs a fresh start, because the rows before it leave the menu or ask the app
        // to quit.
        Restart();
        ReachMainMenu();
        Frames(1);
        for (engine::Key key : c.keys) {
            EXPECT_TRUE(world->KeyDown(key)) << "something took the key";
            // Gives the dialogue time to open before the next key. In the row Escape, Return, the
            // second key then answers the question instead of pressing Play.
            Seconds(0.6f);
        }
        EXPECT_EQ(world->QuitRequested(), c.quits);
        // The target stays on the main menu unless Play was pressed, which tells a quit or a
        // cancelled question from a start.
        EXPECT_EQ(GCC::sceneToLoad, c.target);
    }
}

TEST_F(StartupPath, EscClosesTheMapsLivesPopupBeforeItLeavesTheMap) {
    PlayOnceAndQuit();
    ReachMainMenu();
    // A player back the same day: the day's bonus (unlimited energy on the
    // first day) was taken with the first visit; only the level list opens.
    engine::DevicePreferences::SetString(PopUpShowingManager::CountDownStartForDialogueFlowKey,
                                         engine::Clock::Now().ToRoundTrip());
    Tap("Canvas/PlayButton");
    ASSERT_GT(RunUntilScene(GCC::mapOneName), 0.0f);
    Frames(1);
    CloseStartUpPopUps();
    // Emptied only after the map is up, so that the level's Play button opens the lives popup
    // instead of starting the level.
    GBM::Set_Int_PreferenceValue(GBM::LivesKey, 0);
    Tap("Canvas/Town/Streets/Table1");
    Seconds(0.6f);
    Tap("Canvas/LevelList/Details/Playable/PlayButton");
    Seconds(0.6f);
    engine::SceneObject* popUp = world->Find("Canvas/LivesPopUp");
    ASSERT_NE(popUp, nullptr) << "still on the map";
    ASSERT_TRUE(popUp->ActiveInHierarchy());

    world->KeyDown(engine::Key::Escape);
    Seconds(0.6f);
    EXPECT_FALSE(popUp->ActiveInHierarchy());
    // The popup takes the first Esc for itself; had the map seen it too, the target would already
    // be the main menu.
    EXPECT_EQ(GCC::sceneToLoad, GCC::mapOneName) << "still on the map";
    EXPECT_TRUE(IsShowing(GCC::mapOneName));

    // The level list made way for the lives popup; the next Esc leaves the map.
    EXPECT_FALSE(world->Find("Canvas/LevelList")->ActiveInHierarchy());
    world->KeyDown(engine::Key::Escape);
    // The target changes with the key press itself; the scene follows through the loading screen.
    EXPECT_EQ(GCC::sceneToLoad, GCC::MainMenu_);
    EXPECT_GT(RunUntilScene(GCC::MainMenu_), 0.0f);
}

TEST_F(StartupPath, EveryTextOfTheStartUpScreensIsAPhraseOfEveryLanguage) {
    for (const std::string& scene : {GCC::loadingSceneName, GCC::MainMenu_, GCC::mapOneName}) {
        ASSERT_TRUE(world->LoadSceneNow(scene));
        // Checks the phrase key of each text, not the words on screen, so one pass covers the
        // three languages without switching between them.
        for (const auto& root : world->ActiveScene()->Root().Children())
            for (PhraseText* phrase : root->GetComponentsInChildren<PhraseText>(true))
                for (const std::string language : {"English", "French", "Spanish"})
                    EXPECT_TRUE(engine::Localisation::HasPhrase(language, phrase->key))
                        << scene << ": \"" << phrase->key << "\" in " << language;
    }
}

}  // namespace
}  // namespace startuptest
