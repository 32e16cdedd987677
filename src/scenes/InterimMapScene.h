#pragma once

namespace engine {
class Engine;
class Scene;
}  // namespace engine

// A stand-in "Hometown_Map" until the world map is built: it lists the
// breakfast house's levels ("Canvas/LevelList/Level1-1" …) and starts the
// chosen one; the settings button ("Canvas/SettingsButton") opens the
// settings; the back button ("Canvas/BackButton") leads to the main menu.
// Sub-levels already won carry a check mark.
void BuildInterimMapScene(engine::Scene& scene);
void RegisterInterimMapScene(engine::Engine& world);
