#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// One recorded happening, at the engine's frame count when it came.
struct ReplayEvent {
    enum class Kind {
        Down,   // down FRAME X Y       a press (world coordinates)
        Move,   // move FRAME X Y       a move while pressed
        Up,     // up FRAME X Y         a release
        Leave,  // leave FRAME          the pointer left the window
        Wheel,  // wheel FRAME X Y DX DY  a wheel turn of DX, DY notches at a point
        Key,    // key FRAME NAME       a key press ("Escape", "Return", "Space", "Back")
        Focus,  // focus FRAME 0|1      focus lost or gained
        Quit,   // quit FRAME
        Clock,  // clock FRAME TEXT     the device clock reads TEXT from this frame on
        Level,  // level FRAME NAME     a level started (a marker; nothing is played)
    };
    Kind kind = Kind::Down;
    uint64_t frame = 0;
    Vec2 point;
    Vec2 notches;      // Wheel
    bool focus = true;
    std::string text;  // Clock: round-trip date-time; Level: its name; Key: its name

    bool operator==(const ReplayEvent&) const = default;
};

// A recording of a run for a bug report: what it started from and every
// input with its frame, as a text file of one line each:
//
//   shortorder-replay 1
//   seed 42
//   scene BreakFastRes
//   start level 1-1            (the game's own start entries)
//   data-file playerInt.data   (the names in the data folder at the start)
//   clock 0 2026-12-24T17:00:00.0000000+01:00
//   down 130 960 540
//   up 130 960 540
//   end 2400                   (the frame count at the end)
//
// Points are written with nine significant digits, so they read back to the
// same floats. Names with spaces are fine: a name is the rest of its line.
struct ReplayLog {
    uint64_t seed = 0;
    std::string scene;
    std::vector<std::pair<std::string, std::string>> start;
    std::vector<std::string> dataFiles;
    std::vector<ReplayEvent> events;
    uint64_t endFrame = 0;

    std::string Write() const;
    // False with `error` = "line N: what is wrong"; `out` is then untouched.
    static bool Parse(const std::string& text, ReplayLog& out, std::string& error);
    static bool Load(const std::string& path, ReplayLog& out, std::string& error);
    // Crash-safe; false with `error` set.
    bool Save(const std::string& path, std::string& error) const;

    bool operator==(const ReplayLog&) const = default;
};

}  // namespace engine
