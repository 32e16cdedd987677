#pragma once

namespace engine {
class Engine;
class Scene;
}  // namespace engine

// "LoadingScene": the first scene of the app and the passage between all
// others. It holds the progress bar and its GameSceneLoadingManager
// ("LoadingManager"), and the app's persistent managers (the sound player
// and the progress store), which stay for the whole run the first time and
// remove their own copies on every later pass.
void BuildLoadingScene(engine::Scene& scene);
void RegisterLoadingScene(engine::Engine& world);
