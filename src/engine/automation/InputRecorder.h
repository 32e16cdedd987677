#pragma once
#include <memory>
#include <string>

#include "engine/automation/ReplayLog.h"

namespace engine {

class Engine;

// Records a run for a replay, from the moment it is made until it goes:
// every input the engine receives (Engine::SetInputObserver) with its frame,
// and the device clock, which reads once per frame in whole seconds while
// recording, each new reading logged. It also follows the level being played
// (AutomationHooks::currentLevel) and marks each level's start; when a level
// ends, and at Finish, the recording so far is written to the last-level file
// if one is set, so a player's bug report can carry it.
//
// The start state is handed in (seed, scene, the game's entries, the data
// folder's file names; see StartState).
class InputRecorder {
public:
    InputRecorder(Engine& world, ReplayLog start);
    ~InputRecorder();
    InputRecorder(const InputRecorder&) = delete;
    InputRecorder& operator=(const InputRecorder&) = delete;

    // Where the recording is kept after each level ("last-level.replay" in
    // the data folder); empty: not kept.
    void KeepLastLevelIn(std::string path);

    // The recording up to now, with the end frame set to the frame count now.
    ReplayLog Snapshot() const;
    // Takes the end frame, writes the last-level file when a level was played,
    // and stops recording. Returns the recording.
    ReplayLog Finish();

    // A start state: the seed and scene given, the game's start entries and
    // the names of the files now in the data folder, sorted.
    static ReplayLog StartState(uint64_t seed, const std::string& scene);

    static constexpr const char* kLastLevelFile = "last-level.replay";

private:
    struct State;
    std::shared_ptr<State> state_;
};

}  // namespace engine
