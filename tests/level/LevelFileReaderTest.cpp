#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "level/LevelFileReader.h"
#include "model/ServeItemCatalog.h"

namespace {

// A breakfast-house file with one level holding the given sub-levels.
std::string OneLevel(const std::string& subLevels, const std::string& table = "1") {
    // Both arguments go in as raw JSON, unquoted and unchecked. That lets a case pass two
    // sub-levels joined by a comma, a bare null, or a table of "\"1\"" to get a string where a
    // number belongs.
    return R"({"tableNo": )" + table + R"(, "levels": [{"subLevels": [)" + subLevels + "]}]}";
}

// A sub-level that loads, with extra fields put in front.
std::string Sub(const std::string& extra = "", const std::string& customers = R"([{"serveItems": ["crape"]}])") {
    // The comma is added only when there is an extra field, since a leading comma would itself be
    // malformed. The fixed fields still follow the extra ones: an extra "coins" makes that key
    // appear twice, and an extra "dishes" adds a second main target beside coins 10. Cases that
    // need another levelTime or no coins therefore write the whole object out.
    return "{" + extra + (extra.empty() ? "" : ", ") + R"("levelTime": 60, "coins": 10, "customerDataList": )" +
           customers + "}";
}

// Lists warnings as well as errors, one per line, so a failed assertion shows everything the
// reader said. Gives an empty string when there are no issues.
std::string Describe(const LevelFileResult& result) {
    std::string text;
    for (const LevelIssue& issue : result.issues) text += "\n  " + issue.Line();
    return text;
}

// Between them the three sub-levels use coins, dishes and thumbsUp as main target, and leave out
// different optional fields so that the defaults show. "_note" is a key that must load without any
// issue, unlike the misspelt keys in the broken cases. The text has to end right at its closing
// brace: the damage test expects every shorter prefix to fail, and a trailing newline would leave
// one prefix that is still complete.
const char* const kTwoLevels = R"({
  "tableNo": 1,
  "levels": [
    { "reqKey": 0,
      "subLevels": [
        { "levelTime": 75.5, "coins": 40, "sideTarget": 3,
          "customerDataList": [
            { "serveItems": ["crape", "drink"] },
            { "serveItems": ["crapeChocolateStraberry", "crape", "drink"] }
          ] },
        { "assetName": "Morning_Rush", "levelNo": 1, "subLevelNo": 2, "tableNo": 1,
          "levelTime": 0, "dishes": 6, "haveKey": true,
          "customerDataList": [ { "serveItems": ["drink"] } ] }
      ] },
    { "reqKey": 2, "_note": "likes",
      "subLevels": [
        { "levelTime": 90, "thumbsUp": 5, "sideTarget": 1, "haveKey": false,
          "customerDataList": [ { "serveItems": ["crapeWhiteBlueBerries"] } ] }
      ] }
  ]
})";

// Checks the issue list as well as Ok(), because a warning alone would leave Ok() true.
TEST(LevelFileReaderTest, ReadsEveryFieldAndFillsDefaults) {
    LevelFileResult result = LevelFileReader::Read(kTwoLevels, "Two.json");
    ASSERT_TRUE(result.Ok()) << Describe(result);
    EXPECT_TRUE(result.issues.empty()) << Describe(result);
    EXPECT_EQ(result.tableNo, 1);

    const auto& levels = result.levels->levels;
    // The sizes are asserted, not just expected, so the test stops here instead of indexing past
    // the end of a short list.
    ASSERT_EQ(levels.size(), 2u);
    EXPECT_EQ(levels[0].reqKey, 0);
    EXPECT_EQ(levels[1].reqKey, 2);
    ASSERT_EQ(levels[0].subLevels.size(), 2u);
    ASSERT_EQ(levels[1].subLevels.size(), 1u);

    const SubLevels& timed = levels[0].subLevels[0];
    EXPECT_FLOAT_EQ(timed.levelTime, 75.5f);
    EXPECT_TRUE(timed.IsTimed());
    EXPECT_EQ(timed.coins, 40);
    EXPECT_EQ(timed.dishes, 0);
    EXPECT_EQ(timed.thumbsUp, 0);
    EXPECT_EQ(timed.sideTarget, 3);
    // The file gives no numbers or name for this sub-level, so they come from its position,
    // counted from 1: levels[0].subLevels[0] of table 1 becomes level 1, sub-level 1, and the name
    // "Rest1_Level1_1".
    EXPECT_EQ(timed.levelNo, 1);
    EXPECT_EQ(timed.subLevelNo, 1);
    EXPECT_EQ(timed.tableNo, 1);
    EXPECT_FALSE(timed.haveKey);
    EXPECT_EQ(timed.assetName, "Rest1_Level1_1");
    ASSERT_EQ(timed.customerDataList.size(), 2u);
    const ServeItemCatalog& catalog = ServeItemCatalog::Instance();
    // The vectors hold pointers, so this compares identity and order: each order must point at the
    // catalog's own entries for table 1, in the sequence the file lists them.
    EXPECT_EQ(timed.customerDataList[0].serveItems,
              (std::vector<const ServeItem*>{catalog.Find(1, "crape"), catalog.Find(1, "drink")}));
    EXPECT_EQ(timed.customerDataList[1].serveItems,
              (std::vector<const ServeItem*>{catalog.Find(1, "crapeChocolateStraberry"),
                                             catalog.Find(1, "crape"), catalog.Find(1, "drink")}));

    const SubLevels& counted = levels[0].subLevels[1];
    // A written levelTime of 0 is valid and means untimed. Leaving the field out is an error, and
    // so is 0.5; both are among the broken cases.
    EXPECT_EQ(counted.levelTime, 0.0f);
    EXPECT_FALSE(counted.IsTimed());
    EXPECT_EQ(counted.dishes, 6);
    EXPECT_EQ(counted.coins, 0);
    EXPECT_EQ(counted.sideTarget, 0);
    EXPECT_EQ(counted.subLevelNo, 2);
    EXPECT_TRUE(counted.haveKey);
    EXPECT_EQ(counted.assetName, "Morning_Rush");

    const SubLevels& likes = levels[1].subLevels[0];
    EXPECT_EQ(likes.thumbsUp, 5);
    EXPECT_EQ(likes.sideTarget, 1);
    // The level number follows the position in the list, while the sub-level number starts again
    // at 1 in each level. Hence "Rest1_Level2_1" below.
    EXPECT_EQ(likes.levelNo, 2);
    EXPECT_EQ(likes.subLevelNo, 1);
    EXPECT_EQ(likes.assetName, "Rest1_Level2_1");
}

TEST(LevelFileReaderTest, OrdersOfOneDishShareOneIdentityPerTable) {
    const std::string customers =
        R"([{"serveItems": ["drink", "crape"]}, {"serveItems": ["crape"]}, {"serveItems": ["drink"]}])";
    LevelFileResult breakfast = LevelFileReader::Read(OneLevel(Sub("", customers)), "Breakfast.json");
    ASSERT_TRUE(breakfast.Ok()) << Describe(breakfast);
    // A reference into the breakfast result, still used after the second file is read, so that
    // result has to stay alive and unchanged until the end of the test.
    const auto& orders = breakfast.levels->levels[0].subLevels[0].customerDataList;
    EXPECT_EQ(orders[0].serveItems[1], orders[1].serveItems[0]);  // both crape
    EXPECT_EQ(orders[0].serveItems[0], orders[2].serveItems[0]);  // both drink
    EXPECT_NE(orders[0].serveItems[0], orders[0].serveItems[1]);

    // The burger shop's drink is juice, not the breakfast house's coffee.
    LevelFileResult burgers = LevelFileReader::Read(
        OneLevel(Sub("", R"([{"serveItems": ["drink"]}])"), "2"), "Burgers.json");
    ASSERT_TRUE(burgers.Ok()) << Describe(burgers);
    const ServeItem* juice = burgers.levels->levels[0].subLevels[0].customerDataList[0].serveItems[0];
    // The same dish name under another table must give a different pointer, so a lookup by name
    // alone would fail here.
    EXPECT_NE(juice, orders[0].serveItems[0]);
    EXPECT_EQ(juice, ServeItemCatalog::Instance().Find(2, "drink"));
}

// One file that must be refused. An empty path stands for an error about the document as a whole,
// such as malformed JSON or a root that is not an object.
struct BrokenCase {
    const char* name;
    std::string text;
    std::string path;    // expected JSON path of the error
    std::string reason;  // expected part of the reason
};

// Cases sit roughly in file order, from the raw text down to single dishes. Some depend on what
// the helpers add. In "asset name taken by a default" the first sub-level claims "Rest1_Level1_2";
// the second has no name, sits at position 2 and so defaults to the same one. Its error is placed
// on the sub-level, because there is no assetName field to point at. In "target out of range",
// 3000000000 is above 2147483647, the largest 32-bit signed value. In "no main target", coins is
// present but 0, which counts as not set.
std::vector<BrokenCase> BrokenCases() {
    // Paths count from 0, unlike levelNo and subLevelNo, which count from 1.
    const std::string s0 = "levels[0].subLevels[0]";
    const std::string c0 = s0 + ".customerDataList[0]";
    return {
        {"empty text", "", "", "malformed JSON at line 1"},
        {"cut short", R"({"tableNo": 1, "levels": [)", "", "malformed JSON"},
        {"error position", "{\n  \"tableNo\": 1,\n  \"levels\": [ } \n}", "", "line 3, column"},
        {"binary bytes are quoted as text", "\xff\xfe{}", "", "'\\xff'"},
        {"trailing garbage", OneLevel(Sub()) + " x", "", "malformed JSON"},
        {"root is a list", "[]", "", "one object"},
        {"root is a number", "12", "", "one object"},
        {"no tableNo", R"({"levels": [{"subLevels": [)" + Sub() + "]}]}", "tableNo", "missing"},
        {"unknown table", OneLevel(Sub(), "9"), "tableNo", "unknown table 9"},
        {"tableNo as text", OneLevel(Sub(), "\"1\""), "tableNo", "whole number, not a string"},
        {"no levels", R"({"tableNo": 1})", "levels", "missing"},
        {"levels empty", R"({"tableNo": 1, "levels": []})", "levels", "must not be empty"},
        {"levels not a list", R"({"tableNo": 1, "levels": {}})", "levels", "must be a list"},
        {"level not an object", R"({"tableNo": 1, "levels": [3]})", "levels[0]", "must be an object"},
        {"negative reqKey", R"({"tableNo": 1, "levels": [{"reqKey": -1, "subLevels": [)" + Sub() + "]}]}",
         "levels[0].reqKey", "negative"},
        {"no subLevels", R"({"tableNo": 1, "levels": [{"reqKey": 0}]})", "levels[0].subLevels", "missing"},
        {"subLevels empty", R"({"tableNo": 1, "levels": [{"subLevels": []}]})", "levels[0].subLevels",
         "must not be empty"},
        {"sub-level not an object", OneLevel("null"), s0, "must be an object"},
        {"no levelTime", OneLevel(R"({"coins": 5, "customerDataList": [{"serveItems": ["crape"]}]})"),
         s0 + ".levelTime", "missing"},
        {"levelTime below one", OneLevel(R"({"levelTime": 0.5, "coins": 5, "customerDataList": [{"serveItems": ["crape"]}]})"),
         s0 + ".levelTime", "at least 1 second"},
        {"negative levelTime", OneLevel(R"({"levelTime": -3, "coins": 5, "customerDataList": [{"serveItems": ["crape"]}]})"),
         s0 + ".levelTime", "negative"},
        {"levelTime as text", OneLevel(R"({"levelTime": "60", "coins": 5, "customerDataList": [{"serveItems": ["crape"]}]})"),
         s0 + ".levelTime", "must be a number"},
        {"levelTime too long", OneLevel(R"({"levelTime": 1e12, "coins": 5, "customerDataList": [{"serveItems": ["crape"]}]})"),
         s0 + ".levelTime", "at most"},
        {"two main targets", OneLevel(Sub(R"("dishes": 4)")), s0, "coins and dishes are"},
        {"three main targets", OneLevel(Sub(R"("dishes": 4, "thumbsUp": 2)")), s0, "coins and dishes and thumbsUp"},
        {"no main target", OneLevel(R"({"levelTime": 60, "coins": 0, "customerDataList": [{"serveItems": ["crape"]}]})"),
         s0, "none is"},
        {"fractional target", OneLevel(R"({"levelTime": 60, "dishes": 2.5, "customerDataList": [{"serveItems": ["crape"]}]})"),
         s0 + ".dishes", "whole number, not a fractional number"},
        {"negative target", OneLevel(Sub(R"("thumbsUp": -2)")), s0 + ".thumbsUp", "negative"},
        {"target out of range", OneLevel(R"({"levelTime": 60, "coins": 3000000000, "customerDataList": [{"serveItems": ["crape"]}]})"),
         s0 + ".coins", "out of range"},
        {"target as boolean", OneLevel(R"({"levelTime": 60, "coins": true, "customerDataList": [{"serveItems": ["crape"]}]})"),
         s0 + ".coins", "not a boolean"},
        {"negative side target", OneLevel(Sub(R"("sideTarget": -1)")), s0 + ".sideTarget", "negative"},
        {"haveKey as text", OneLevel(Sub(R"("haveKey": "yes")")), s0 + ".haveKey", "true or false"},
        {"levelNo zero", OneLevel(Sub(R"("levelNo": 0)")), s0 + ".levelNo", "positive"},
        {"negative subLevelNo", OneLevel(Sub(R"("subLevelNo": -2)")), s0 + ".subLevelNo", "positive"},
        {"other table's sub-level", OneLevel(Sub(R"("tableNo": 2)")), s0 + ".tableNo", "file is for table 1"},
        {"unknown field", OneLevel(Sub(R"("levelTim": 60)")), s0 + ".levelTim", "unknown field"},
        {"unknown top field", R"({"tableNo": 1, "level": [], "levels": [{"subLevels": [)" + Sub() + "]}]}",
         "level", "unknown field"},
        {"field given twice", OneLevel(Sub(R"("coins": 5)")), s0 + ".coins", "given twice"},
        {"no customers", OneLevel(R"({"levelTime": 60, "coins": 5})"), s0 + ".customerDataList", "missing"},
        {"customers empty", OneLevel(Sub("", "[]")), s0 + ".customerDataList", "must not be empty"},
        {"customer as bare list", OneLevel(Sub("", R"([["crape"]])")), c0, "must be an object"},
        {"customer without dishes", OneLevel(Sub("", "[{}]")), c0 + ".serveItems", "missing"},
        {"order empty", OneLevel(Sub("", R"([{"serveItems": []}])")), c0 + ".serveItems", "must not be empty"},
        {"four dishes", OneLevel(Sub("", R"([{"serveItems": ["crape", "crape", "drink", "drink"]}])")),
         c0 + ".serveItems", "at most 3"},
        {"unknown dish", OneLevel(Sub("", R"([{"serveItems": ["crape", "crapeBanana"]}])")),
         c0 + ".serveItems[1]", "unknown dish \"crapeBanana\" for table 1"},
        {"dish of another table", OneLevel(Sub("", R"([{"serveItems": ["burgerMeat"]}])")),
         c0 + ".serveItems[0]", "unknown dish \"burgerMeat\""},
        {"dish named by a number", OneLevel(Sub("", R"([{"serveItems": [3]}])")), c0 + ".serveItems[0]",
         "named by a text"},
        {"unknown customer field", OneLevel(Sub("", R"([{"serveItems": ["crape"], "patience": 3}])")),
         c0 + ".patience", "unknown field"},
        {"asset name used twice",
         OneLevel(Sub(R"("assetName": "Rush")") + "," + Sub(R"("assetName": "Rush")")),
         "levels[0].subLevels[1].assetName", "also used by levels[0].subLevels[0]"},
        {"asset name taken by a default",
         OneLevel(Sub(R"("assetName": "Rest1_Level1_2")") + "," + Sub()), "levels[0].subLevels[1]",
         "\"Rest1_Level1_2\" is also used by levels[0].subLevels[0]"},
        {"asset name with a space", OneLevel(Sub(R"("assetName": "Morning rush")")), s0 + ".assetName",
         "only letters, digits and underscores"},
        {"asset name empty", OneLevel(Sub(R"("assetName": "")")), s0 + ".assetName", "start with a letter"},
        {"asset name not text", OneLevel(Sub(R"("assetName": 7)")), s0 + ".assetName", "must be a text"},
        {"deep path",
         R"({"tableNo": 1, "levels": [{"subLevels": [)" + Sub() + R"(]}, {"subLevels": [)" + Sub() +
             R"(]}, {"subLevels": [)" +
             Sub("", R"([{"serveItems": ["crape"]}, {"serveItems": ["drink"]}, {"serveItems": ["crape"]},
                        {"serveItems": ["crape", "drnk"]}])") +
             "]}]}",
         "levels[2].subLevels[0].customerDataList[3].serveItems[1]", "unknown dish \"drnk\""},
    };
}

TEST(LevelFileReaderTest, BrokenFilesLoadNothingAndSayWhereAndWhy) {
    for (const BrokenCase& c : BrokenCases()) {
        // Names the case in any failure below, since all of them run in one loop.
        SCOPED_TRACE(c.name);
        LevelFileResult result = LevelFileReader::Read(c.text, "Broken.json");
        EXPECT_FALSE(result.Ok());
        bool found = false;
        for (const LevelIssue& issue : result.Errors()) {
            EXPECT_EQ(issue.file, "Broken.json");
            // Path and reason must match on the same issue; a right path with another issue's
            // reason does not count. Further errors beside the expected one are tolerated here,
            // and the next test is the one that checks for an exact list.
            found = found || (issue.path == c.path && issue.reason.find(c.reason) != std::string::npos);
        }
        EXPECT_TRUE(found) << "expected " << c.path << ": ..." << c.reason << "\ngot:" << Describe(result);
    }
}

TEST(LevelFileReaderTest, EveryErrorOfAFileIsReported) {
    // Three faults over two sub-levels: a negative side target in the first, then a number for
    // haveKey and an unknown dish in the second. A reader that stopped at the first fault, or at
    // the first faulty sub-level, would report too few.
    const std::string text = OneLevel(Sub(R"("sideTarget": -1)") + "," +
                                      Sub(R"("haveKey": 1)", R"([{"serveItems": ["toast"]}])"));
    LevelFileResult result = LevelFileReader::Read(text, "Many.json");
    EXPECT_FALSE(result.Ok());
    std::vector<std::string> paths;
    for (const LevelIssue& issue : result.Errors()) paths.push_back(issue.path);
    // Comparing whole lists also fixes the order and rules out follow-up errors caused by an
    // earlier one.
    EXPECT_EQ(paths, (std::vector<std::string>{
                         "levels[0].subLevels[0].sideTarget", "levels[0].subLevels[1].haveKey",
                         "levels[0].subLevels[1].customerDataList[0].serveItems[0]"}));
}

// These values are odd but usable, so the file must load and the oddity appear as a warning only.
TEST(LevelFileReaderTest, DoubtfulValuesLoadWithAWarning) {
    struct Case {
        const char* name;
        std::string extra;
        std::string path;
        std::string reason;
    };
    // Each extra field gives exactly one warning. With "levelNo": 3 in the only level, the stated
    // 3 is set against position 1, giving "is 3 but this is level 1".
    const Case cases[] = {
        {"side target above 3", R"("sideTarget": 4)", "levels[0].subLevels[0].sideTarget",
         "arms no side target"},
        {"level number off its position", R"("levelNo": 3)", "levels[0].subLevels[0].levelNo",
         "is 3 but this is level 1"},
        {"sub-level number off its position", R"("subLevelNo": 2)", "levels[0].subLevels[0].subLevelNo",
         "is 2 but this is sub-level 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LevelFileResult result = LevelFileReader::Read(OneLevel(Sub(c.extra)), "Doubtful.json");
        ASSERT_TRUE(result.Ok()) << Describe(result);
        // The exact count also guarantees that index 0 below exists.
        ASSERT_EQ(result.Warnings().size(), 1u) << Describe(result);
        EXPECT_EQ(result.Warnings()[0].path, c.path);
        EXPECT_NE(result.Warnings()[0].reason.find(c.reason), std::string::npos) << Describe(result);
        EXPECT_NE(result.Warnings()[0].Line().find("warning: "), std::string::npos);
    }
    // The odd code is kept: the level controller arms nothing for it.
    LevelFileResult odd = LevelFileReader::Read(OneLevel(Sub(R"("sideTarget": 7)")), "Odd.json");
    ASSERT_TRUE(odd.Ok());
    // The value comes through as written, neither clamped to 3 nor reset to 0.
    EXPECT_EQ(odd.levels->levels[0].subLevels[0].sideTarget, 7);
}

TEST(LevelFileReaderTest, DamagedTextNeverCrashes) {
    // Every cut and a byte changed at every position of a valid file either
    // loads or reports at least one error; nothing throws.
    const std::string valid = kTwoLevels;
    // Chosen to upset the parser in different ways: a zero byte inside the text, a quote that
    // opens or ends a string early, unbalanced brackets, a stray letter, and a byte that is never
    // valid in UTF-8.
    const char replacements[] = {'\0', '"', '{', ']', 'x', '\xff'};
    // Runs from the empty text up to one byte short of the whole. The full length is left out
    // because it would load.
    for (std::size_t cut = 0; cut < valid.size(); ++cut) {
        LevelFileResult result = LevelFileReader::Read(valid.substr(0, cut), "Cut.json");
        EXPECT_FALSE(result.Ok()) << "cut at " << cut;
        EXPECT_FALSE(result.Errors().empty()) << "cut at " << cut;
    }
    for (std::size_t at = 0; at < valid.size(); ++at) {
        for (char replacement : replacements) {
            // Starts from a fresh copy each time, so exactly one position is overwritten and
            // damage does not pile up.
            std::string damaged = valid;
            damaged[at] = replacement;
            LevelFileResult result = LevelFileReader::Read(damaged, "Damaged.json");
            // A changed byte need not break the file: an 'x' inside the "_note" text still loads.
            // So the check is only that the result is consistent, either Ok or with at least one
            // error.
            EXPECT_EQ(result.Ok(), result.Errors().empty()) << "byte " << at;
        }
    }
}

TEST(LevelFileReaderTest, DeepNestingIsRejectedWithoutCrashing) {
    // A parser that calls itself for each open bracket could run out of stack at this depth, which
    // would end the whole test program and not just fail this test.
    const std::string deep(100000, '[');
    LevelFileResult result = LevelFileReader::Read(deep, "Deep.json");
    EXPECT_FALSE(result.Ok());
    // Stops the test before Errors()[0] is read from an empty list.
    ASSERT_FALSE(result.Errors().empty());
    EXPECT_NE(result.Errors()[0].reason.find("malformed JSON"), std::string::npos);
}

TEST(LevelFileReaderTest, MissingFileIsOneError) {
    LevelFileResult result = LevelFileReader::ReadFile("/nonexistent/folder/NoSuchRes.json");
    EXPECT_FALSE(result.Ok());
    // Counts all issues, so a warning beside the error would fail too.
    ASSERT_EQ(result.issues.size(), 1u);
    // The issue names only the last part of the path, without the folders.
    EXPECT_EQ(result.issues[0].file, "NoSuchRes.json");
    EXPECT_NE(result.issues[0].reason.find("cannot open"), std::string::npos);
}

}  // namespace
