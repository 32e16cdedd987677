/*
 * Steps the engine by a fixed frame time together with the silent audio, and passes screenshot
 * requests to a supplied function.
 */
#include "engine/headless/HeadlessHost.h"

#include "engine/core/Engine.h"
#include "engine/platform/Audio.h"
#include "engine/platform/SilentAudio.h"

namespace engine {

void HeadlessHost::RunFrames(int frames) {
    // The quit request is checked before each step, so fewer frames may run.
    for (int i = 0; i < frames && !world_.QuitRequested(); ++i) {
        world_.Step(kFrameSeconds);
        if (SilentAudio* silent = Audio::Silent()) silent->Advance(kFrameSeconds);
        ++framesRun_;
    }
}

bool HeadlessHost::Screenshot(const std::string& path, std::string& error) {
    if (!screenshotter_) {
        error = "this run has no renderer to take pictures with";
        return false;
    }
    return screenshotter_(world_, path, error);
}

}  // namespace engine
