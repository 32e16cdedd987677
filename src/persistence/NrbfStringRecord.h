#pragma once
#include <cstddef>
#include <string>
#include <string_view>

// The binary wrapper of a save file: a serialization stream (the published
// .NET remoting binary format) whose root object is one string.
//
// Wrap writes exactly: header record (root id 1, header id -1, version 1.0),
// a string record with object id 1 and the 7-bit length-prefixed UTF-8 text,
// and the message-end record.
//
// Unwrap accepts any such stream whose root object is a string: the header
// first, then string and library records in any order (the one whose id is
// the root id is the root), then message end and nothing after it. Any other
// record, a short read or a root that is missing or not a string makes the
// stream damaged; `error` then says why.
class NrbfStringRecord {
public:
    static std::string Wrap(std::string_view text);

    // The bytes that come before a text of `textLength` bytes (header, string
    // record, 7-bit length), written to `out`; returns how many (at most
    // kLongestPrefix). The stream is that prefix, the text and kEndByte.
    static constexpr std::size_t kLongestPrefix = 27;
    static constexpr char kEndByte = 0x0B;
    static std::size_t WritePrefix(char* out, std::size_t textLength);

    static bool Unwrap(std::string_view bytes, std::string& text, std::string& error);
};
