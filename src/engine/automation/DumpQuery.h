#pragma once
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

// Finds one value in a dump and compares it with an expected value, for the
// scenario's `check` command. A target is one of:
//   object PATH FIELD   the first object with that path; FIELD is a key of
//                       its entry, dotted for nested values ("position.x")
//   /json/pointer       any value, by JSON pointer ("/sections/playState/coins")
//   dotted.key          a value from the top ("timeScale", "preferences.int.Music")
// Expected values are JSON when they read as JSON (numbers, true, false,
// null, "quoted text", arrays, objects) and plain text otherwise. Numbers
// match within a thousandth (relative for big ones); plain text also
// matches a number or flag that prints the same.
struct DumpQuery {
    enum class Kind { Key, Pointer, Object };
    Kind kind = Kind::Key;
    std::string target;      // the key, pointer or object FIELD
    std::string objectPath;  // Kind::Object only

    // The value aimed at, or null with `why` set.
    const nlohmann::json* Resolve(const nlohmann::json& dump, std::string& why) const;
    // How the target reads in messages: object "Canvas/Button" text
    std::string Describe() const;

    // True when `actual` matches the expected text.
    static bool Matches(const std::string& expected, const nlohmann::json& actual);
    // The expected text as a JSON value (a string when it is not JSON).
    static nlohmann::json ExpectedValue(const std::string& expected);
};

}  // namespace engine
