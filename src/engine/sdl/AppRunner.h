#pragma once
#include <string>

namespace engine {

class Engine;
struct CommandLineOptions;

// The executable's whole run, after the command line has been read and the
// game's scenes registered:
//   1. the data folder and the random seed are set; the scenario file (if
//      any) is read and checked line by line before anything starts;
//   2. the window opens (with sound when there is a sound card), or, with
//      --headless, nothing opens and pictures are drawn in memory;
//   3. the start scene loads and one frame runs (first-run hooks happen);
//   4. the scenario plays; then --seconds more frames, or in a window until
//      it is closed;
//   5. the screenshot and the dump are written, the game quits (focus-lost
//      hooks) and the device preferences are saved.
// Returns the process exit code: 0 fine, 1 a check failed or something could
// not be done, 2 bad input (unknown scene, malformed scenario line).
int RunApp(const CommandLineOptions& options, Engine& world, const std::string& defaultScene);

}  // namespace engine
