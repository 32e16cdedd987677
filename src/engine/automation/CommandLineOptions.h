#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "engine/platform/DateTime.h"

namespace CLI {
class App;
}

namespace engine {

// Everything the executable can be told on its command line, in one place.
// The engine's options are here; a game option is one more field and one
// more line in Register().
struct CommandLineOptions {
    bool headless = false;        // --headless: no window, fast-forward
    std::string scene;            // --scene NAME: empty starts the default scene
    std::string dataDir;          // --data-dir DIR
    std::optional<uint64_t> seed; // --seed N
    std::string script;           // --script FILE
    std::string dump;             // --dump FILE, written at the end
    std::string screenshot;       // --screenshot FILE, PNG taken at the end
    std::optional<double> seconds;// --seconds S: stop after S seconds of 60 Hz frames
    int windowWidth = 1280;       // --window-size WxH
    int windowHeight = 720;
    bool fullscreen = false;      // --fullscreen
    std::string record;           // --record FILE: the run's inputs, for a replay
    std::string replay;           // --replay FILE: plays a recording back, headless
    std::optional<DateTime> clock;// --clock "MM/dd/yyyy HH:mm": the device clock reads this at start

    // Adds the options to `app`, writing into `options` when parsed.
    static void Register(CLI::App& app, CommandLineOptions& options);
    // Reads "1280x720"; false when it is not two positive sizes.
    static bool ParseWindowSize(const std::string& text, int& width, int& height);
    // A seed: decimal digits only, 0 to 18446744073709551615. The empty
    // text on success, else what is wrong with `text`.
    static std::string ParseSeed(const std::string& text, uint64_t& seed);
    // Seconds of frames: a finite number from 0 to 10,000,000. The empty
    // text on success, else what is wrong with `text`.
    static std::string ParseSeconds(const std::string& text, double& seconds);
    static constexpr double kMaxSeconds = 1e7;
    // A start moment "MM/dd/yyyy HH:mm" (local time). The empty text on
    // success, else what is wrong with `text`.
    static std::string ParseClock(const std::string& text, DateTime& moment);
};

}  // namespace engine
