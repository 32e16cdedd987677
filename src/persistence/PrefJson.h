#pragma once
#include <string>
#include <string_view>

#include "persistence/PrefFloat.h"
#include "persistence/PrefInt.h"
#include "persistence/PrefList.h"
#include "persistence/PrefString.h"

// The JSON text of one record list, as the save files and the cloud copy
// hold it: a compact array (no white space) of objects, each with
// "prefKey" and then "prefValue".
//
// Text is written the way the game has always written it, so that old saves
// and new saves look alike byte for byte:
// - floats: the shortest text that reads back to the same 32-bit float; plain
//   digits while the number has at most nine integer digits and is at least
//   0.0001, otherwise "1E+20" / "1.5E-05" form (at least two exponent
//   digits, sign always shown); ".0" is appended when the text has neither a
//   point nor an exponent (2 -> "2.0", -0 -> "-0.0"). NaN and infinities,
//   which JSON cannot hold, are written as the strings "NaN", "Infinity",
//   "-Infinity" and read back from them.
// - strings: '"' and '\' are escaped, control characters as \b \f \n \r \t or
//   \u00xx (lower-case hex), and U+0085, U+2028, U+2029 as \u escapes; all
//   other characters are written as UTF-8. Bytes that are not valid UTF-8
//   become U+FFFD, so a save file is always readable JSON.
//
// Reading accepts any JSON array of objects; members other than the two are
// ignored, a missing member (or null) leaves the key empty and the value
// zero / null. Anything else (not an array, an element that is not an object,
// a value of the wrong kind, an int outside 32 bits) makes the text damaged.
class PrefJson {
public:
    static std::string Write(const PrefList<PrefInt>& list);
    static std::string Write(const PrefList<PrefFloat>& list);
    static std::string Write(const PrefList<PrefString>& list);
    // The same text appended to `out` (whose buffer is reused between saves),
    // with `extra` as one more record after the list's own.
    static void Append(std::string& out, const PrefList<PrefInt>& list, const PrefInt* extra = nullptr);
    static void Append(std::string& out, const PrefList<PrefFloat>& list, const PrefFloat* extra = nullptr);
    static void Append(std::string& out, const PrefList<PrefString>& list, const PrefString* extra = nullptr);

    // Replace the contents of `list` on success; leave it untouched and
    // describe the problem in `error` otherwise.
    static bool Read(std::string_view text, PrefList<PrefInt>& list, std::string& error);
    static bool Read(std::string_view text, PrefList<PrefFloat>& list, std::string& error);
    static bool Read(std::string_view text, PrefList<PrefString>& list, std::string& error);

    // The number text of a float as written in the float file.
    static std::string FloatText(float value);
    // Appends `text` as a quoted JSON string.
    static void AppendString(std::string& out, std::string_view text);
};
