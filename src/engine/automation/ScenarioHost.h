#pragma once
#include <string>

namespace engine {

class Engine;

// What a scenario runs on: the headless loop or the window. Both step the
// same engine in frames of 1/60 s and take pictures of what the player
// would see.
class ScenarioHost {
public:
    virtual ~ScenarioHost() = default;

    virtual Engine& World() = 0;
    // Runs `frames` frames, stopping early once the game has quit.
    virtual void RunFrames(int frames) = 0;
    // Writes a PNG of what is on screen; false with `error` set.
    virtual bool Screenshot(const std::string& path, std::string& error) = 0;
};

}  // namespace engine
