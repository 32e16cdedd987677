/*
 * Packs the three progress texts into one JSON object and unpacks them again. Encode stores the
 * texts beside the hash Check makes of them; Decode rebuilds that hash from the texts it read and
 * refuses the file when the two differ. Both sides go through Check, so a change to the hashing
 * makes copies already stored unreadable.
 */
#include "cloud/CloudCopyFile.h"

#include <cstdint>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "persistence/PrefJson.h"

namespace {

// XOR with zero changes nothing, so hashing the closing zero byte comes down to the last multiply.
// With it "ab","c" and "a","bc" give different hashes.
void Mix(std::uint64_t& hash, std::string_view text) {
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    // A zero byte ends each text, so moving text from one to the next changes the check.
    hash *= 1099511628211ull;
}

}  // namespace

std::string CloudCopyFile::Check(std::string_view ints, std::string_view floats, std::string_view strings) {
    std::uint64_t hash = 14695981039346656037ull;
    Mix(hash, ints);
    Mix(hash, floats);
    Mix(hash, strings);
    // Sixteen hex digits and the terminating null; %016llx pads small hashes with zeros, so the
    // length is fixed.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

std::string CloudCopyFile::Encode(std::string_view ints, std::string_view floats, std::string_view strings) {
    std::string out = "{\"format\":" + std::to_string(kFormat) + ",\"check\":\"" + Check(ints, floats, strings) +
                      "\",\"int\":";
    out.reserve(out.size() + ints.size() + floats.size() + strings.size() + 64);
    PrefJson::AppendString(out, ints);
    out += ",\"float\":";
    PrefJson::AppendString(out, floats);
    out += ",\"string\":";
    PrefJson::AppendString(out, strings);
    out += '}';
    return out;
}

bool CloudCopyFile::Decode(std::string_view text, CloudCopy& copy, std::string& problem) {
    // With exceptions switched off, bad JSON comes back as a discarded value instead of a throw.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        problem = "is not a whole cloud copy (cut short or not JSON)";
        return false;
    }
    const auto format = json.find("format");
    if (format == json.end() || !format->is_number_integer() || format->get<int>() != kFormat) {
        problem = "has an unknown format";
        return false;
    }
    // Must run before the reads below: operator[] on a const object needs the key to exist, and
    // get<std::string> throws on another type.
    for (const char* member : {"check", "int", "float", "string"}) {
        const auto found = json.find(member);
        if (found == json.end() || !found->is_string()) {
            problem = std::string("has no \"") + member + "\" text";
            return false;
        }
    }
    CloudCopy read{json["int"].get<std::string>(), json["float"].get<std::string>(),
                   json["string"].get<std::string>(), json["check"].get<std::string>()};
    if (Check(read.ints, read.floats, read.strings) != read.check) {
        problem = "does not match its check (changed or mixed from two writes)";
        return false;
    }
    // Assigned only after every test has passed, so a refused text leaves the caller's copy as it
    // was.
    copy = std::move(read);
    return true;
}
