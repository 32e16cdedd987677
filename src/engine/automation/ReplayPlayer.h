#pragma once
#include "engine/automation/ReplayLog.h"

namespace engine {

class Engine;
class ScenarioHost;

// Plays a recording back, frame for frame: the device clock reads what it
// read in the recorded frame, and each input is handed to the engine before
// the frame after the one it came in, exactly where the recording's engine
// received it between frames. Seeding and the start scene are the caller's
// (the app runner does both from the recording).
class ReplayPlayer {
public:
    explicit ReplayPlayer(ReplayLog log) : log_(std::move(log)) {}

    // The device clock follows the recording from now on.
    void InstallClock();
    // Runs frames on `host` until the recording's end frame, or until the
    // game quits (as recorded). Returns the frames run.
    long long Run(ScenarioHost& host);

    const ReplayLog& Log() const { return log_; }

private:
    void Apply(Engine& world, const ReplayEvent& event);
    ReplayLog log_;
};

}  // namespace engine
