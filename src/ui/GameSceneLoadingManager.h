#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace engine {
class Slider;
}

// The loading screen. Every change of scene (but the shop) passes through
// it: it shows the progress bar for at least `delayTime` seconds on the
// app's first load and `sceneChangeDelayTime` on every later change of
// screen (both scene settings), then loads GamePlayState::sceneToLoad in the
// background in its place.
//
// Hooks: OnFirstRun stops the pouring sound and the music, but starts the
// title music instead when the app has just started or the main menu comes
// next (the title track goes on playing there), fills the bar over the wait
// (game time) and then starts the load. When the load
// completes the bar is set full and the flags `loadingSceneActive` and
// `isLoadingSceneOpenFromGamePlay` are cleared (the screen itself is gone by
// then: the new scene replaced it).
//
// A target that is not a known scene is logged and the main menu is loaded
// instead, so the player is never left on the loading screen.
class GameSceneLoadingManager : public engine::Component {
    ENGINE_COMPONENT(GameSceneLoadingManager)
public:
    static constexpr float kDefaultDelayTime = 3.0f;
    // The bar's last stretch while the scene loads.
    static constexpr float kLoadBarSeconds = 1.0f;

    engine::Ref<engine::Slider> progressBar;
    float delayTime = kDefaultDelayTime;
    float sceneChangeDelayTime = kDefaultDelayTime;

    // The wait of this pass: the first load's, or a later change's.
    float MinimumTime() const;

    void OnFirstRun() override;

private:
    engine::Routine ShowAndLoad();
};
