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
    size_t offset = 0;  // where it starts in the line
    bool quoted = false;
};

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

bool SplitWords(const std::string& line, std::vector<Word>& words, std::string& error) {
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && IsSpace(line[i])) ++i;
        if (i >= line.size()) break;
        Word word;
        word.offset = i;
        if (line[i] == '"') {
            word.quoted = true;
            ++i;
            bool closed = false;
            while (i < line.size()) {
                const char c = line[i++];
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

bool ParseFloat(const std::string& text, double& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    return end && *end == '\0' && std::isfinite(out);
}

bool ParseInt(const std::string& text, int& out) {
    const char* first = text.data();
    const char* last = first + text.size();
    if (first != last && *first == '+') ++first;
    auto [ptr, ec] = std::from_chars(first, last, out);
    return ec == std::errc() && ptr == last && first != last;
}

// Parses one non-empty line; false with `error` (without the line number).
bool ParseLine(const std::string& line, ScenarioCommand& cmd, std::string& error) {
    std::vector<Word> words;
    if (!SplitWords(line, words, error)) return false;
    const std::string verb = words[0].text;
    const size_t args = words.size() - 1;
    auto arity = [&](size_t n, const char* usage) {
        if (args == n) return true;
        error = std::string("'") + verb + "' " + (args < n ? "needs" : "takes only") + " " + usage;
        return false;
    };
    auto point = [&](size_t first) {
        double x = 0, y = 0;
        if (!ParseFloat(words[first].text, x) || !ParseFloat(words[first + 1].text, y)) {
            error = "'" + words[first].text + " " + words[first + 1].text + "' is not a canvas point (X Y in pixels)";
            return false;
        }
        cmd.point = {static_cast<float>(x), static_cast<float>(y)};
        return true;
    };
    auto rest = [&](size_t index) { return Trim(line.substr(words[index].offset)); };

    if (verb == "load") {
        if (!arity(1, "a scene name")) return false;
        cmd.kind = ScenarioCommand::Kind::Load;
        cmd.name = words[1].text;
        return true;
    }
    if (verb == "wait") {
        if (!arity(1, "a number of seconds")) return false;
        double seconds = 0;
        if (!ParseFloat(words[1].text, seconds) || seconds < 0 || seconds > 1e6) {
            error = "'" + words[1].text + "' is not a number of seconds (0 or more)";
            return false;
        }
        cmd.kind = ScenarioCommand::Kind::Wait;
        cmd.frames = static_cast<int>(std::llround(seconds * 60.0));
        return true;
    }
    if (verb == "tap") {
        if (args == 1) {
            cmd.kind = ScenarioCommand::Kind::TapObject;
            cmd.name = words[1].text;
            return true;
        }
        if (args == 2) {
            cmd.kind = ScenarioCommand::Kind::TapPoint;
            return point(1);
        }
        error = "'tap' needs an object path or a canvas point X Y";
        return false;
    }
    if (verb == "press" || verb == "move" || verb == "release") {
        if (!arity(2, "a canvas point X Y")) return false;
        cmd.kind = verb == "press"  ? ScenarioCommand::Kind::Press
                   : verb == "move" ? ScenarioCommand::Kind::Move
                                    : ScenarioCommand::Kind::Release;
        return point(1);
    }
    if (verb == "pref" || verb == "progress") {
        if (args < 3) {
            error = "'" + verb + "' needs a type (int, float or string), a key and a value";
            return false;
        }
        cmd.kind = verb == "pref" ? ScenarioCommand::Kind::Pref : ScenarioCommand::Kind::Progress;
        cmd.name = words[2].text;
        const std::string& type = words[1].text;
        const std::string value = rest(3);
        if (type == "int") {
            if (args != 3 || !ParseInt(words[3].text, cmd.intValue)) {
                error = "'" + value + "' is not a whole number";
                return false;
            }
            cmd.valueType = ScenarioCommand::ValueType::Int;
        } else if (type == "float") {
            double v = 0;
            if (args != 3 || !ParseFloat(words[3].text, v)) {
                error = "'" + value + "' is not a number";
                return false;
            }
            cmd.valueType = ScenarioCommand::ValueType::Float;
            cmd.floatValue = static_cast<float>(v);
        } else if (type == "string") {
            cmd.valueType = ScenarioCommand::ValueType::String;
            if (value.front() == '"') {
                nlohmann::json parsed = nlohmann::json::parse(value, nullptr, false);
                if (!parsed.is_string()) {
                    error = "the quoted text " + value + " is not closed properly";
                    return false;
                }
                cmd.value = parsed.get<std::string>();
            } else {
                cmd.value = value;
            }
        } else {
            error = "'" + type + "' is not a value type (int, float or string)";
            return false;
        }
        return true;
    }
    if (verb == "check") {
        cmd.kind = ScenarioCommand::Kind::Check;
        size_t valueWord = 2;
        if (args >= 1 && words[1].text == "object" && !words[1].quoted) {
            if (args < 4) {
                error = "'check object' needs an object path, a field and a value";
                return false;
            }
            cmd.query.kind = DumpQuery::Kind::Object;
            cmd.query.objectPath = words[2].text;
            cmd.query.target = words[3].text;
            valueWord = 4;
        } else {
            if (args < 2) {
                error = "'check' needs a target (a key, a /json/pointer or object PATH FIELD) and a value";
                return false;
            }
            cmd.query.target = words[1].text;
            cmd.query.kind = cmd.query.target.front() == '/' ? DumpQuery::Kind::Pointer : DumpQuery::Kind::Key;
        }
        cmd.value = rest(valueWord);
        return true;
    }
    if (verb == "dump" || verb == "screenshot") {
        if (!arity(1, "a file name")) return false;
        cmd.kind = verb == "dump" ? ScenarioCommand::Kind::Dump : ScenarioCommand::Kind::Screenshot;
        cmd.name = words[1].text;
        return true;
    }
    if (verb == "focus") {
        if (!arity(1, "'lost' or 'gained'")) return false;
        if (words[1].text != "lost" && words[1].text != "gained") {
            error = "'" + words[1].text + "' is neither 'lost' nor 'gained'";
            return false;
        }
        cmd.kind = ScenarioCommand::Kind::Focus;
        cmd.focus = words[1].text == "gained";
        return true;
    }
    if (verb == "quit") {
        if (!arity(0, "nothing")) return false;
        cmd.kind = ScenarioCommand::Kind::Quit;
        return true;
    }
    error = "'" + verb +
            "' is not a command (load, wait, tap, press, move, release, pref, progress, check, dump, screenshot, "
            "focus, quit)";
    return false;
}

}  // namespace

bool Scenario::Parse(const std::string& text, Scenario& out, std::string& error) {
    std::vector<ScenarioCommand> commands;
    std::istringstream in(text);
    std::string raw;
    int lineNumber = 0;
    while (std::getline(in, raw)) {
        ++lineNumber;
        const std::string line = Trim(raw);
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
