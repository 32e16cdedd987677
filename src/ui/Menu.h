#pragma once
#include "engine/core/Component.h"

// A plain menu with Play and Quit. Play shows the loading screen at once,
// which then loads whatever GamePlayState::sceneToLoad names.
class Menu : public engine::Component {
    ENGINE_COMPONENT(Menu)
public:
    void ClickPlayButton();
    // Gives every component its focus-lost hook (saving progress) and stops the app.
    void QuitGame();
};
