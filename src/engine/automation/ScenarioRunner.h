#pragma once
#include <string>

#include "engine/automation/Scenario.h"

namespace engine {

class ScenarioHost;

// Plays a scenario on a host, one command after another. Input commands go
// through the engine's normal pointer path between frames, at once; `wait`
// is what lets frames run. The first command that fails stops the run; its
// message (with the line number, and for a check the expected and actual
// values) goes to the log and into the result.
class ScenarioRunner {
public:
    enum class Outcome {
        Finished,   // every command ran
        Quit,       // a `quit` command (or the game) ended it
        Failed,     // a check did not hold, or a command could not be done
        BadInput,   // an unknown scene
    };
    struct Result {
        Outcome outcome = Outcome::Finished;
        std::string message;
        int line = 0;
        // 0 when finished or quit, 1 when failed, 2 for bad input.
        int ExitCode() const;
    };

    explicit ScenarioRunner(ScenarioHost& host) : host_(host) {}

    Result Run(const Scenario& scenario);
    // Runs one command; Finished when it went well.
    Result Execute(const ScenarioCommand& command);

private:
    Result Fail(const ScenarioCommand& command, const std::string& why, Outcome outcome = Outcome::Failed) const;
    ScenarioHost& host_;
};

}  // namespace engine
