#pragma once

namespace engine {
class Engine;
}

// Registers "LoadingScene", "MainMenu" and the stand-in "Hometown_Map".
void RegisterShellScenes(engine::Engine& world);
