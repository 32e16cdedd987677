/*
 * Checks how an expected text is compared with a JSON value, and how a query finds its value in a
 * dump. The two halves are tested apart: Matches gets its values directly, while Resolve searches
 * a small handmade dump with two objects. Resolve answers with a pointer, or with null and a
 * reason in `why`.
 */
#include <gtest/gtest.h>

#include "engine/automation/DumpQuery.h"

using engine::DumpQuery;
using nlohmann::json;

// The tolerance is about a thousandth: 1.0004 passes for 1 and 1.01 does not, while at 1000 a
// difference of 0.5 passes and 2 does not. It also applies inside lists. Lists must have equal
// length and objects the same keys, so an extra "y" is a mismatch. Text that is not JSON, such as
// ui/button_green, is compared as it stands.
TEST(DumpQueryTest, ExpectedValuesMatchLikeAPersonWouldRead) {
    struct Case {
        const char* expected;
        json actual;
        bool matches;
    };
    const Case cases[] = {
        {"1", 1, true},
        {"1", 1.0004, true},
        {"1", 1.01, false},
        {"0.5", 0.5, true},
        {"1000", 1000.5, true},  // a thousandth, relative
        {"1000", 1002, false},
        {"\"Pressed 1\"", "Pressed 1", true},
        {"\"Pressed 1\"", "Pressed 2", false},
        {"Pressed 1", "Pressed 1", true},
        {"ui/button_green", "ui/button_green", true},
        {"5", "5", true},       // unquoted number against a text that reads the same
        {"\"5\"", 5, false},    // quoted means text
        {"true", true, true},
        {"true", false, false},
        {"true", "true", true},
        {"null", nullptr, true},
        {"#5BBF4AFF", "#5BBF4AFF", true},
        {"[\"TestScene\"]", json::array({"TestScene"}), true},
        {"[1, 2]", json::array({1, 2.0001}), true},
        {"[1, 2]", json::array({1}), false},
        {"{\"x\": 0, \"y\": 10}", json{{"x", 0.0}, {"y", 10.0}}, true},
        {"{\"x\": 0}", json{{"x", 0.0}, {"y", 10.0}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.expected) + " vs " + c.actual.dump());
        EXPECT_EQ(DumpQuery::Matches(c.expected, c.actual), c.matches);
    }
}

// A Key splits at dots and takes a number as a list index, so objects.1.text reads the second
// object. An Object query first finds the entry by its path, then follows the field from there.
// JSON pointers know only the escapes ~0 and ~1, which makes /objects/~9 malformed rather than
// absent.
TEST(DumpQueryTest, TargetsFindValuesOrSayWhyNot) {
    const json dump = {{"timeScale", 1.0},
                       {"preferences", {{"int", {{"Music", 1}}}}},
                       {"objects", json::array({{{"path", "Canvas"}, {"text", "top"}},
                                                {{"path", "Canvas/Button"},
                                                 {"text", "Pressed 1"},
                                                 {"position", {{"x", 10.0}, {"y", -4.0}}},
                                                 {"components", json::array({"Image", "Button"})}}})}};
    struct Case {
        DumpQuery query;
        // Because null marks a failed lookup, this table cannot expect a field whose own value is
        // null.
        json found;           // null: not found
        const char* why = "";
    };
    const Case cases[] = {
        {{DumpQuery::Kind::Key, "timeScale", ""}, 1.0},
        {{DumpQuery::Kind::Key, "preferences.int.Music", ""}, 1},
        {{DumpQuery::Kind::Key, "objects.1.text", ""}, "Pressed 1"},
        {{DumpQuery::Kind::Pointer, "/objects/1/position/y", ""}, -4.0},
        {{DumpQuery::Kind::Object, "text", "Canvas/Button"}, "Pressed 1"},
        {{DumpQuery::Kind::Object, "position.x", "Canvas/Button"}, 10.0},
        {{DumpQuery::Kind::Object, "components.1", "Canvas/Button"}, "Button"},
        {{DumpQuery::Kind::Key, "frameCount", ""}, nullptr, "there is no field 'frameCount'"},
        {{DumpQuery::Kind::Key, "objects.9", ""}, nullptr, "'9' is not an index of a list of 2"},
        {{DumpQuery::Kind::Key, "timeScale.x", ""}, nullptr, "has no fields"},
        {{DumpQuery::Kind::Key, "preferences..int", ""}, nullptr, "empty part"},
        {{DumpQuery::Kind::Pointer, "/objects/7", ""}, nullptr, "there is nothing at /objects/7"},
        {{DumpQuery::Kind::Pointer, "/objects/~9", ""}, nullptr, "is not a JSON pointer"},
        {{DumpQuery::Kind::Object, "text", "Canvas/Nope"}, nullptr, "there is no object \"Canvas/Nope\""},
        {{DumpQuery::Kind::Object, "sprite", "Canvas/Button"}, nullptr, "there is no field 'sprite'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.query.Describe());
        std::string why;
        const json* found = c.query.Resolve(dump, why);
        if (c.found.is_null()) {
            EXPECT_EQ(found, nullptr);
            // Only a fragment is compared, so the wording around it may change without breaking
            // the case.
            EXPECT_NE(why.find(c.why), std::string::npos) << why;
        } else {
            // This has to stop the test, as the next line dereferences the pointer.
            ASSERT_NE(found, nullptr) << why;
            EXPECT_EQ(*found, c.found);
        }
    }
    EXPECT_EQ((DumpQuery{DumpQuery::Kind::Object, "text", "Canvas/Button"}).Describe(), "object \"Canvas/Button\" text");
}
