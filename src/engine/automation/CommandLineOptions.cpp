#include "engine/automation/CommandLineOptions.h"

#include <CLI/CLI.hpp>

#include <charconv>

namespace engine {

bool CommandLineOptions::ParseWindowSize(const std::string& text, int& width, int& height) {
    const size_t x = text.find_first_of("xX");
    if (x == std::string::npos) return false;
    int w = 0, h = 0;
    const char* begin = text.data();
    auto [endW, ecW] = std::from_chars(begin, begin + x, w);
    auto [endH, ecH] = std::from_chars(begin + x + 1, begin + text.size(), h);
    if (ecW != std::errc() || endW != begin + x || ecH != std::errc() || endH != begin + text.size()) return false;
    if (w < 1 || h < 1 || w > 16384 || h > 16384) return false;
    width = w;
    height = h;
    return true;
}

void CommandLineOptions::Register(CLI::App& app, CommandLineOptions& o) {
    app.add_flag("--headless", o.headless, "Run without a window, as fast as the CPU allows");
    app.add_option("--scene", o.scene, "Scene to start with");
    app.add_option("--data-dir", o.dataDir, "Folder for the game's own files (saves, preferences)");
    app.add_option_function<uint64_t>(
        "--seed", [&o](const uint64_t& seed) { o.seed = seed; }, "Seed of the random numbers");
    app.add_option("--script", o.script, "Scenario file to play (see docs/automation.md)")->check(CLI::ExistingFile);
    app.add_option("--dump", o.dump, "Write a JSON dump of the game to FILE at the end");
    app.add_option("--screenshot", o.screenshot, "Write a PNG of the screen to FILE at the end");
    app.add_option_function<double>(
           "--seconds", [&o](const double& s) { o.seconds = s; },
           "Stop after S seconds of frames at 60 Hz (after the script, if any)")
        ->check(CLI::Range(0.0, 1e7));
    app.add_option_function<std::string>(
           "--window-size",
           [&o](const std::string& text) { ParseWindowSize(text, o.windowWidth, o.windowHeight); },
           "Window size WIDTHxHEIGHT in pixels (default 1280x720)")
        ->check(CLI::Validator(
            [](std::string& text) {
                int w, h;
                return ParseWindowSize(text, w, h) ? std::string() : "'" + text + "' is not a size like 1280x720";
            },
            "WxH"));
    app.add_flag("--fullscreen", o.fullscreen, "Start in full screen (F11 toggles)");
}

}  // namespace engine
