/*
 * Builds and parses the byte stream that holds one string, with integers stored lowest byte first.
 * Writing assembles a prefix that depends only on the text length, then adds the text and a single
 * end byte. Parsing runs a forward-only cursor over the input, which checks the remaining bytes
 * before each read, so a short stream ends in an error message. The string views taken on the way
 * point into the input, and the root is copied out only after the whole stream has been accepted.
 */
#include "persistence/NrbfStringRecord.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <unordered_map>

namespace {

enum RecordType : uint8_t {
    kSerializedStreamHeader = 0x00,
    kBinaryObjectString = 0x06,
    kMessageEnd = 0x0B,
    kBinaryLibrary = 0x0C,
};

void PutInt32(std::string& out, int32_t value) {
    // Shifting the unsigned bits gives the same bytes for negative values: -1 becomes FF FF FF FF,
    // and 1 becomes 01 00 00 00.
    auto bits = static_cast<uint32_t>(value);
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((bits >> (8 * i)) & 0xFF));
}

class Reader {
public:
    explicit Reader(std::string_view bytes) : bytes_(bytes) {}

    bool AtEnd() const { return pos_ == bytes_.size(); }
    size_t Position() const { return pos_; }

    bool Byte(uint8_t& out) {
        if (pos_ >= bytes_.size()) return false;
        out = static_cast<uint8_t>(bytes_[pos_++]);
        return true;
    }

    bool Int32(int32_t& out) {
        // The position never passes the size, so this subtraction cannot wrap. On failure neither
        // the cursor nor the output changes.
        if (bytes_.size() - pos_ < 4) return false;
        uint32_t bits = 0;
        for (int i = 0; i < 4; ++i) bits |= static_cast<uint32_t>(static_cast<uint8_t>(bytes_[pos_ + i])) << (8 * i);
        pos_ += 4;
        out = static_cast<int32_t>(bits);
        return true;
    }

    // A length-prefixed string: 7-bit encoded length (at most five bytes,
    // at most 2^31 - 1), then that many bytes.
    bool LengthPrefixed(std::string_view& out, std::string& error) {
        uint32_t length = 0;
        for (int shift = 0;; shift += 7) {
            uint8_t part = 0;
            if (!Byte(part)) return Fail(error, "stream ends inside a string length");
            // The fifth byte may supply only bits 28 to 30. Rejecting values above 0x07 also
            // rejects a set continuation bit, so the loop ends here at the latest and the shift
            // stays below 32.
            if (shift == 28 && part > 0x07) return Fail(error, "string length out of range");
            // Groups arrive lowest first: the bytes AC 02 give 0x2C + (2 << 7) = 44 + 256 = 300.
            length |= static_cast<uint32_t>(part & 0x7F) << shift;
            if ((part & 0x80) == 0) break;
        }
        if (bytes_.size() - pos_ < length) return Fail(error, "stream ends inside a string");
        out = bytes_.substr(pos_, length);
        pos_ += length;
        return true;
    }

    static bool Fail(std::string& error, const char* why) {
        error = why;
        return false;
    }

private:
    std::string_view bytes_;
    size_t pos_ = 0;
};

}  // namespace

std::size_t NrbfStringRecord::WritePrefix(char* out, std::size_t textLength) {
    // The fixed part is 1 + 4 * 4 + 1 + 4 = 22 bytes and the length takes at most five, which
    // gives the 27 of kLongestPrefix. The caller's buffer needs room for that many.
    std::string prefix;
    prefix.reserve(kLongestPrefix);
    prefix.push_back(static_cast<char>(kSerializedStreamHeader));
    PutInt32(prefix, 1);   // root object id
    PutInt32(prefix, -1);  // header id
    PutInt32(prefix, 1);   // major version
    PutInt32(prefix, 0);   // minor version
    prefix.push_back(static_cast<char>(kBinaryObjectString));
    PutInt32(prefix, 1);  // object id
    auto length = static_cast<uint32_t>(textLength);
    // The body runs at least once, so an empty text still gets its one length byte, 0. A length of
    // 300 is written as AC 02.
    do {
        uint8_t part = length & 0x7F;
        length >>= 7;
        if (length != 0) part |= 0x80;
        prefix.push_back(static_cast<char>(part));
    } while (length != 0);
    std::copy(prefix.begin(), prefix.end(), out);
    return prefix.size();
}

std::string NrbfStringRecord::Wrap(std::string_view text) {
    char prefix[kLongestPrefix];
    const std::size_t prefixLength = WritePrefix(prefix, text.size());
    std::string out;
    out.reserve(text.size() + prefixLength + 1);
    out.append(prefix, prefixLength);
    out.append(text);
    out.push_back(kEndByte);
    return out;
}

bool NrbfStringRecord::Unwrap(std::string_view bytes, std::string& text, std::string& error) {
    // Clearing first means a failed call leaves the text empty. The input must therefore not be a
    // view of this same string.
    text.clear();
    error.clear();
    // The 64 spare bytes leave room for the prefix and the end byte around a text of the greatest
    // length.
    if (bytes.size() > static_cast<size_t>(std::numeric_limits<int32_t>::max()) + 64)
        return Reader::Fail(error, "stream too large");
    Reader in(bytes);
    uint8_t type = 0;
    if (!in.Byte(type)) return Reader::Fail(error, "empty stream");
    if (type != kSerializedStreamHeader) return Reader::Fail(error, "no stream header");
    int32_t rootId = 0, headerId = 0, major = 0, minor = 0;
    if (!in.Int32(rootId) || !in.Int32(headerId) || !in.Int32(major) || !in.Int32(minor))
        return Reader::Fail(error, "stream ends inside the header");
    if (major != 1 || minor != 0) return Reader::Fail(error, "unknown stream version");

    bool haveRoot = false;
    std::string_view root;
    for (;;) {
        if (!in.Byte(type)) return Reader::Fail(error, "stream ends before the end record");
        if (type == kMessageEnd) break;
        if (type == kBinaryObjectString) {
            int32_t id = 0;
            std::string_view value;
            if (!in.Int32(id)) return Reader::Fail(error, "stream ends inside a string record");
            if (!in.LengthPrefixed(value, error)) return false;
            if (id == rootId) {
                // A second record with the root id is an error even if its text is the same, while
                // strings with other ids are read and dropped.
                if (haveRoot) return Reader::Fail(error, "two records claim the root id");
                haveRoot = true;
                root = value;
            }
        } else if (type == kBinaryLibrary) {
            // The id and name are read only to move the cursor past the record.
            int32_t id = 0;
            std::string_view name;
            if (!in.Int32(id)) return Reader::Fail(error, "stream ends inside a library record");
            if (!in.LengthPrefixed(name, error)) return false;
        } else {
            // Record layouts differ, so an unknown type gives no way to find where the next record
            // starts, and parsing has to stop.
            static const char* hex = "0123456789ABCDEF";
            error = std::string("record type 0x") + hex[type >> 4] + hex[type & 15] +
                    " is not a string record";
            return false;
        }
    }
    if (!in.AtEnd()) return Reader::Fail(error, "bytes after the end record");
    if (!haveRoot) return Reader::Fail(error, "no root string");
    text.assign(root);
    return true;
}
