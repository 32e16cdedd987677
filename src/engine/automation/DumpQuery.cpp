/*
 * Looks up one value in a dump and compares it with an expected text. Resolve follows a JSON
 * pointer, a dotted path from the top, or a dotted path inside the first object entry with the
 * wanted path. It returns a pointer into the caller's dump, which must stay alive and unchanged
 * while the result is used. Matches works on its own: it compares the expected text as JSON first
 * and then as plain characters.
 */
#include "engine/automation/DumpQuery.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace engine {

namespace {

// Walks "a.b.0.c": object keys, and array indexes where the value is an array.
const nlohmann::json* Dotted(const nlohmann::json& root, const std::string& path, std::string& why) {
    const nlohmann::json* at = &root;
    size_t start = 0;
    // The "<=" lets a trailing dot be seen: for "a." the second round starts at 2, the length,
    // finds an empty part and refuses it. An empty path fails the same way.
    while (start <= path.size()) {
        const size_t dot = path.find('.', start);
        const std::string part = path.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        if (part.empty()) {
            why = "'" + path + "' has an empty part";
            return nullptr;
        }
        // The container decides how a part is read: "0" is a key in an object and an index in an
        // array. A key that itself holds a dot cannot be reached this way, only by JSON pointer.
        if (at->is_object()) {
            auto it = at->find(part);
            if (it == at->end()) {
                why = "there is no field '" + part + "'";
                return nullptr;
            }
            at = &*it;
        } else if (at->is_array()) {
            char* end = nullptr;
            const unsigned long index = std::strtoul(part.c_str(), &end, 10);
            // Refuses text without digits, trailing characters as in "1x", and indexes past the
            // end. "-1" wraps round to a huge number and so fails the size test.
            if (end == part.c_str() || *end != '\0' || index >= at->size()) {
                why = "'" + part + "' is not an index of a list of " + std::to_string(at->size());
                return nullptr;
            }
            at = &(*at)[index];
        } else {
            why = "'" + part + "' is asked of a value that has no fields";
            return nullptr;
        }
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    return at;
}

bool SameJson(const nlohmann::json& expected, const nlohmann::json& actual) {
    if (expected.is_number() && actual.is_number()) {
        const double e = expected.get<double>();
        const double a = actual.get<double>();
        // The tolerance follows the expected value: 0.5 allows 0.001 either way, 2000 allows 2.
        return std::fabs(e - a) <= 1e-3 * std::max(1.0, std::fabs(e));
    }
    if (expected.is_array() && actual.is_array()) {
        if (expected.size() != actual.size()) return false;
        for (size_t i = 0; i < expected.size(); ++i)
            if (!SameJson(expected[i], actual[i])) return false;
        return true;
    }
    if (expected.is_object() && actual.is_object()) {
        // Equal sizes plus every expected key found means no extra fields: an object that lists
        // only some of the actual fields does not match.
        if (expected.size() != actual.size()) return false;
        for (const auto& [key, value] : expected.items()) {
            auto it = actual.find(key);
            if (it == actual.end() || !SameJson(value, *it)) return false;
        }
        return true;
    }
    return expected == actual;
}

}  // namespace

nlohmann::json DumpQuery::ExpectedValue(const std::string& expected) {
    // Parsing without exceptions: 5 becomes a number, while a bare word such as Full is discarded
    // as JSON and kept as a string.
    nlohmann::json value = nlohmann::json::parse(expected, nullptr, false);
    if (value.is_discarded()) return expected;
    return value;
}

bool DumpQuery::Matches(const std::string& expected, const nlohmann::json& actual) {
    if (SameJson(ExpectedValue(expected), actual)) return true;
    // An expected text that opens with a quote gets no second try as plain characters.
    if (!expected.empty() && expected.front() == '"') return false;
    // Unquoted text against a scalar: compare what it prints as ("5" and 5).
    if (actual.is_number() || actual.is_boolean()) return actual.dump() == expected;
    // Lets an unquoted 5, read above as a number, still match the string "5".
    if (actual.is_string()) return actual.get<std::string>() == expected;
    return false;
}

const nlohmann::json* DumpQuery::Resolve(const nlohmann::json& dump, std::string& why) const {
    switch (kind) {
        case Kind::Pointer: {
            nlohmann::json::json_pointer pointer;
            // The constructor throws on malformed text, such as one without a leading slash.
            try {
                pointer = nlohmann::json::json_pointer(target);
            } catch (const std::exception&) {
                why = "'" + target + "' is not a JSON pointer";
                return nullptr;
            }
            // Tested first because at() throws when nothing is there.
            if (!dump.contains(pointer)) {
                why = "there is nothing at " + target;
                return nullptr;
            }
            return &dump.at(pointer);
        }
        case Kind::Key: return Dotted(dump, target, why);
        case Kind::Object: {
            // The first entry with the path decides: if it lacks the field, later entries with the
            // same path are not tried.
            auto objects = dump.find("objects");
            if (objects != dump.end() && objects->is_array())
                for (const auto& entry : *objects)
                    if (entry.value("path", std::string()) == objectPath) return Dotted(entry, target, why);
            why = "there is no object \"" + objectPath + "\"";
            return nullptr;
        }
    }
    why = "unknown target";
    return nullptr;
}

std::string DumpQuery::Describe() const {
    if (kind == Kind::Object) return "object \"" + objectPath + "\" " + target;
    return target;
}

}  // namespace engine
