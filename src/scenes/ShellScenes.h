#pragma once

namespace engine {
class Engine;
}

// Registers "LoadingScene", "MainMenu" and the town maps "Hometown_Map" and "Italy_Map".
void RegisterShellScenes(engine::Engine& world);
