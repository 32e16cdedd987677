/*
 * Feeds argument lists to the command line parser and checks the options that come out. Parse
 * registers the options on a new CLI11 app and turns a parse error into false plus a message. The
 * tests cover a full command line, an empty one, refused values with their messages, and the
 * accepted limits. Window sizes are also tried directly through their own parsing function.
 */
#include <CLI/CLI.hpp>
#include <gtest/gtest.h>

#include "engine/automation/CommandLineOptions.h"

using engine::CommandLineOptions;

namespace {

// Parses `args` (without the program name) into fresh options.
bool Parse(std::vector<std::string> args, CommandLineOptions& options, std::string* problem = nullptr) {
    // A new app for each call, so nothing from an earlier parse can leak into the next; the list
    // is taken by value because it is reversed below.
    CLI::App app;
    CommandLineOptions::Register(app, options);
    std::reverse(args.begin(), args.end());  // CLI11 takes them last first
    try {
        app.parse(args);
        return true;
    } catch (const CLI::ParseError& e) {
        // The message is handed out only when the caller asked for it.
        if (problem) *problem = e.what();
        return false;
    }
}

}  // namespace

TEST(CommandLineOptionsTest, EveryOptionLandsInItsField) {
    CommandLineOptions o;
    ASSERT_TRUE(Parse({"--headless", "--scene", "BreakFastRes", "--data-dir", "/tmp/so", "--seed", "42", "--dump",
                       "d.json", "--screenshot", "s.png", "--seconds", "2.5", "--window-size", "800x600",
                       "--fullscreen", "--clock", "12/24/2026 17:30"},
                      o));
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.scene, "BreakFastRes");
    EXPECT_EQ(o.dataDir, "/tmp/so");
    // Comparing an optional with a plain value also proves that it is set, since an empty optional
    // equals no value.
    EXPECT_EQ(o.seed, 42u);
    EXPECT_EQ(o.dump, "d.json");
    EXPECT_EQ(o.screenshot, "s.png");
    EXPECT_EQ(o.seconds, 2.5);
    EXPECT_EQ(o.windowWidth, 800);
    EXPECT_EQ(o.windowHeight, 600);
    EXPECT_TRUE(o.fullscreen);
    EXPECT_EQ(o.clock, engine::DateTime(2026, 12, 24, 17, 30));
}

TEST(CommandLineOptionsTest, NothingGivenMeansTheDefaults) {
    CommandLineOptions o;
    ASSERT_TRUE(Parse({}, o));
    EXPECT_FALSE(o.headless);
    EXPECT_TRUE(o.scene.empty());
    // An empty optional tells "not given" apart from a given 0, which is a valid seed and a valid
    // time.
    EXPECT_FALSE(o.seed.has_value());
    EXPECT_FALSE(o.seconds.has_value());
    EXPECT_EQ(o.windowWidth, 1280);
    EXPECT_EQ(o.windowHeight, 720);
}

// The seed rows step just past the 64-bit range: 18446744073709551616 is one more than the largest
// value. The seconds rows do the same with 10000001, one above the accepted maximum.
TEST(CommandLineOptionsTest, BadValuesAreRefused) {
    // Each with a fragment of the message that says what is wrong.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--seed", "minus"}, "written in digits"},
        {{"--seed", "-1"}, "written in digits"},
        {{"--seed", "+1"}, "written in digits"},
        {{"--seed", "1.5"}, "written in digits"},
        {{"--seed", "18446744073709551616"}, "larger than"},
        {{"--seed", "99999999999999999999999"}, "larger than"},
        {{"--seconds", "-1"}, "outside"},
        {{"--seconds", "nan"}, "not NaN"},
        {{"--seconds", "NAN"}, "not NaN"},
        {{"--seconds", "inf"}, "outside"},
        {{"--seconds", "1e400"}, "outside"},
        {{"--seconds", "10000001"}, "outside"},
        {{"--seconds", "soon"}, "not 'soon'"},
        {{"--seconds", "5s"}, "not '5s'"},
        {{"--data-dir", ""}, "empty path"},
        {{"--clock", "2026-12-24 17:30"}, "is not a local date and time"},
        {{"--clock", "12/24/2026"}, "is not a local date and time"},
        {{"--window-size", "800"}, ""},
        {{"--window-size", "0x600"}, ""},
        {{"--window-size", "800x600x2"}, ""},
        {{"--script", "/no/such/file"}, ""},
        {{"--no-such-option"}, ""},
    };
    for (const auto& [args, fragment] : cases) {
        CommandLineOptions o;
        std::string problem;
        // An option given alone has no second argument, so the trace must not reach for one.
        SCOPED_TRACE(args[0] + (args.size() > 1 ? " '" + args[1] + "'" : std::string()));
        EXPECT_FALSE(Parse(args, o, &problem));
        EXPECT_FALSE(problem.empty());
        // An empty fragment is found in any text, so those rows check only that the value is
        // refused with some message.
        EXPECT_NE(problem.find(fragment), std::string::npos) << problem;
        // A refused value must not leave a half-read result in the options.
        EXPECT_FALSE(o.seed.has_value());
        EXPECT_FALSE(o.seconds.has_value());
        EXPECT_FALSE(o.clock.has_value());
    }
}

TEST(CommandLineOptionsTest, TheEdgesOfSeedsAndSecondsAreAccepted) {
    CommandLineOptions o;
    ASSERT_TRUE(Parse({"--seed", "18446744073709551615", "--seconds", "10000000"}, o));
    EXPECT_EQ(o.seed, 18446744073709551615ull);
    EXPECT_EQ(o.seconds, 1e7);
    // Uses its own options, so the zeros can't be confused with what the first parse stored.
    CommandLineOptions zero;
    ASSERT_TRUE(Parse({"--seed", "0", "--seconds", "0"}, zero));
    EXPECT_EQ(zero.seed, 0u);
    EXPECT_EQ(zero.seconds, 0.0);
}

// The separator may be x or X, and the smallest size is 1x1. Missing sides, a minus sign, inner
// spaces and a width of 20000 are refused.
TEST(CommandLineOptionsTest, WindowSizesReadAsWidthByHeight) {
    const struct {
        const char* text;
        bool ok;
        int w, h;
    } cases[] = {{"1280x720", true, 1280, 720}, {"640X480", true, 640, 480}, {"1x1", true, 1, 1},
                 {"x720", false, 0, 0},         {"1280x", false, 0, 0},     {"-5x5", false, 0, 0},
                 {"20000x10", false, 0, 0},     {"12 80x720", false, 0, 0}};
    for (const auto& c : cases) {
        int w = 0, h = 0;
        EXPECT_EQ(CommandLineOptions::ParseWindowSize(c.text, w, h), c.ok) << c.text;
        // Width and height are compared only on success; what they hold after a refusal is left
        // open.
        if (c.ok) {
            EXPECT_EQ(w, c.w);
            EXPECT_EQ(h, c.h);
        }
    }
}
