/*
 * Turns the command line into a filled CommandLineOptions. Register binds each option to a field
 * of one struct, and CLI11 writes the fields while it parses. Options that need more than a plain
 * conversion go through the Parse functions, which run once as a check that can refuse the text
 * and once more to store the value. The window size, seed and seconds parsers write their outputs
 * only after the whole text has passed, so a refused text leaves the caller's values as they were.
 */
#include "engine/automation/CommandLineOptions.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace engine {

bool CommandLineOptions::ParseWindowSize(const std::string& text, int& width, int& height) {
    // Splits at the first x of either case. A second x lands in the height part, so "1x2x3" is
    // refused below.
    const size_t x = text.find_first_of("xX");
    if (x == std::string::npos) return false;
    int w = 0, h = 0;
    const char* begin = text.data();
    auto [endW, ecW] = std::from_chars(begin, begin + x, w);
    auto [endH, ecH] = std::from_chars(begin + x + 1, begin + text.size(), h);
    // from_chars stops without an error at the first character it cannot use, so the end pointers
    // have to be compared as well: "1280 x720" stops at the space. A missing side, as in "x720",
    // is an error of its own.
    if (ecW != std::errc() || endW != begin + x || ecH != std::errc() || endH != begin + text.size()) return false;
    // from_chars accepts a minus sign for an int, so "-5x720" gets this far and is refused here.
    // 16384 itself is allowed.
    if (w < 1 || h < 1 || w > 16384 || h > 16384) return false;
    width = w;
    height = h;
    return true;
}

std::string CommandLineOptions::ParseSeed(const std::string& text, uint64_t& seed) {
    if (text.empty()) return "a seed is a whole number from 0 to 18446744073709551615, not an empty text";
    // With anything but digits refused here, signs and spaces included, the conversion below can
    // mainly fail by overflow, which gets its own message.
    for (char c : text)
        if (c < '0' || c > '9')
            return "a seed is a whole number from 0 to 18446744073709551615 written in digits, not '" + text + "'";
    uint64_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc::result_out_of_range) return "the seed '" + text + "' is larger than 18446744073709551615";
    if (error != std::errc() || end != text.data() + text.size()) return "'" + text + "' is not a seed";
    seed = value;
    return {};
}

std::string CommandLineOptions::ParseSeconds(const std::string& text, double& seconds) {
    const std::string range = "a number of seconds from 0 to 10000000";
    if (text.empty()) return range + " is needed, not an empty text";
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    // strtod stops at the first character it cannot read, so "5s" ends before the s and is
    // refused. Exponents are read: "1e3" is 1000 seconds.
    if (end != text.c_str() + text.size()) return range + " is needed, not '" + text + "'";
    // The finite test below would refuse NaN too, but would call it out of range.
    if (std::isnan(value)) return range + " is needed, not NaN";
    if (!std::isfinite(value) || value < 0.0 || value > kMaxSeconds) return "'" + text + "' is outside " + range;
    seconds = value;
    return {};
}

std::string CommandLineOptions::ParseClock(const std::string& text, DateTime& moment) {
    if (DateTime::TryParseShortForm(text, moment)) return {};
    return "'" + text + "' is not a local date and time \"MM/dd/yyyy HH:mm\"";
}

namespace {

// An option read by `parse` (which gives the empty text on success, else the
// reason), refused with that reason and stored in `field` when good.
template <class T>
void AddParsedOption(CLI::App& app, const std::string& name, const std::string& valueName,
                     const std::string& help, std::string (*parse)(const std::string&, T&),
                     std::optional<T>& field) {
    // `parse` runs twice: CLI11 runs the check first, where a non-empty text refuses the option
    // with that reason, and then this callback, which stores the value. The callback holds a
    // reference to `field`, so the options struct must outlive the parsing.
    app.add_option_function<std::string>(
           name,
           [&field, parse](const std::string& text) {
               T value{};
               // The optional stays empty when the option is not given, which keeps "--seconds 0"
               // apart from no --seconds at all.
               if (parse(text, value).empty()) field = value;
           },
           help)
        ->check(CLI::Validator(
            [parse](std::string& text) {
                T value{};
                return parse(text, value);
            },
            valueName));
}

}  // namespace

// CLI11 keeps references to the fields of `o`, so `o` must stay in place until `app` has parsed.
// Options that are not given leave the defaults of the struct.
void CommandLineOptions::Register(CLI::App& app, CommandLineOptions& o) {
    app.add_flag("--headless", o.headless, "Run without a window, as fast as the CPU allows");
    app.add_option("--scene", o.scene, "Scene to start with");
    app.add_option("--data-dir", o.dataDir, "Folder for the game's own files (saves, preferences)")
        ->check(CLI::Validator(
            [](std::string& text) {
                return text.empty() ? std::string("the data folder cannot be an empty path (leave the option out "
                                                  "to use the player's own folder)")
                                    : std::string();
            },
            "DIR"));
    AddParsedOption<uint64_t>(app, "--seed", "N", "Seed of the random numbers (0 to 18446744073709551615)", ParseSeed,
                              o.seed);
    // A script must exist when the command line is read; the dump and screenshot paths below are
    // outputs and are not checked for existence.
    app.add_option("--script", o.script, "Scenario file to play (see docs/automation.md)")->check(CLI::ExistingFile);
    app.add_option("--dump", o.dump, "Write a JSON dump of the game to FILE at the end");
    app.add_option("--screenshot", o.screenshot, "Write a PNG of the screen to FILE at the end");
    AddParsedOption<double>(app, "--seconds", "S", "Stop after S seconds of frames at 60 Hz (after the script, if any)",
                            ParseSeconds, o.seconds);
    AddParsedOption<DateTime>(app, "--clock", "\"MM/dd/yyyy HH:mm\"",
                              "Set the game's local clock to this moment at start; it runs on from there", ParseClock,
                              o.clock);
    app.add_option_function<std::string>(
           "--window-size",
           [&o](const std::string& text) { ParseWindowSize(text, o.windowWidth, o.windowHeight); },
           "Window size WIDTHxHEIGHT in pixels (default 1280x720)")
        ->check(CLI::Validator(
            [](std::string& text) {
                // Scratch values for the check; the callback above parses again into the real
                // fields, and can ignore the result because a bad text never reaches it.
                int w, h;
                return ParseWindowSize(text, w, h) ? std::string() : "'" + text + "' is not a size like 1280x720";
            },
            "WxH"));
    app.add_flag("--fullscreen", o.fullscreen, "Start in full screen (F11 toggles)");
    // The pointer is kept so that --replay can exclude this option.
    CLI::Option* record =
        app.add_option("--record", o.record, "Record the seed, the start and every input to FILE, for --replay");
    // A replay cannot be combined with a recording or a script. excludes() looks "--script" up by
    // name, so that option must be registered before this line.
    app.add_option("--replay", o.replay, "Play a recording back headless, frame for frame (see docs/automation.md)")
        ->check(CLI::ExistingFile)
        ->excludes(record)
        ->excludes("--script");
}

}  // namespace engine
