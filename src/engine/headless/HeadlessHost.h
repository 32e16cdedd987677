#pragma once
#include <functional>
#include <string>

#include "engine/automation/ScenarioHost.h"

namespace engine {

// Runs the engine with no window: every frame is exactly 1/60 s of game
// time and frames follow each other as fast as the CPU allows. The silent
// audio device (when it is the app's device) is advanced with the frames, so
// one-shot sounds end on time. Pictures come from a renderer handed in (the
// SDL backend's offscreen canvas); without one, a screenshot fails.
class HeadlessHost : public ScenarioHost {
public:
    static constexpr float kFrameSeconds = 1.0f / 60.0f;
    using Screenshotter = std::function<bool(Engine& world, const std::string& path, std::string& error)>;

    explicit HeadlessHost(Engine& world, Screenshotter screenshotter = nullptr)
        : world_(world), screenshotter_(std::move(screenshotter)) {}

    Engine& World() override { return world_; }
    void RunFrames(int frames) override;
    bool Screenshot(const std::string& path, std::string& error) override;

    long long FramesRun() const { return framesRun_; }

private:
    Engine& world_;
    Screenshotter screenshotter_;
    long long framesRun_ = 0;
};

}  // namespace engine
