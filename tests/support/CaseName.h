#pragma once
// Names for the cases of parameterised tests, made from a readable text:
// letters and digits stay; a dash between digits ("3-2") and every other run
// of signs become one underscore; a sign in front of a number reads
// "Minus" / "Plus" ("-0.5" is Minus0_5, "1E+09" is 1EPlus09).
#include <cctype>
#include <string>
#include <string_view>

namespace testsupport {

inline std::string CaseName(std::string_view text) {
    auto isDigit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
    auto isWord = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; };
    std::string name;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (isWord(c)) {
            name += c;
            continue;
        }
        const bool beforeDigit = i + 1 < text.size() && isDigit(text[i + 1]);
        const bool afterDigit = i > 0 && isDigit(text[i - 1]);
        if ((c == '-' || c == '+') && beforeDigit && !(c == '-' && afterDigit)) {
            name += c == '-' ? "Minus" : "Plus";
            continue;
        }
        if (!name.empty() && name.back() != '_') name += '_';
    }
    while (!name.empty() && name.back() == '_') name.pop_back();
    return name.empty() ? "Empty" : name;
}

}  // namespace testsupport
