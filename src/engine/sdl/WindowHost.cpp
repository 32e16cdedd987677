/*
 * Runs frames by asking the window for those still missing and adding up what it reports, until
 * enough are done or the world wants to quit.
 */
#include "engine/sdl/WindowHost.h"

#include "engine/core/Engine.h"
#include "engine/sdl/SdlWindow.h"

namespace engine {

void WindowHost::RunFrames(int frames) {
    int done = 0;
    while (done < frames && !world_.QuitRequested()) done += window_.Frame(world_, frames - done);
}

bool WindowHost::Screenshot(const std::string& path, std::string& error) {
    return window_.Screenshot(world_, path, error);
}

}  // namespace engine
