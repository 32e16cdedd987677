/*
 * Turns scenario text into a list of ScenarioCommand values, one for each line that is neither
 * blank nor a '#' line. Text goes from Parse, which trims and numbers the lines, to ParseLine,
 * which splits a line into words and picks the verb's parser from kVerbs. The parsers share a
 * Line, whose references let them fill in the command and the error text directly. Parsing stops
 * at the first bad line, and each layer adds to the message: the parser says what is wrong, Parse
 * adds the line number, Load adds the path.
 */
#include "engine/automation/Scenario.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/platform/AtomicFile.h"

namespace engine {

namespace {

struct Word {
    std::string text;
    // For a quoted word this is the opening quote, not the first character of `text`, so
    // Line::Rest gives a value back with its quotes.
    size_t offset = 0;  // where it starts in the line
    bool quoted = false;
};

// The '\r' matters for files with CRLF line ends where std::getline leaves it on the line; Trim
// and SplitWords both drop it through this test.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

// A quote is special just at the start of a word: "Canvas/Big Button" is one word, while ab"c d is
// the two words ab"c and d. On false, `words` may already hold the words before the bad one.
bool SplitWords(const std::string& line, std::vector<Word>& words, std::string& error) {
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && IsSpace(line[i])) ++i;
        // Reached when spaces follow the last word; without the break an empty word would be
        // added.
        if (i >= line.size()) break;
        Word word;
        word.offset = i;
        if (line[i] == '"') {
            word.quoted = true;
            ++i;
            bool closed = false;
            while (i < line.size()) {
                const char c = line[i++];
                // The next character is taken as it is, whatever it is, so \" does not close the
                // word and \n gives a plain n. A backslash that ends the line has nothing to
                // escape; it is kept, and the quote is then reported as not closed.
                if (c == '\\' && i < line.size()) {
                    word.text += line[i++];
                } else if (c == '"') {
                    closed = true;
                    break;
                } else {
                    word.text += c;
                }
            }
            if (!closed) {
                error = "a quote is not closed";
                return false;
            }
            // Refuses "a"b, which would otherwise be read as two words with no space between them.
            if (i < line.size() && !IsSpace(line[i])) {
                error = "a closing quote must be followed by a space";
                return false;
            }
        } else {
            while (i < line.size() && !IsSpace(line[i])) word.text += line[i++];
        }
        words.push_back(std::move(word));
    }
    return true;
}

std::string Trim(const std::string& s) {
    size_t a = 0, b = s.size();
    while (a < b && IsSpace(s[a])) ++a;
    while (b > a && IsSpace(s[b - 1])) --b;
    return s.substr(a, b - a);
}

// The whole text must be used up: 1.5x stops at the x and fails. Empty text is refused first,
// because strtod would stop at the terminator and look successful. Infinity, NaN and overflowing
// input such as 1e999 fail the isfinite test. `out` may be overwritten even on false.
bool ParseFloat(const std::string& text, double& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    return end && *end == '\0' && std::isfinite(out);
}

// std::from_chars takes no leading '+', so one is skipped by hand. Text left over, as in 12.5, and
// values that do not fit an int both give false.
bool ParseInt(const std::string& text, int& out) {
    const char* first = text.data();
    const char* last = first + text.size();
    if (first != last && *first == '+') ++first;
    auto [ptr, ec] = std::from_chars(first, last, out);
    return ec == std::errc() && ptr == last && first != last;
}

// One line being read: its words and what the verb parsers share.
struct Line {
    // The references point at the caller's objects, so a Line must not outlive the ParseLine call
    // that makes it.
    const std::string& text;
    std::vector<Word> words;
    ScenarioCommand& cmd;
    std::string& error;

    // Needs at least one word, which holds because Parse skips blank lines. With the verb as word
    // 0, Arg(1) is the first argument.
    const std::string& Verb() const { return words[0].text; }
    size_t Args() const { return words.size() - 1; }
    const std::string& Arg(size_t index) const { return words[index].text; }
    // Exactly `n` arguments, or the error "'verb' needs|takes only USAGE".
    bool Arity(size_t n, const char* usage) const {
        if (Args() == n) return true;
        // A bare `wait` gives "'wait' needs a number of seconds", and `wait 1 2` gives "'wait'
        // takes only a number of seconds".
        error = std::string("'") + Verb() + "' " + (Args() < n ? "needs" : "takes only") + " " + usage;
        return false;
    }
    // Words `first` and `first + 1` as a canvas point.
    bool Point(size_t first) const {
        double x = 0, y = 0;
        if (!ParseFloat(Arg(first), x) || !ParseFloat(Arg(first + 1), y)) {
            error = "'" + Arg(first) + " " + Arg(first + 1) + "' is not a canvas point (X Y in pixels)";
            return false;
        }
        cmd.point = {static_cast<float>(x), static_cast<float>(y)};
        return true;
    }
    // The line from word `index` to its end, as written.
    std::string Rest(size_t index) const { return Trim(text.substr(words[index].offset)); }
};

using Kind = ScenarioCommand::Kind;

bool ParseLoad(const Line& l) {
    if (!l.Arity(1, "a scene name")) return false;
    l.cmd.kind = Kind::Load;
    l.cmd.name = l.Arg(1);
    return true;
}

bool ParseWait(const Line& l) {
    if (!l.Arity(1, "a number of seconds")) return false;
    double seconds = 0;
    if (!ParseFloat(l.Arg(1), seconds) || seconds < 0 || seconds > 1e6) {
        l.error = "'" + l.Arg(1) + "' is not a number of seconds (0 or more)";
        return false;
    }
    l.cmd.kind = Kind::Wait;
    // 0.5 gives 30 frames. Fractions are rounded, so 0.01 (0.6 of a frame) gives 1 and 0.001 gives
    // 0. The 1e6 limit above keeps the product at 60,000,000 or less, which fits an int.
    l.cmd.frames = static_cast<int>(std::llround(seconds * 60.0));
    return true;
}

// The number of words alone tells an object from a point, so a path with a space must be quoted:
// tap Big Button is read as two coordinates and refused.
bool ParseTap(const Line& l) {
    if (l.Args() == 1) {
        l.cmd.kind = Kind::TapObject;
        l.cmd.name = l.Arg(1);
        return true;
    }
    if (l.Args() == 2) {
        l.cmd.kind = Kind::TapPoint;
        return l.Point(1);
    }
    l.error = "'tap' needs an object path or a canvas point X Y";
    return false;
}

// The kind is a template argument, so each instance is a plain function that fits Verb::parse.
template <Kind kind>
bool ParsePointer(const Line& l) {
    if (!l.Arity(2, "a canvas point X Y")) return false;
    l.cmd.kind = kind;
    return l.Point(1);
}

template <Kind kind>
bool ParseValue(const Line& l) {
    if (l.Args() < 3) {
        l.error = "'" + l.Verb() + "' needs a type (int, float or string), a key and a value";
        return false;
    }
    ScenarioCommand& cmd = l.cmd;
    cmd.kind = kind;
    cmd.name = l.Arg(2);
    const std::string& type = l.Arg(1);
    // Everything from the third argument on, so an unquoted string keeps its inner spacing. The
    // count test above guarantees at least one character, which value.front() below relies on.
    const std::string value = l.Rest(3);
    if (type == "int") {
        // A number is a single word, so `pref int KEY 5 6` is refused, and the message shows all
        // of "5 6".
        if (l.Args() != 3 || !ParseInt(l.Arg(3), cmd.intValue)) {
            l.error = "'" + value + "' is not a whole number";
            return false;
        }
        cmd.valueType = ScenarioCommand::ValueType::Int;
    } else if (type == "float") {
        double v = 0;
        if (l.Args() != 3 || !ParseFloat(l.Arg(3), v)) {
            l.error = "'" + value + "' is not a number";
            return false;
        }
        cmd.valueType = ScenarioCommand::ValueType::Float;
        cmd.floatValue = static_cast<float>(v);
    } else if (type == "string") {
        cmd.valueType = ScenarioCommand::ValueType::String;
        if (value.front() == '"') {
            // Here the escapes are those of JSON, so \n is a line break, unlike in SplitWords.
            // With exceptions off, bad text gives a discarded value, which is not a string; "a" b
            // fails the same way because something follows the string.
            nlohmann::json parsed = nlohmann::json::parse(value, nullptr, false);
            if (!parsed.is_string()) {
                l.error = "the quoted text " + value + " is not closed properly";
                return false;
            }
            cmd.value = parsed.get<std::string>();
        } else {
            cmd.value = value;
        }
    } else {
        l.error = "'" + type + "' is not a value type (int, float or string)";
        return false;
    }
    return true;
}

bool ParseCheck(const Line& l) {
    ScenarioCommand& cmd = l.cmd;
    cmd.kind = Kind::Check;
    size_t valueWord = 2;
    // Just the bare word selects the object form; "object" in quotes is an ordinary key. In `check
    // object Canvas/Play active true` the path is word 2, the field word 3, and the value starts
    // at word 4.
    if (l.Args() >= 1 && l.Arg(1) == "object" && !l.words[1].quoted) {
        if (l.Args() < 4) {
            l.error = "'check object' needs an object path, a field and a value";
            return false;
        }
        cmd.query.kind = DumpQuery::Kind::Object;
        cmd.query.objectPath = l.Arg(2);
        cmd.query.target = l.Arg(3);
        valueWord = 4;
    } else {
        if (l.Args() < 2) {
            l.error = "'check' needs a target (a key, a /json/pointer or object PATH FIELD) and a value";
            return false;
        }
        cmd.query.target = l.Arg(1);
        cmd.query.kind = cmd.query.target.front() == '/' ? DumpQuery::Kind::Pointer : DumpQuery::Kind::Key;
    }
    // Unlike in ParseValue, quotes are neither removed nor decoded here; the text goes on as
    // written for DumpQuery::Matches to compare.
    cmd.value = l.Rest(valueWord);
    return true;
}

template <Kind kind>
bool ParseFile(const Line& l) {
    if (!l.Arity(1, "a file name")) return false;
    l.cmd.kind = kind;
    l.cmd.name = l.Arg(1);
    return true;
}

bool ParseFocus(const Line& l) {
    if (!l.Arity(1, "'lost' or 'gained'")) return false;
    if (l.Arg(1) != "lost" && l.Arg(1) != "gained") {
        l.error = "'" + l.Arg(1) + "' is neither 'lost' nor 'gained'";
        return false;
    }
    l.cmd.kind = Kind::Focus;
    l.cmd.focus = l.Arg(1) == "gained";
    return true;
}

bool ParseQuit(const Line& l) {
    if (!l.Arity(0, "nothing")) return false;
    l.cmd.kind = Kind::Quit;
    return true;
}

bool ParseKey(const Line& l) {
    if (!l.Arity(1, "a key (Escape, Return, Enter, Space or Back)")) return false;
    if (!KeyFromName(l.Arg(1), l.cmd.key)) {
        l.error = "'" + l.Arg(1) + "' is not a key (Escape, Return, Enter, Space or Back)";
        return false;
    }
    l.cmd.kind = Kind::KeyPress;
    l.cmd.name = l.Arg(1);
    return true;
}

bool ParseWheel(const Line& l) {
    if (l.Args() != 2 && l.Args() != 3) {
        l.error = "'wheel' needs an object path or a canvas point X Y, then notches (1 scrolls up, -1 down)";
        return false;
    }
    double notches = 0;
    // The count is the last word in both forms, so it is checked before the form is chosen: `wheel
    // List -3` has two arguments, `wheel 100 200 -3` has three.
    if (!ParseFloat(l.words.back().text, notches) || std::fabs(notches) > 1e4) {
        l.error = "'" + l.words.back().text + "' is not a number of notches";
        return false;
    }
    l.cmd.notches = static_cast<float>(notches);
    if (l.Args() == 2) {
        l.cmd.kind = Kind::WheelObject;
        l.cmd.name = l.Arg(1);
        return true;
    }
    l.cmd.kind = Kind::WheelPoint;
    return l.Point(1);
}

// clock advance SECONDS | clock set "MM/dd/yyyy HH:mm"
bool ParseClock(const Line& l) {
    const char* usage = "'clock' needs 'advance SECONDS' or 'set \"MM/dd/yyyy HH:mm\"'";
    // The date and time must be quoted to count as one argument; `clock set 12/24/2026 17:00` has
    // three and gets the usage text.
    if (l.Args() != 2) {
        l.error = usage;
        return false;
    }
    if (l.Arg(1) == "advance") {
        double seconds = 0;
        // Up to a thousand years either way.
        if (!ParseFloat(l.Arg(2), seconds) || std::fabs(seconds) > 3.2e10) {
            l.error = "'" + l.Arg(2) + "' is not a number of seconds to move the clock by";
            return false;
        }
        l.cmd.kind = Kind::ClockAdvance;
        l.cmd.seconds = seconds;
        return true;
    }
    if (l.Arg(1) == "set") {
        if (!DateTime::TryParseShortForm(l.Arg(2), l.cmd.moment)) {
            l.error = "'" + l.Arg(2) + "' is not a local date and time \"MM/dd/yyyy HH:mm\"";
            return false;
        }
        l.cmd.kind = Kind::ClockSet;
        return true;
    }
    l.error = usage;
    return false;
}

struct Verb {
    const char* name;
    bool (*parse)(const Line&);
};

// Every command, in the order the error for an unknown one lists them.
constexpr Verb kVerbs[] = {
    {"load", ParseLoad},
    {"wait", ParseWait},
    {"tap", ParseTap},
    {"press", ParsePointer<Kind::Press>},
    {"move", ParsePointer<Kind::Move>},
    {"release", ParsePointer<Kind::Release>},
    {"pref", ParseValue<Kind::Pref>},
    {"progress", ParseValue<Kind::Progress>},
    {"check", ParseCheck},
    {"dump", ParseFile<Kind::Dump>},
    {"screenshot", ParseFile<Kind::Screenshot>},
    {"focus", ParseFocus},
    {"key", ParseKey},
    {"wheel", ParseWheel},
    {"clock", ParseClock},
    {"quit", ParseQuit},
};

// Parses one non-empty line; false with `error` (without the line number).
bool ParseLine(const std::string& text, ScenarioCommand& cmd, std::string& error) {
    Line line{text, {}, cmd, error};
    if (!SplitWords(text, line.words, error)) return false;
    // Names must match exactly, case included.
    for (const Verb& verb : kVerbs)
        if (line.Verb() == verb.name) return verb.parse(line);
    std::string names;
    for (const Verb& verb : kVerbs) names += (names.empty() ? "" : ", ") + std::string(verb.name);
    error = "'" + line.Verb() + "' is not a command (" + names + ")";
    return false;
}

}  // namespace

bool Scenario::Parse(const std::string& text, Scenario& out, std::string& error) {
    std::vector<ScenarioCommand> commands;
    std::istringstream in(text);
    std::string raw;
    int lineNumber = 0;
    while (std::getline(in, raw)) {
        // Skipped lines are counted too, so the number is the line's place in the file.
        ++lineNumber;
        const std::string line = Trim(raw);
        // A '#' further along is ordinary text: `wait 1 # pause` has too many arguments, and in
        // `pref string KEY text # note` the note becomes part of the value.
        if (line.empty() || line.front() == '#') continue;
        ScenarioCommand cmd;
        cmd.line = lineNumber;
        cmd.source = line;
        std::string why;
        if (!ParseLine(line, cmd, why)) {
            error = "line " + std::to_string(lineNumber) + ": " + why + " (in: " + line + ")";
            return false;
        }
        commands.push_back(std::move(cmd));
    }
    // Assigned only once every line has parsed, which keeps `out` unchanged on an error.
    out.commands_ = std::move(commands);
    return true;
}

bool Scenario::Load(const std::string& path, Scenario& out, std::string& error) {
    std::string text;
    if (!AtomicFile::ReadWhole(path, text)) {
        error = "the scenario file '" + path + "' cannot be read";
        return false;
    }
    if (!Parse(text, out, error)) {
        error = path + ": " + error;
        return false;
    }
    return true;
}

}  // namespace engine
