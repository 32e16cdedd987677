/*
 * Turns record lists into compact JSON and back, with one shared path in each direction for the
 * three record types. Writing goes through templates that take a small function for the value, so
 * just the number or string formatting differs. Reading feeds parser events to a handler that
 * tracks nesting depth and the current member, and converts each value with the reader for its
 * type. Parsed records collect in a separate vector and reach the caller's list only once the
 * whole text has been accepted.
 */
#include "persistence/PrefJson.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <vector>

namespace {

// ---- writing ---------------------------------------------------------------

void AppendHex4(std::string& out, unsigned code) {
    static const char* hex = "0123456789abcdef";
    out += "\\u";
    for (int shift = 12; shift >= 0; shift -= 4) out.push_back(hex[(code >> shift) & 0xF]);
}

// Length of the valid UTF-8 sequence starting at text[i] and its code point,
// or 0 when the bytes there are not valid UTF-8.
size_t Utf8Sequence(std::string_view text, size_t i, unsigned& code) {
    auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    unsigned char lead = byte(i);
    size_t length;
    unsigned minimum;
    if (lead < 0x80) { code = lead; return 1; }
    // C0 and C1 could only start overlong forms and leads above F4 would pass U+10FFFF, so neither
    // is accepted. A stray continuation byte falls through to 0 as well.
    if (lead >= 0xC2 && lead <= 0xDF) { length = 2; code = lead & 0x1F; minimum = 0x80; }
    else if (lead >= 0xE0 && lead <= 0xEF) { length = 3; code = lead & 0x0F; minimum = 0x800; }
    else if (lead >= 0xF0 && lead <= 0xF4) { length = 4; code = lead & 0x07; minimum = 0x10000; }
    else return 0;
    if (text.size() - i < length) return 0;
    for (size_t k = 1; k < length; ++k) {
        unsigned char next = byte(i + k);
        if ((next & 0xC0) != 0x80) return 0;
        // Each continuation byte adds six bits: E2 80 A8 goes 0x2, 0x80, 0x2028.
        code = (code << 6) | (next & 0x3F);
    }
    // The minimum catches overlong forms that the lead byte alone does not show, such as E0 80 80,
    // which decodes to 0. Surrogate halves are not valid in UTF-8 either.
    if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
    return length;
}

void AppendInt(std::string& out, int32_t value) {
    // The longest value, -2147483648, takes 11 characters, so the conversion always fits. No
    // terminating zero is written, hence the end pointer below.
    char buffer[16];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

void AppendFloat(std::string& out, float value) {
    // NaN and the infinities go out in quotes, because a bare word there would make the whole text
    // invalid JSON.
    if (!std::isfinite(value)) {
        PrefJson::AppendString(out, PrefJson::FloatText(value));
        return;
    }
    out += PrefJson::FloatText(value);
}

template <class Record, class AppendValue>
void AppendRecord(std::string& out, const Record& record, AppendValue appendValue) {
    out += "{\"prefKey\":";
    PrefJson::AppendString(out, record.prefKey);
    out += ",\"prefValue\":";
    appendValue(out, record.prefValue);
    out.push_back('}');
}

template <class Record, class AppendValue>
void AppendList(std::string& out, const PrefList<Record>& list, const Record* extra, AppendValue appendValue) {
    out.push_back('[');
    // Tracks whether a comma is due. It is still true after an empty list, so an extra record then
    // stands alone without a leading comma.
    bool first = true;
    for (const Record& record : list) {
        if (!first) out.push_back(',');
        first = false;
        AppendRecord(out, record, appendValue);
    }
    if (extra) {
        if (!first) out.push_back(',');
        AppendRecord(out, *extra, appendValue);
    }
    out.push_back(']');
}

template <class Record, class AppendValue>
std::string WriteList(const PrefList<Record>& list, AppendValue appendValue) {
    std::string out;
    // 48 bytes per record is only an estimate to save reallocations; longer records make the
    // string grow as usual.
    out.reserve(list.Count() * 48 + 2);
    AppendList(out, list, static_cast<const Record*>(nullptr), appendValue);
    return out;
}

void AppendIntValue(std::string& out, int32_t value) { AppendInt(out, value); }
void AppendFloatValue(std::string& out, float value) { AppendFloat(out, value); }
void AppendStringValue(std::string& out, const std::optional<std::string>& value) {
    // An absent string and an empty one stay distinct: the first is written as null, the second as
    // "".
    if (value) PrefJson::AppendString(out, *value);
    else out += "null";
}

// ---- reading ---------------------------------------------------------------

// A scalar JSON value as the SAX parser reports it.
struct Scalar {
    // The kind tells which of the fields below holds the value. A float fills both the double and
    // its raw text.
    enum Kind { Null, Boolean, Integer, Unsigned, Float, String } kind = Null;
    int64_t integer = 0;
    uint64_t unsignedInteger = 0;
    double floating = 0.0;
    // Points at the parser's own string, so it is good only during the callback and has to be
    // copied to be kept.
    const std::string* text = nullptr;  // the string, or the raw number text of a float
};

bool IntValue(const Scalar& value, int32_t& out) {
    constexpr int64_t lo = std::numeric_limits<int32_t>::min(), hi = std::numeric_limits<int32_t>::max();
    switch (value.kind) {
        case Scalar::Null: out = 0; return true;
        // The parser reports negative whole numbers as Integer and the others as Unsigned, so both
        // kinds need a range check before narrowing.
        case Scalar::Integer:
            if (value.integer < lo || value.integer > hi) return false;
            out = static_cast<int32_t>(value.integer);
            return true;
        case Scalar::Unsigned:
            if (value.unsignedInteger > static_cast<uint64_t>(hi)) return false;
            out = static_cast<int32_t>(value.unsignedInteger);
            return true;
        case Scalar::Float:  // "250.0" is still a whole number
            // A double holds both 32-bit limits exactly, so the comparison is precise and the cast
            // below stays in range. 250.5 fails because its floor is 250.
            if (value.floating != std::floor(value.floating) || value.floating < lo || value.floating > hi)
                return false;
            out = static_cast<int32_t>(value.floating);
            return true;
        default: return false;
    }
}

bool FloatValue(const Scalar& value, float& out) {
    switch (value.kind) {
        case Scalar::Null: out = 0.0f; return true;
        case Scalar::Integer: out = static_cast<float>(value.integer); return true;
        case Scalar::Unsigned: out = static_cast<float>(value.unsignedInteger); return true;
        case Scalar::Float: {
            // Straight from the text to float: going through double could
            // round twice and land on the neighbouring float.
            const std::string& raw = *value.text;
            auto result = std::from_chars(raw.data(), raw.data() + raw.size(), out);
            // from_chars leaves the output unset here and does not tell too large from too small,
            // so the parsed double decides: 1e40 becomes infinity, while 1e-50 is below 1 and
            // becomes zero.
            if (result.ec == std::errc::result_out_of_range) {
                out = value.floating > 0 ? std::numeric_limits<float>::infinity()
                                         : -std::numeric_limits<float>::infinity();
                if (std::fabs(value.floating) < 1.0) out = value.floating < 0 ? -0.0f : 0.0f;
                return true;
            }
            // The whole number text must have been consumed, not just a leading part.
            return result.ec == std::errc() && result.ptr == raw.data() + raw.size();
        }
        case Scalar::String: {
            // Exactly these three spellings are accepted; a number in quotes such as "1.5" is the
            // wrong kind of value.
            const std::string& text = *value.text;
            if (text == "NaN") out = std::numeric_limits<float>::quiet_NaN();
            else if (text == "Infinity") out = std::numeric_limits<float>::infinity();
            else if (text == "-Infinity") out = -std::numeric_limits<float>::infinity();
            else return false;
            return true;
        }
        default: return false;
    }
}

bool StringValue(const Scalar& value, std::optional<std::string>& out) {
    // Null resets the value to absent, which keeps it apart from an empty string on the next
    // write.
    if (value.kind == Scalar::Null) { out.reset(); return true; }
    if (value.kind != Scalar::String) return false;
    out = *value.text;
    return true;
}

// Walks the SAX events of `[ {"prefKey":..,"prefValue":..}, ... ]`.
template <class Record, class ReadValue>
class ListReader {
public:
    ListReader(std::vector<Record>& out, ReadValue readValue) : out_(out), readValue_(readValue) {}

    std::string error;

    // Each scalar event is packed into a Scalar so that one function can apply the position rules.
    // Returning false from an event stops the parser.
    bool null() { return OnScalar(Scalar{}); }
    bool boolean(bool) { Scalar s; s.kind = Scalar::Boolean; return OnScalar(s); }
    bool number_integer(int64_t v) { Scalar s; s.kind = Scalar::Integer; s.integer = v; return OnScalar(s); }
    bool number_unsigned(uint64_t v) { Scalar s; s.kind = Scalar::Unsigned; s.unsignedInteger = v; return OnScalar(s); }
    bool number_float(double v, const std::string& raw) {
        Scalar s; s.kind = Scalar::Float; s.floating = v; s.text = &raw; return OnScalar(s);
    }
    bool string(std::string& v) { Scalar s; s.kind = Scalar::String; s.text = &v; return OnScalar(s); }
    bool binary(nlohmann::json::binary_t&) { return Fail("unexpected binary value"); }

    bool start_object(std::size_t) {
        if (depth_ == 1) {
            // The record starts with its default values, which is what a missing member is left
            // with.
            out_.emplace_back();
            member_ = Member::None;
        } else if (depth_ == 2 && member_ != Member::Other) {
            return Fail(WrongKind());
        } else if (depth_ == 0) {
            return Fail("the list is not a JSON array");
        }
        ++depth_;
        return true;
    }
    bool end_object() {
        --depth_;
        // Back at depth 2, a nested ignored value has just ended, so its member is finished.
        // Closing the record itself goes to depth 1, and the next record resets the member when it
        // starts.
        if (depth_ == 2) member_ = Member::None;
        return true;
    }
    bool start_array(std::size_t) {
        if (depth_ == 1) return Fail("a list element is not an object");
        if (depth_ == 2 && member_ != Member::Other) return Fail(WrongKind());
        ++depth_;
        return true;
    }
    bool end_array() {
        --depth_;
        if (depth_ == 2) member_ = Member::None;
        return true;
    }
    bool key(std::string& name) {
        // Names deeper down belong to ignored values, so a "prefKey" inside a nested object does
        // not touch the record.
        if (depth_ == 2) {
            member_ = name == "prefKey" ? Member::Key : name == "prefValue" ? Member::Value : Member::Other;
        }
        return true;
    }
    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception&) {
        // A message that is already set is kept, as it says more than a byte position does.
        if (error.empty()) error = "not valid JSON (at byte " + std::to_string(position) + ")";
        return false;
    }

private:
    enum class Member { None, Key, Value, Other };

    std::string WrongKind() const {
        return std::string("a \"") + (member_ == Member::Key ? "prefKey" : "prefValue") +
               "\" has the wrong kind of value in element " + std::to_string(out_.size());
    }

    bool OnScalar(const Scalar& value) {
        if (depth_ == 0) return Fail("the list is not a JSON array");
        if (depth_ == 1) return Fail("a list element is not an object");
        // Scalars below depth 2 sit inside an ignored member and need no check of their kind.
        if (depth_ > 2) return true;
        Record& record = out_.back();
        // A member that appears twice in one record overwrites the earlier value, so the last one
        // counts. An ignored member falls through both branches.
        if (member_ == Member::Key) {
            if (value.kind == Scalar::Null) record.prefKey.clear();
            else if (value.kind == Scalar::String) record.prefKey = *value.text;
            else return Fail(WrongKind());
        } else if (member_ == Member::Value) {
            if (!readValue_(value, record.prefValue)) return Fail(WrongKind());
        }
        member_ = Member::None;
        return true;
    }

    bool Fail(std::string why) {
        error = std::move(why);
        return false;
    }

    std::vector<Record>& out_;
    ReadValue readValue_;
    // Depth 0 is outside the list, 1 is in the array, 2 is in a record, and 3 or more is inside an
    // ignored value.
    int depth_ = 0;
    Member member_ = Member::None;
};

template <class Record, class ReadValue>
bool ReadList(std::string_view text, PrefList<Record>& list, std::string& error, ReadValue readValue) {
    // Filling a separate vector keeps the caller's list untouched if the text turns out damaged
    // halfway through.
    std::vector<Record> records;
    ListReader<Record, ReadValue> reader(records, readValue);
    // The parser also requires the input to end after the array, so trailing text counts as an
    // error.
    bool ok = nlohmann::json::sax_parse(text.begin(), text.end(), &reader);
    if (!ok) {
        error = reader.error.empty() ? "not valid JSON" : reader.error;
        return false;
    }
    list.Clear();
    // Append keeps duplicates and their order, where Set would merge records with the same key.
    for (Record& record : records) list.Append(std::move(record));
    return true;
}

}  // namespace

std::string PrefJson::FloatText(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    if (value == 0.0f) return std::signbit(value) ? "-0.0" : "0.0";

    // Shortest round-trip digits and the decimal exponent, e.g. "1.2345e+08".
    char buffer[48];
    // With no precision given, to_chars produces the fewest digits that read back to the same
    // float, and it ignores the locale.
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    std::string_view sci(buffer, static_cast<size_t>(result.ptr - buffer));
    std::string out;
    if (sci.front() == '-') {
        out.push_back('-');
        sci.remove_prefix(1);
    }
    size_t e = sci.find('e');
    std::string digits;
    for (char c : sci.substr(0, e))
        if (c != '.') digits.push_back(c);
    int exponent = 0;
    std::string_view exponentText = sci.substr(e + 1);
    // from_chars accepts a minus sign but not a plus sign, so "+08" has to become "08" first.
    if (exponentText.front() == '+') exponentText.remove_prefix(1);
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);

    // Digits before the point; plain notation for 1e-4 <= |v| < 1e9.
    const int scale = exponent + 1;
    const int count = static_cast<int>(digits.size());
    // 1e9 has scale 10 and becomes "1E+09", with no point because there is only one digit. 0.0001
    // has scale -3 and just stays in plain form.
    if (scale > 9 || scale < -3) {
        out.push_back(digits[0]);
        if (count > 1) {
            out.push_back('.');
            out.append(digits, 1);
        }
        out.push_back('E');
        out.push_back(exponent < 0 ? '-' : '+');
        int magnitude = exponent < 0 ? -exponent : exponent;
        if (magnitude < 10) out.push_back('0');
        out += std::to_string(magnitude);
        return out;
    }
    if (scale <= 0) {
        out += "0.";
        // For 0.0001 the scale of -3 puts three zeros between the point and the digit 1.
        out.append(static_cast<size_t>(-scale), '0');
        out += digits;
    } else if (count <= scale) {
        out += digits;
        // Five digits at scale 9 need four zeros, so 1.2345e+08 becomes "123450000.0".
        out.append(static_cast<size_t>(scale - count), '0');
        out += ".0";
    } else {
        // The point falls inside the digits: 2505 at scale 3 becomes "250.5".
        out.append(digits, 0, static_cast<size_t>(scale));
        out.push_back('.');
        out.append(digits, static_cast<size_t>(scale));
    }
    return out;
}

void PrefJson::AppendString(std::string& out, std::string_view text) {
    out.push_back('"');
    size_t i = 0;
    while (i < text.size()) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c < 0x80 && c != '"' && c != '\\') {
            // Copy the run of plain characters in one go.
            size_t end = i + 1;
            while (end < text.size()) {
                unsigned char n = static_cast<unsigned char>(text[end]);
                if (n < 0x20 || n >= 0x80 || n == '"' || n == '\\') break;
                ++end;
            }
            out.append(text.data() + i, end - i);
            i = end;
            continue;
        }
        switch (c) {
            // Each continue here goes on with the outer while loop; other bytes leave the switch
            // for the checks below.
            case '"': out += "\\\""; ++i; continue;
            case '\\': out += "\\\\"; ++i; continue;
            case '\b': out += "\\b"; ++i; continue;
            case '\f': out += "\\f"; ++i; continue;
            case '\n': out += "\\n"; ++i; continue;
            case '\r': out += "\\r"; ++i; continue;
            case '\t': out += "\\t"; ++i; continue;
            default: break;
        }
        if (c < 0x20) {
            AppendHex4(out, c);
            ++i;
            continue;
        }
        unsigned code = 0;
        size_t length = Utf8Sequence(text, i, code);
        if (length == 0) {
            out += "\xEF\xBF\xBD";  // U+FFFD for a byte that is not UTF-8
            // Skipping just one byte lets valid text resume at once: E2 followed by the letter A
            // gives one U+FFFD and then A.
            ++i;
        } else if (code == 0x85 || code == 0x2028 || code == 0x2029) {
            AppendHex4(out, code);
            i += length;
        } else {
            out.append(text.data() + i, length);
            i += length;
        }
    }
    out.push_back('"');
}

// The overloads differ only in the value function they pass on; the list layout is shared.
std::string PrefJson::Write(const PrefList<PrefInt>& list) { return WriteList(list, AppendIntValue); }
std::string PrefJson::Write(const PrefList<PrefFloat>& list) { return WriteList(list, AppendFloatValue); }
std::string PrefJson::Write(const PrefList<PrefString>& list) { return WriteList(list, AppendStringValue); }

// The output is not cleared first, so the array follows whatever it already holds. The extra
// record goes into the text but not into the list.
void PrefJson::Append(std::string& out, const PrefList<PrefInt>& list, const PrefInt* extra) {
    AppendList(out, list, extra, AppendIntValue);
}
void PrefJson::Append(std::string& out, const PrefList<PrefFloat>& list, const PrefFloat* extra) {
    AppendList(out, list, extra, AppendFloatValue);
}
void PrefJson::Append(std::string& out, const PrefList<PrefString>& list, const PrefString* extra) {
    AppendList(out, list, extra, AppendStringValue);
}

// The value reader chosen here decides which JSON kinds suit the record type; the structure checks
// are the same for all three.
bool PrefJson::Read(std::string_view text, PrefList<PrefInt>& list, std::string& error) {
    return ReadList(text, list, error, IntValue);
}

bool PrefJson::Read(std::string_view text, PrefList<PrefFloat>& list, std::string& error) {
    return ReadList(text, list, error, FloatValue);
}

bool PrefJson::Read(std::string_view text, PrefList<PrefString>& list, std::string& error) {
    return ReadList(text, list, error, StringValue);
}
