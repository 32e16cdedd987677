/*
 * Turns a ReplayLog into line-based text and back, and moves that text to and from a file. Write
 * and Parse are two halves of one format: both take the event words from KindWord, and a change to
 * the arguments of a line has to be made in both. Parse checks each line as it goes and fills a
 * local log, which replaces the caller's only after the whole text has passed. Load and Save add
 * the file access and put the path into the error.
 */
#include "engine/automation/ReplayLog.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "engine/core/InputAction.h"
#include "engine/platform/AtomicFile.h"

namespace engine {
namespace {

// Parse compares the whole first line with this, so changing it makes earlier recordings
// unreadable.
constexpr const char* kHeader = "shortorder-replay 1";

// Nine digits may show more than was typed (0.1 comes out as 0.100000001), but give the same float
// when read. The longest result, with sign and exponent, fits well within the buffer.
std::string Number(float value) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.9g", static_cast<double>(value));
    return buf;
}

// The whole word must be digits: "12x", "-1", "+1", an empty word and a number too large for 64
// bits are all refused.
bool ReadUnsigned(const std::string& word, uint64_t& out) {
    if (word.empty()) return false;
    auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), out);
    return error == std::errc() && end == word.data() + word.size();
}

bool ReadFloat(const std::string& word, float& out) {
    if (word.empty()) return false;
    char* end = nullptr;
    const float value = std::strtof(word.c_str(), &end);
    // strtof stops at the first character it cannot use, so the end test refuses "5px". The finite
    // test refuses "nan", "inf" and values that overflow. `out` is written only on success.
    if (end != word.c_str() + word.size() || !std::isfinite(value)) return false;
    out = value;
    return true;
}

// The first word of `line` and the rest after one space.
std::pair<std::string, std::string> Split(const std::string& line) {
    const size_t space = line.find(' ');
    if (space == std::string::npos) return {line, ""};
    return {line.substr(0, space), line.substr(space + 1)};
}

// The one table of event words. A new kind needs a case here, an entry in Parse's list of kinds,
// and a case in the switches of Write and Parse.
const char* KindWord(ReplayEvent::Kind kind) {
    switch (kind) {
        case ReplayEvent::Kind::Down: return "down";
        case ReplayEvent::Kind::Move: return "move";
        case ReplayEvent::Kind::Up: return "up";
        case ReplayEvent::Kind::Leave: return "leave";
        case ReplayEvent::Kind::Wheel: return "wheel";
        case ReplayEvent::Kind::Key: return "key";
        case ReplayEvent::Kind::Focus: return "focus";
        case ReplayEvent::Kind::Quit: return "quit";
        case ReplayEvent::Kind::Clock: return "clock";
        case ReplayEvent::Kind::Level: return "level";
    }
    return "?";
}

}  // namespace

// The header must come first and the end line last, as Parse insists on both. Events go out in
// list order, which must already be by frame.
std::string ReplayLog::Write() const {
    std::string out = std::string(kHeader) + "\n";
    out += "seed " + std::to_string(seed) + "\n";
    out += "scene " + scene + "\n";
    for (const auto& [key, value] : start) out += "start " + key + " " + value + "\n";
    for (const std::string& name : dataFiles) out += "data-file " + name + "\n";
    for (const ReplayEvent& e : events) {
        out += std::string(KindWord(e.kind)) + " " + std::to_string(e.frame);
        switch (e.kind) {
            // These kinds share one shape, the frame followed by the point, as in "down 130 960
            // 540".
            case ReplayEvent::Kind::Down:
            case ReplayEvent::Kind::Move:
            case ReplayEvent::Kind::Up: out += " " + Number(e.point.x) + " " + Number(e.point.y); break;
            case ReplayEvent::Kind::Wheel:
                out += " " + Number(e.point.x) + " " + Number(e.point.y) + " " + Number(e.notches.x) + " " +
                       Number(e.notches.y);
                break;
            case ReplayEvent::Kind::Focus: out += e.focus ? " 1" : " 0"; break;
            case ReplayEvent::Kind::Clock:
            case ReplayEvent::Kind::Level:
            case ReplayEvent::Kind::Key: out += " " + e.text; break;
            case ReplayEvent::Kind::Leave:
            case ReplayEvent::Kind::Quit: break;
        }
        out += "\n";
    }
    // This line doubles as the proof that the text is complete; Parse refuses a recording without
    // it.
    out += "end " + std::to_string(endFrame) + "\n";
    return out;
}

bool ReplayLog::Parse(const std::string& text, ReplayLog& out, std::string& error) {
    ReplayLog log;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    bool ended = false;
    // Reads `number` by reference, so the message names the line being parsed at the moment of the
    // failure.
    auto fail = [&](const std::string& why) {
        error = "line " + std::to_string(number) + ": " + why;
        return false;
    };
    while (std::getline(in, line)) {
        ++number;
        // getline leaves the carriage return of a Windows line ending, which would otherwise spoil
        // the last word.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (number == 1) {
            if (line != kHeader) return fail("not a replay (the first line is not \"" + std::string(kHeader) + "\")");
            continue;
        }
        // Blank lines are skipped but counted, so error messages keep the file's own numbering.
        // They are allowed even after the end line.
        if (line.empty()) continue;
        if (ended) return fail("nothing may follow the end line");
        auto [word, rest] = Split(line);
        if (word == "seed") {
            if (!ReadUnsigned(rest, log.seed)) return fail("the seed is not a whole number: '" + rest + "'");
        } else if (word == "scene") {
            if (rest.empty()) return fail("no scene named");
            log.scene = rest;
        } else if (word == "start") {
            // "level 1-1" gives the key "level" and the value "1-1". The value may be empty or
            // hold spaces, as only the first space splits.
            auto [key, value] = Split(rest);
            if (key.empty()) return fail("a start entry needs a name");
            log.start.emplace_back(key, value);
        } else if (word == "data-file") {
            log.dataFiles.push_back(rest);
        } else if (word == "end") {
            if (!ReadUnsigned(rest, log.endFrame)) return fail("the end frame is not a whole number: '" + rest + "'");
            ended = true;
        } else {
            ReplayEvent e;
            bool known = false;
            // Tries each kind's word in turn, so reading uses the same spelling as writing.
            for (ReplayEvent::Kind kind :
                 {ReplayEvent::Kind::Down, ReplayEvent::Kind::Move, ReplayEvent::Kind::Up, ReplayEvent::Kind::Leave,
                  ReplayEvent::Kind::Wheel, ReplayEvent::Kind::Key, ReplayEvent::Kind::Focus, ReplayEvent::Kind::Quit,
                  ReplayEvent::Kind::Clock, ReplayEvent::Kind::Level})
                if (word == KindWord(kind)) {
                    e.kind = kind;
                    known = true;
                }
            if (!known) return fail("unknown line '" + word + "'");
            auto [frameWord, args] = Split(rest);
            if (!ReadUnsigned(frameWord, e.frame)) return fail("the frame is not a whole number: '" + frameWord + "'");
            // Equal frames are fine, as several inputs can come in one frame. Going backwards is
            // refused because ReplayPlayer walks the list once and stops at the first event that
            // is still ahead.
            if (!log.events.empty() && e.frame < log.events.back().frame)
                return fail("frame " + frameWord + " comes before the line above it");
            switch (e.kind) {
                case ReplayEvent::Kind::Down:
                case ReplayEvent::Kind::Move:
                case ReplayEvent::Kind::Up: {
                    // Split cuts at the first space only, so for "960 540 7" `y` is "540 7", which
                    // ReadFloat refuses. A missing Y leaves an empty word, refused as well.
                    auto [x, y] = Split(args);
                    if (!ReadFloat(x, e.point.x) || !ReadFloat(y, e.point.y))
                        return fail("a point is two numbers: '" + args + "'");
                    break;
                }
                case ReplayEvent::Kind::Wheel: {
                    std::istringstream words(args);
                    std::string x, y, dx, dy, more;
                    // Missing numbers leave empty strings, which ReadFloat refuses; `more` catches
                    // a fifth word.
                    words >> x >> y >> dx >> dy;
                    if (!ReadFloat(x, e.point.x) || !ReadFloat(y, e.point.y) || !ReadFloat(dx, e.notches.x) ||
                        !ReadFloat(dy, e.notches.y) || (words >> more))
                        return fail("a wheel turn is a point and two notch counts: '" + args + "'");
                    break;
                }
                case ReplayEvent::Kind::Key: {
                    // The key is looked up only to check the name. The event keeps the text, and
                    // the player looks it up again.
                    Key key;
                    if (!KeyFromName(args, key)) return fail("unknown key '" + args + "'");
                    e.text = args;
                    break;
                }
                case ReplayEvent::Kind::Focus:
                    if (args != "0" && args != "1") return fail("focus is 0 or 1, not '" + args + "'");
                    e.focus = args == "1";
                    break;
                // A clock text is only checked for being there; ReplayPlayer::InstallClock skips
                // one it cannot read as a date-time.
                case ReplayEvent::Kind::Clock:
                case ReplayEvent::Kind::Level:
                    if (args.empty()) return fail(std::string(KindWord(e.kind)) + " needs a text");
                    e.text = args;
                    break;
                case ReplayEvent::Kind::Leave:
                case ReplayEvent::Kind::Quit:
                    if (!args.empty()) return fail(std::string(KindWord(e.kind)) + " takes nothing after its frame");
                    break;
            }
            log.events.push_back(std::move(e));
        }
    }
    if (number == 0) return fail("the file is empty");
    if (!ended) return fail("the recording has no end line (cut short?)");
    // The frames never go down, so the last event has the highest one and checking it covers them
    // all.
    if (!log.events.empty() && log.events.back().frame > log.endFrame)
        return fail("an input comes after the end frame");
    out = std::move(log);
    return true;
}

bool ReplayLog::Load(const std::string& path, ReplayLog& out, std::string& error) {
    std::string text;
    if (!AtomicFile::ReadWhole(path, text)) {
        error = "cannot read the replay " + path;
        return false;
    }
    if (!Parse(text, out, error)) {
        error = path + ": " + error;
        return false;
    }
    return true;
}

// `error` is written only on failure, so it may still hold an older text after a success.
bool ReplayLog::Save(const std::string& path, std::string& error) const {
    if (AtomicFile::WriteAtomically(path, Write())) return true;
    error = "cannot write the replay " + path;
    return false;
}

}  // namespace engine
