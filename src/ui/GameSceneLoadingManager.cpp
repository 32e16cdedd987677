/*
 * Runs one pass of the loading screen: choose the music, fill the bar over the wait, then load the
 * target in the background. The shared first-load flag steers both the music and the length of the
 * wait, so it is cleared only at the end of the routine. The flag for an active loading screen
 * stays set until the load's completion callback.
 */
#include "ui/GameSceneLoadingManager.h"

#include "audio/MusicAndSoundsController.h"
#include "economy/GameConstentController.h"
#include "engine/core/Engine.h"
#include "engine/core/Tween.h"
#include "engine/platform/Log.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiTweens.h"

using GCC = GameConstentController;

void GameSceneLoadingManager::OnFirstRun() {
    if (auto* player = MusicAndSoundsController::instance) {
        player->Stop(GCC::PouringSound);
        if (GCC::FirstLoadingScene || GCC::sceneToLoad == GCC::MainMenu_)
            player->PlayBackGroundMusic(GCC::TitleBGSound);
        else
            player->StopMusic();
    }
    StartRoutine(ShowAndLoad());
}

float GameSceneLoadingManager::MinimumTime() const {
    return GCC::FirstLoadingScene ? delayTime : sceneChangeDelayTime;
}

engine::Routine GameSceneLoadingManager::ShowAndLoad() {
    GCC::loadingSceneActive = true;
    // Read once, so the bar and the wait below use the same length.
    const float wait = MinimumTime();
    if (engine::Slider* bar = progressBar.Get()) engine::UiTweens::Value(bar, 1.0f, wait);

    co_await engine::Wait(wait);

    engine::Engine& world = engine::Engine::Current();
    // The target is read after the wait, so a change made during it still counts.
    std::string target = GCC::sceneToLoad;
    if (!world.HasScene(target)) {
        engine::Log::Write("Loading screen: scene \"" + target + "\" does not exist; loading \"" + GCC::MainMenu_ +
                           "\" instead");
        target = GCC::MainMenu_;
        // Written back so that other readers of the shared target see the scene really being
        // loaded.
        GCC::sceneToLoad = target;
    }
    std::shared_ptr<engine::AsyncLoad> load = world.LoadSceneAsync(target);
    engine::Ref<engine::Slider> bar = progressBar;
    if (load) {
        // Captures a handle to the bar and not this component, which may be gone when the load
        // completes.
        load->onCompleted = [bar] {
            if (engine::Slider* slider = bar.Get()) {
                // A tween still running would overwrite the full value set next.
                engine::Tweens::Kill(slider);
                slider->SetValue(1.0f);
            }
            GCC::isLoadingSceneOpenFromGamePlay = false;
            GCC::loadingSceneActive = false;
        };
    }
    if (engine::Slider* slider = bar.Get()) engine::UiTweens::Value(slider, 1.0f, kLoadBarSeconds);
    GCC::FirstLoadingScene = false;
}
