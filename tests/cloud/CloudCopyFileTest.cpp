// The cloud copy file: what one device writes the other reads back exactly,
// and anything that is not one whole write is refused.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "cloud/CloudCopyFile.h"
#include "support/CaseName.h"
#include "world/GameTestWorld.h"

namespace {

// The "a value changed" case below finds 250 in the encoded copy by text search, so that number
// has to stay in this list.
const std::string kInts = R"([{"prefKey":"TotalCoins","prefValue":250},{"prefKey":"DataLoadedToServerOnce","prefValue":1}])";
const std::string kFloats = R"([{"prefKey":"Speed","prefValue":2.0}])";
// The raw string keeps its backslashes, so Quote carries the JSON escapes \" and \n as two
// characters each, and the round trip must return them exactly as they stand here.
const std::string kStrings = R"([{"prefKey":"unlockMap","prefValue":"Hometown_Map"},{"prefKey":"Quote","prefValue":"a \"b\"\n"}])";

class CloudCopyFileTest : public testsupport::GameTestWorld {};

TEST_F(CloudCopyFileTest, AWrittenCopyReadsBackToTheSameThreeTexts) {
    CloudCopy copy;
    std::string problem;
    ASSERT_TRUE(CloudCopyFile::Decode(CloudCopyFile::Encode(kInts, kFloats, kStrings), copy, problem)) << problem;
    EXPECT_EQ(copy.ints, kInts);
    EXPECT_EQ(copy.floats, kFloats);
    EXPECT_EQ(copy.strings, kStrings);
    EXPECT_EQ(copy.check, CloudCopyFile::Check(kInts, kFloats, kStrings));
}

TEST_F(CloudCopyFileTest, TheCheckTellsTextsApartEvenWhenTheirBytesOnlyMoveFromOneToTheNext) {
    // Both sides join to "abc", so a check taken over the plain joined bytes would be equal; the
    // place where one text ends has to count too.
    EXPECT_NE(CloudCopyFile::Check("ab", "c", ""), CloudCopyFile::Check("a", "bc", ""));
    EXPECT_NE(CloudCopyFile::Check(kInts, kFloats, kStrings), CloudCopyFile::Check(kInts, kFloats, kStrings + " "));
    EXPECT_EQ(CloudCopyFile::Check(kInts, kFloats, kStrings).size(), 16u);
}

struct Damage {
    std::string name;
    std::string text;
};
// gtest calls this to print the parameter, so a failure shows the case name rather than the whole
// damaged text. It must stay in the namespace of Damage to be found.
void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.name; }

std::string Whole() { return CloudCopyFile::Encode(kInts, kFloats, kStrings); }
std::string Replace(std::string text, const std::string& from, const std::string& to) {
    // Changes the first match only. If `from` is not found, find gives npos and
    // std::string::replace throws, so a pattern that no longer occurs in the encoding cannot slip
    // through as an undamaged copy.
    text.replace(text.find(from), from.size(), to);
    return text;
}

class CloudCopyFileDamageTest : public testsupport::GameTestWorld, public ::testing::WithParamInterface<Damage> {};

TEST_P(CloudCopyFileDamageTest, IsRefusedAndLeavesTheCopyAsItWas) {
    // The marker text makes a Decode that stores fields before it has finished checking visible in
    // ints or check.
    CloudCopy copy{"before", "before", "before", "before"};
    std::string problem;
    EXPECT_FALSE(CloudCopyFile::Decode(GetParam().text, copy, problem));
    EXPECT_FALSE(problem.empty());
    EXPECT_EQ(copy.ints, "before");
    EXPECT_EQ(copy.check, "before");
}

// The last two cases keep the layout whole. One swaps 250 for 999 under the old check; the other
// puts in a genuine check computed with "[]" as the floats. Comparing the stored check with one
// computed from the three texts is what tells them from a good copy.
INSTANTIATE_TEST_SUITE_P(
    Damaged, CloudCopyFileDamageTest,
    ::testing::Values(Damage{"empty", ""}, Damage{"cut in half", Whole().substr(0, Whole().size() / 2)},
                      Damage{"last brace missing", Whole().substr(0, Whole().size() - 1)},
                      Damage{"not an object", "[1,2,3]"},
                      Damage{"another format", Replace(Whole(), "\"format\":1", "\"format\":2")},
                      Damage{"no string text", Replace(Whole(), "\"string\":", "\"strings\":")},
                      Damage{"a value changed", Replace(Whole(), "250", "999")},
                      Damage{"check of another write", Replace(Whole(), CloudCopyFile::Check(kInts, kFloats, kStrings),
                                                               CloudCopyFile::Check(kInts, "[]", kStrings))}),
    [](const ::testing::TestParamInfo<Damage>& info) { return testsupport::CaseName(info.param.name); });

}  // namespace
