#pragma once
#include <string>
#include <string_view>

// The cloud copy as one file: the three JSON texts of the progress lists
// (the form of the save files' payload) and a check over them, in one JSON
// object, so the three texts always travel together:
//
//   {"format":1,"check":"<16 hex digits>","int":"<text>","float":"<text>","string":"<text>"}
//
// The check is FNV-1a (64 bit) over the three texts with a zero byte after
// each, written in lower-case hex. A file cut short, a mix of two writes or
// any other change the check does not match is refused as a whole.
struct CloudCopy {
    std::string ints;
    std::string floats;
    std::string strings;
    std::string check;
};

class CloudCopyFile {
public:
    static constexpr int kFormat = 1;

    static std::string Check(std::string_view ints, std::string_view floats, std::string_view strings);
    static std::string Encode(std::string_view ints, std::string_view floats, std::string_view strings);
    // False, with the reason in `problem`, when the text is not a whole copy.
    static bool Decode(std::string_view text, CloudCopy& copy, std::string& problem);
};
