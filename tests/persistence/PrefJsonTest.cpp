/*
 * Checks PrefJson, which turns the typed preference lists into JSON arrays of prefKey/prefValue
 * records and back. Most tests go through PrefJson::Write or PrefJson::Read and compare exact text
 * or exact records, so the file format is pinned down to each character. A read has two outcomes:
 * it returns true with the list filled, or it returns false with an error text and the caller's
 * list as it was. Float digits and string escaping are also tested directly through FloatText and
 * AppendString, because each has many edge cases.
 */
#include "persistence/PrefJson.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include "support/CaseName.h"
#include "world/GameTestWorld.h"

namespace {

// One float and the exact digits it must be written as. The text serves as the expected output, as
// the JSON to compare with and as the source of the test name, so two cases must not share a text.
struct FloatCase {
    float value;
    const char* text;
};

// GoogleTest finds this by argument type and prints the digits instead of the raw bytes of the
// struct.
void PrintTo(const FloatCase& c, std::ostream* os) { *os << c.text; }

// Shortest round-trip digits; plain form for 1e-4 <= |v| < 1e9, exponent
// form outside; ".0" on whole numbers.
const FloatCase kFloatCases[] = {
    {2.0f, "2.0"},
    {0.0f, "0.0"},
    {-0.0f, "-0.0"},
    {1.5f, "1.5"},
    {-3.25f, "-3.25"},
    {0.1f, "0.1"},
    {0.3f, "0.3"},
    {100.0f, "100.0"},
    {1234.5678f, "1234.5677"},
    {16777216.0f, "16777216.0"},
    {1e8f, "100000000.0"},
    {123456789.0f, "123456790.0"},
    {987654321.0f, "987654340.0"},
    {1e9f, "1E+09"},
    {1.5e10f, "1.5E+10"},
    {1e20f, "1E+20"},
    {-1e20f, "-1E+20"},
    {3.4028235e38f, "3.4028235E+38"},
    {0.0001f, "0.0001"},
    {0.00012345f, "0.00012345"},
    {0.00001f, "1E-05"},
    {1.2345e-5f, "1.2345E-05"},
    {1.17549435e-38f, "1.1754944E-38"},
    {1e-45f, "1E-45"},
};

class FloatText : public testsupport::GameTestWorld, public ::testing::WithParamInterface<FloatCase> {};

// Checks the digits alone, then the same digits inside a written list, then that reading them
// gives the same float. For example 123456789.0f is stored as 123456792, and the eight digits
// 12345679 are enough to find it again, so the text is 123456790.0.
TEST_P(FloatText, IsShortestAndReadsBack) {
    const FloatCase& c = GetParam();
    EXPECT_EQ(PrefJson::FloatText(c.value), c.text);

    PrefList<PrefFloat> list;
    list.Set("f", c.value);
    std::string json = PrefJson::Write(list);
    EXPECT_EQ(json, std::string("[{\"prefKey\":\"f\",\"prefValue\":") + c.text + "}]");
    PrefList<PrefFloat> back;
    std::string error;
    ASSERT_TRUE(PrefJson::Read(json, back, error)) << error;
    float read = back.FindFirst("f")->prefValue;
    // Compares bits rather than values, because -0.0f == 0.0f is true and a lost sign would go
    // unnoticed.
    EXPECT_EQ(std::memcmp(&read, &c.value, sizeof read), 0) << c.text;
}

// GoogleTest names may not hold characters such as the minus sign or the point, so each text goes
// through CaseName first.
INSTANTIATE_TEST_SUITE_P(PrefJson, FloatText, testing::ValuesIn(kFloatCases),
                         [](const auto& info) { return testsupport::CaseName(info.param.text); });

// JSON has no number form for these three values, so they are written as quoted words, and a float
// read must accept exactly those words back.
TEST(PrefJson, NonFiniteFloatsAreWrittenAsStringsAndReadBack) {
    PrefList<PrefFloat> list;
    list.Set("nan", std::numeric_limits<float>::quiet_NaN());
    list.Set("inf", std::numeric_limits<float>::infinity());
    list.Set("ninf", -std::numeric_limits<float>::infinity());
    std::string json = PrefJson::Write(list);
    EXPECT_EQ(json,
              "[{\"prefKey\":\"nan\",\"prefValue\":\"NaN\"},{\"prefKey\":\"inf\",\"prefValue\":\"Infinity\"},"
              "{\"prefKey\":\"ninf\",\"prefValue\":\"-Infinity\"}]");
    PrefList<PrefFloat> back;
    std::string error;
    ASSERT_TRUE(PrefJson::Read(json, back, error)) << error;
    // NaN is unequal to itself, so an equality check would fail even after a correct read.
    EXPECT_TRUE(std::isnan(back.FindFirst("nan")->prefValue));
    EXPECT_EQ(back.FindFirst("inf")->prefValue, std::numeric_limits<float>::infinity());
    EXPECT_EQ(back.FindFirst("ninf")->prefValue, -std::numeric_limits<float>::infinity());
}

// Decimal texts that sit very close to the midpoint between two floats: a
// read through double would round twice.
TEST(PrefJson, FloatsAreReadStraightFromTheirText) {
    // The first two texts lie just below and just above 1 + 2^-24, halfway between 1.0f and the
    // next float. A double cannot tell them apart from the midpoint, and the second rounding would
    // then give 1.0f for both. The last two show that a value too large for a float becomes
    // infinity and one too small becomes zero, without the read failing.
    struct Case {
        const char* text;
        float expected;
    } cases[] = {
        {"1.00000005960464477539062499", 1.0f},
        {"1.00000005960464477539062501", std::nextafter(1.0f, 2.0f)},
        {"250", 250.0f},
        {"-7", -7.0f},
        {"1e39", std::numeric_limits<float>::infinity()},
        {"1e-50", 0.0f},
    };
    for (const auto& c : cases) {
        PrefList<PrefFloat> list;
        std::string error;
        ASSERT_TRUE(PrefJson::Read(std::string("[{\"prefKey\":\"f\",\"prefValue\":") + c.text + "}]", list, error))
            << c.text << ": " << error;
        EXPECT_EQ(list.FindFirst("f")->prefValue, c.expected) << c.text;
    }
}

TEST(PrefJson, IntListIsCompactAndInListOrder) {
    PrefList<PrefInt> list;
    list.Set("TotalCoins", 250);
    list.Set("TotalGems", -3);
    // The smallest int32 has no positive counterpart, so a writer that negates first and prints
    // the digits after would overflow here.
    list.Set("Big", std::numeric_limits<int32_t>::min());
    EXPECT_EQ(PrefJson::Write(list),
              "[{\"prefKey\":\"TotalCoins\",\"prefValue\":250},{\"prefKey\":\"TotalGems\",\"prefValue\":-3},"
              "{\"prefKey\":\"Big\",\"prefValue\":-2147483648}]");
    EXPECT_EQ(PrefJson::Write(PrefList<PrefInt>()), "[]");
}

// A null value and an empty string stay distinct in the text, as null and "".
TEST(PrefJson, StringListWritesNullForANullValue) {
    PrefList<PrefString> list;
    list.Append({"none", std::nullopt});
    list.Append({"empty", std::string()});
    EXPECT_EQ(PrefJson::Write(list),
              "[{\"prefKey\":\"none\",\"prefValue\":null},{\"prefKey\":\"empty\",\"prefValue\":\"\"}]");
}

TEST(PrefJson, StringEscaping) {
    // Both fields are std::string because some inputs hold a NUL byte, which would end a C string
    // early. Those inputs also pass their length explicitly.
    struct Case {
        std::string text;
        std::string json;
    } cases[] = {
        {"plain text / slash", "\"plain text / slash\""},
        {"say \"hi\"", "\"say \\\"hi\\\"\""},
        {"back\\slash", "\"back\\\\slash\""},
        {"\b\f\n\r\t", "\"\\b\\f\\n\\r\\t\""},
        {std::string("\x01\x1f", 2), "\"\\u0001\\u001f\""},
        {std::string("nul\0end", 7), "\"nul\\u0000end\""},
        {"\x7f", "\"\x7f\""},
        {"cr\xC3\xAApe \xE2\x82\xAC \xF0\x9F\x8D\x94", "\"cr\xC3\xAApe \xE2\x82\xAC \xF0\x9F\x8D\x94\""},
        {"\xC2\x85|\xE2\x80\xA8|\xE2\x80\xA9", "\"\\u0085|\\u2028|\\u2029\""},
        // Not UTF-8: a lone continuation byte, a cut sequence, an overlong
        // form and an encoded surrogate each become U+FFFD per byte.
        {"a\x80z", "\"a\xEF\xBF\xBDz\""},
        {"\xE2\x82", "\"\xEF\xBF\xBD\xEF\xBF\xBD\""},
        {"\xC0\xAF", "\"\xEF\xBF\xBD\xEF\xBF\xBD\""},
        {"\xED\xA0\x80", "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},
    };
    for (const auto& c : cases) {
        std::string out;
        // AppendString adds the surrounding quotes itself, which is why each expected text
        // includes them.
        PrefJson::AppendString(out, c.text);
        EXPECT_EQ(out, c.json) << "for " << testing::PrintToString(c.text);

        // Whatever went in, the written list is readable again.
        PrefList<PrefString> list;
        list.Set("k", c.text);
        PrefList<PrefString> back;
        std::string error;
        // Only success is checked, not equality: a text with malformed bytes was written with
        // U+FFFD in their place and cannot come back as it was.
        EXPECT_TRUE(PrefJson::Read(PrefJson::Write(list), back, error)) << error;
    }
}

TEST(PrefJson, ReadsStringsNullsAndEscapes) {
    PrefList<PrefString> list;
    std::string error;
    ASSERT_TRUE(PrefJson::Read(R"([{"prefKey":"a","prefValue":"x\"y\u00e9"},{"prefKey":"b","prefValue":null}])",
                               list, error))
        << error;
    EXPECT_EQ(*list.FindFirst("a")->prefValue, "x\"y\xC3\xA9");
    EXPECT_FALSE(list.FindFirst("b")->prefValue.has_value());
}

// Members may come in either order, and unknown ones are skipped whole, so the prefKey nested
// inside "extra" does not count. A missing key reads as an empty string and a missing value as 0,
// and even {} yields a record.
TEST(PrefJson, ReadIgnoresOtherMembersAndDefaultsMissingOnes) {
    PrefList<PrefInt> list;
    std::string error;
    ASSERT_TRUE(PrefJson::Read(R"( [ {"extra":{"deep":[1,{"prefKey":"no"}]},"prefValue":5,"prefKey":"a"},
                                    {"prefKey":"b"}, {"prefValue":7}, {} ] )",
                               list, error))
        << error;
    std::vector<std::pair<std::string, int>> got;
    for (const auto& r : list) got.emplace_back(r.prefKey, r.prefValue);
    EXPECT_EQ(got, (std::vector<std::pair<std::string, int>>{{"a", 5}, {"b", 0}, {"", 7}, {"", 0}}));
}

// A number with a fraction part is accepted for an int when the fraction is zero: 250.0 reads as
// 250, while 2.5 is refused rather than rounded.
TEST(PrefJson, IntReadAcceptsWholeFloatsOnly) {
    PrefList<PrefInt> list;
    std::string error;
    ASSERT_TRUE(PrefJson::Read(R"([{"prefKey":"a","prefValue":250.0}])", list, error)) << error;
    EXPECT_EQ(list.FindFirst("a")->prefValue, 250);
    EXPECT_FALSE(PrefJson::Read(R"([{"prefKey":"a","prefValue":2.5}])", list, error));
}

// The texts cover a root that is not an array, elements that are not objects, cut or trailing
// text, values of the wrong kind, and a key that is not UTF-8. The numbers sit one past each int32
// limit, and the longest does not fit in 64 bits either.
TEST(PrefJson, DamagedTextsAreRefusedAndLeaveTheListAlone) {
    const char* texts[] = {
        "",
        "   ",
        "{}",
        "5",
        "\"text\"",
        "[1]",
        "[[]]",
        "[null]",
        "[{\"prefKey\":\"a\",\"prefValue\":1}",
        "[{\"prefKey\":\"a\",\"prefValue\":1}]x",
        "[{\"prefKey\":\"a\",\"prefValue\":\"1\"}]",
        "[{\"prefKey\":\"a\",\"prefValue\":true}]",
        "[{\"prefKey\":\"a\",\"prefValue\":[1]}]",
        "[{\"prefKey\":\"a\",\"prefValue\":{}}]",
        "[{\"prefKey\":5,\"prefValue\":1}]",
        "[{\"prefKey\":\"a\",\"prefValue\":2147483648}]",
        "[{\"prefKey\":\"a\",\"prefValue\":-2147483649}]",
        "[{\"prefKey\":\"a\",\"prefValue\":99999999999999999999}]",
        "[{\"prefKey\":\"\xff\",\"prefValue\":1}]",
        "[{prefKey:\"a\",\"prefValue\":1}]",
    };
    for (const char* text : texts) {
        PrefList<PrefInt> list;
        // The record put in beforehand shows that a failed read neither clears the list nor adds
        // the records it had already parsed.
        list.Set("kept", 1);
        std::string error;
        EXPECT_FALSE(PrefJson::Read(text, list, error)) << text;
        EXPECT_FALSE(error.empty()) << text;
        ASSERT_EQ(list.Count(), 1u) << text;
        EXPECT_EQ(list.FindFirst("kept")->prefValue, 1);
    }
}

// A float list takes the quoted words for non-finite values but not a quoted number, and no kind
// is converted to another: false is not 0, and 2 is not "2".
TEST(PrefJson, WrongKindsInFloatAndStringLists) {
    std::string error;
    PrefList<PrefFloat> floats;
    EXPECT_FALSE(PrefJson::Read(R"([{"prefKey":"a","prefValue":"2"}])", floats, error));
    EXPECT_FALSE(PrefJson::Read(R"([{"prefKey":"a","prefValue":false}])", floats, error));
    PrefList<PrefString> strings;
    EXPECT_FALSE(PrefJson::Read(R"([{"prefKey":"a","prefValue":2}])", strings, error));
}

}  // namespace
