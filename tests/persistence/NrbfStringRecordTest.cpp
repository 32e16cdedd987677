/*
 * Pins down the byte layout that wraps a save text: a 17-byte header, a string record and one end
 * byte. Wrap is compared with streams written out by hand, and Unwrap must read back what Wrap
 * made, accept other valid streams and refuse damaged ones with an error text. The save files use
 * this format, so a change in these bytes would leave existing files unreadable.
 */
#include "persistence/NrbfStringRecord.h"

#include <gtest/gtest.h>

namespace {

// The length is given because the bytes contain zeros: built from the literal alone, the string
// would end at the first one and be empty.
const std::string kHeader("\x00\x01\x00\x00\x00\xff\xff\xff\xff\x01\x00\x00\x00\x00\x00\x00\x00", 17);

TEST(NrbfStringRecord, WrapWritesHeaderStringRecordAndEnd) {
    const std::string expected = kHeader + std::string("\x06\x01\x00\x00\x00\x02[]\x0b", 9);
    EXPECT_EQ(NrbfStringRecord::Wrap("[]"), expected);
    EXPECT_EQ(NrbfStringRecord::Wrap(""), kHeader + std::string("\x06\x01\x00\x00\x00\x00\x0b", 7));
}

TEST(NrbfStringRecord, LengthIsSevenBitEncoded) {
    // Each byte carries seven bits, lowest first, and its top bit says that another byte follows.
    // For 200 the low seven bits are 72, which with the top bit gives c8, and the remaining 1
    // gives 01. The lengths sit on both sides of the points where one more byte is needed, such as
    // 127 and 128.
    struct Case {
        size_t length;
        std::string prefix;
    } cases[] = {
        {127, "\x7f"},
        {128, "\x80\x01"},
        {200, "\xc8\x01"},
        {16383, "\xff\x7f"},
        {16384, std::string("\x80\x80\x01", 3)},
        {2097152, std::string("\x80\x80\x80\x01", 4)},
    };
    for (const auto& c : cases) {
        const std::string text(c.length, 'x');
        const std::string bytes = NrbfStringRecord::Wrap(text);
        // Header, five bytes of record type and id, prefix, text, end byte: for 200 that is 17 + 5
        // + 2 + 200 + 1 = 225. The prefix therefore starts at offset 22.
        ASSERT_EQ(bytes.size(), 17 + 5 + c.prefix.size() + c.length + 1);
        EXPECT_EQ(bytes.substr(22, c.prefix.size()), c.prefix) << c.length;
        std::string back, error;
        ASSERT_TRUE(NrbfStringRecord::Unwrap(bytes, back, error)) << error;
        EXPECT_EQ(back, text);
    }
}

TEST(NrbfStringRecord, UnwrapReadsOtherRootIdsAndLeadingRecords) {
    // Root id 7, a library record and an unrelated string before the root.
    std::string bytes("\x00\x07\x00\x00\x00\xff\xff\xff\xff\x01\x00\x00\x00\x00\x00\x00\x00", 17);
    bytes += std::string("\x0c\x02\x00\x00\x00\x03lib", 9);
    bytes += std::string("\x06\x03\x00\x00\x00\x05other", 11);
    bytes += std::string("\x06\x07\x00\x00\x00\x04root", 10);
    bytes += '\x0b';
    std::string text, error;
    ASSERT_TRUE(NrbfStringRecord::Unwrap(bytes, text, error)) << error;
    EXPECT_EQ(text, "root");
}

TEST(NrbfStringRecord, DamagedStreamsAreRefused) {
    const std::string good = NrbfStringRecord::Wrap("[{\"a\":1}]");
    // Most rows break one thing in an otherwise valid stream. In "length past the end" the prefix
    // promises 127 bytes but only four follow. Its literal is split before "abc" because those
    // letters are hex digits and would be read as part of the escape.
    struct Case {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"no header", good.substr(17)},
        {"wrong version", kHeader.substr(0, 9) + std::string("\x02\x00\x00\x00\x00\x00\x00\x00", 8) + good.substr(17)},
        {"no end record", good.substr(0, good.size() - 1)},
        {"bytes after the end", good + "x"},
        {"root id not present", std::string("\x00\x09", 2) + good.substr(2)},
        {"class record as root", kHeader + std::string("\x05\x01\x00\x00\x00", 5) + "\x0b"},
        {"length past the end", kHeader + std::string("\x06\x01\x00\x00\x00\x7f" "abc\x0b", 10)},
        {"six-byte length", kHeader + std::string("\x06\x01\x00\x00\x00\xff\xff\xff\xff\xff\x01", 11)},
        {"length over 2^31", kHeader + std::string("\x06\x01\x00\x00\x00\xff\xff\xff\xff\x08", 10)},
        {"root twice", kHeader + std::string("\x06\x01\x00\x00\x00\x01" "a\x06\x01\x00\x00\x00\x01" "b\x0b", 15)},
    };
    for (const auto& c : cases) {
        std::string text = "untouched", error;
        EXPECT_FALSE(NrbfStringRecord::Unwrap(c.bytes, text, error)) << c.name;
        EXPECT_FALSE(error.empty()) << c.name;
    }
}

TEST(NrbfStringRecord, EveryTruncationIsRefused) {
    // 300 characters need a two-byte length, so the cuts also fall inside the prefix. The stream
    // is 325 bytes long, and every length from 0 to 324 is tried.
    const std::string good = NrbfStringRecord::Wrap(std::string(300, 'z'));
    for (size_t length = 0; length < good.size(); ++length) {
        std::string text, error;
        EXPECT_FALSE(NrbfStringRecord::Unwrap(good.substr(0, length), text, error)) << "length " << length;
    }
}

}  // namespace
