#pragma once

namespace engine {
class Engine;
class Scene;
}  // namespace engine

// "MainMenu": the title, the Play button ("Canvas/PlayButton"), the settings
// button ("Canvas/SettingsButton", opening the settings and language panels)
// and the Quit button ("Canvas/QuitButton", which asks first:
// "Canvas/QuitBackdrop/QuitDialogue"). Clouds drift over the sky, steam
// rises from the counter and Play pulses. Enter or Space presses Play, Esc or
// Android's back button the Quit button, while no popup is open. The "MainMenu" object carries the
// MainMenu and Menu components.
void BuildMainMenuScene(engine::Scene& scene);
void RegisterMainMenuScene(engine::Engine& world);
