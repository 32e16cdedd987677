#pragma once
#include "engine/automation/ScenarioHost.h"

namespace engine {

class SdlWindow;

// Runs a scenario in the open window: frames are paced by real time and
// shown as they run, and screenshots are what the window shows.
class WindowHost : public ScenarioHost {
public:
    WindowHost(Engine& world, SdlWindow& window) : world_(world), window_(window) {}

    Engine& World() override { return world_; }
    void RunFrames(int frames) override;
    bool Screenshot(const std::string& path, std::string& error) override;

private:
    Engine& world_;
    SdlWindow& window_;
};

}  // namespace engine
