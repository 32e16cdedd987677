#pragma once

namespace engine {
class Engine;
}

// Registers the builder of every scene of the game with the engine, under
// the scene's name. Each scene's builder is added here as it is written.
void RegisterGameScenes(engine::Engine& world);
