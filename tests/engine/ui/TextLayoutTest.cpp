/*
 * Checks how text is fitted into a box, first through LayOutText alone, then through the Text
 * component on a scene object. A table of cases compares font size, line breaks and the fits flag,
 * using a measurer whose widths are plain arithmetic. The component tests install that measurer
 * globally, change text, box or alignment and ask for the layout again; it is a fixture member, so
 * it is uninstalled before the fixture goes.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/EngineFixture.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/TextMeasure.h"
#include "HalfEmMeasurer.h"
#include "support/EngineTestWorld.h"

using namespace engine;

namespace {

using HalfEm = uitest::HalfEmMeasurer;

struct FitCase {
    const char* name;
    std::string text;
    Vec2 box;
    float fontSize, minFontSize;
    bool wrap;
    float drawnSize;
    std::vector<std::string> lines;
    // False when even minFontSize is too wide: 12 letters at 20 are 120 px in a box of 100, and
    // the text is still laid out at 20.
    bool fits;
};
void PrintTo(const FitCase& c, std::ostream* os) { *os << c.name; }

class TextFitTest : public testsupport::EngineTestWorld, public ::testing::WithParamInterface<FitCase> {};

}  // namespace

// Wrapping is weighed against size: in 250 x 90 one line would have to drop to about 29, so two
// lines at 40 win (200 and 120 px wide, 80 high); in 300 x 90 one line at 35 is preferred to two
// at 40.
TEST_P(TextFitTest, TakesTheLargestSizeThatFits) {
    const FitCase& c = GetParam();
    TextFitRules rules;
    rules.fontSize = c.fontSize;
    rules.minFontSize = c.minFontSize;
    rules.wrap = c.wrap;
    HalfEm measure;
    const TextLayout layout = LayOutText(c.text, c.box, rules, measure);
    EXPECT_FLOAT_EQ(layout.fontSize, c.drawnSize);
    EXPECT_EQ(layout.lines, c.lines);
    EXPECT_EQ(layout.fits, c.fits);
    // A side of 0 means unlimited, so there is nothing to compare with; the half pixel is
    // tolerance for rounding.
    if (c.fits && c.box.x > 0) {
        EXPECT_LE(layout.size.x, c.box.x + 0.5f);
    }
    if (c.fits && c.box.y > 0) {
        EXPECT_LE(layout.size.y, c.box.y + 0.5f);
    }
}

// "Quitter le niveau" is 17 letters: 340 px wide at 40, 8.5 px per unit of font size.
INSTANTIATE_TEST_SUITE_P(
    Texts, TextFitTest,
    ::testing::Values(
        FitCase{"fits as it is", "Resume", {300, 60}, 40, 20, true, 40, {"Resume"}, true},
        FitCase{"one line shrinks to the width", "Quitter le niveau", {300, 50}, 40, 20, true, 35,
                {"Quitter le niveau"}, true},
        FitCase{"wraps at a space when two lines fit", "Quitter le niveau", {250, 90}, 40, 20, true, 40,
                {"Quitter le", "niveau"}, true},
        FitCase{"one line a little smaller beats two", "Quitter le niveau", {300, 90}, 40, 20, true, 35,
                {"Quitter le niveau"}, true},
        FitCase{"wrapping off only shrinks", "Quitter le niveau", {300, 90}, 40, 20, false, 35,
                {"Quitter le niveau"}, true},
        FitCase{"shrinks and wraps into three lines", "one two three four five", {100, 60}, 30, 10, true, 20,
                {"one two", "three four", "five"}, true},
        FitCase{"too long a word stops at the smallest size", "Unbelievably", {100, 50}, 40, 20, true, 20,
                {"Unbelievably"}, false},
        FitCase{"a plain space before a colon may start a line with it", "aaaa bbbb : cc", {200, 120}, 40, 20, true,
                40, {"aaaa bbbb", ": cc"}, true},
        // U+00A0 is two bytes, so one em wide for this measurer: "bbbb\u00a0:" is seven half-ems.
        FitCase{"a non-breaking space keeps the colon with its word", "aaaa bbbb\u00a0: cc", {200, 120}, 40, 20,
                true, 40, {"aaaa", "bbbb\u00a0: cc"}, true},
        FitCase{"a non-breaking space never becomes a break", "aa\u00a0bb\u00a0cc\u00a0dd", {140, 120}, 40, 10,
                true, 20, {"aa\u00a0bb\u00a0cc\u00a0dd"}, true},
        FitCase{"new lines are kept", "a\nb", {100, 100}, 40, 20, true, 40, {"a", "b"}, true},
        FitCase{"new lines shrink to the height", "a\nb\nc", {100, 90}, 40, 20, true, 30, {"a", "b", "c"}, true},
        FitCase{"no rectangle, no limit", "Retour à la carte", {0, 0}, 40, 20, true, 40, {"Retour à la carte"},
                true}),
    [](const ::testing::TestParamInfo<FitCase>& info) {
        // gtest accepts only letters, digits and underscores here, so "fits as it is" becomes
        // "fitsasitis". Case names must still differ once spaces and punctuation are gone.
        std::string name;
        for (const char* p = info.param.name; *p; ++p)
            if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
        return name;
    });

namespace {
class TextComponentTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        TextMeasure::Install(&measure);
    }
    void TearDown() override {
        TextMeasure::Uninstall(&measure);
        EngineTest::TearDown();
    }
    HalfEm measure;
};
}  // namespace

// Nothing tells the component that something changed; Layout() has to notice it from the text,
// size and measurer it finds. The 340 px at size 40 shrink to 35 in a width of 300 and return to
// 40 in 600.
TEST_F(TextComponentTest, LayoutFollowsTheTextItsRectangleAndTheMeasurer) {
    SceneObject* o = world->CreateObject("Label");
    o->size = {300, 50};
    auto* text = o->AddComponent<Text>();
    text->fontSize = 40;
    text->text = "Resume";
    EXPECT_FLOAT_EQ(text->Layout().fontSize, 40);
    text->text = "Quitter le niveau";
    EXPECT_FLOAT_EQ(text->Layout().fontSize, 35) << "a new text is laid out again";
    o->size = {600, 50};
    EXPECT_FLOAT_EQ(text->Layout().fontSize, 40) << "so is a new rectangle";
    EXPECT_EQ(text->FitRules().minFontSize, 20) << "half the size unless told";

    o->size = {300, 50};
    text->shrinkToFit = false;
    text->wrap = false;
    EXPECT_FALSE(text->Layout().fits);
    TextMeasure::Uninstall(&measure);
    const float estimated = text->Layout().size.x;
    EXPECT_NE(estimated, 340.0f) << "the estimate took over";
    // Text and box are the same as for the estimate, so 340 comes back only if a layout is not
    // reused across a change of measurer.
    TextMeasure::Install(&measure);
    EXPECT_FLOAT_EQ(text->Layout().size.x, 340.0f);
}

// The parent's scale halves everything: the label spans x 0 to 200 and y 25 to 75, and the text
// becomes 50 x 20. Its left edge is thus 0, 100 - 25 = 75 or 200 - 50 = 150; the bottom stays at
// 50 - 10 = 40 because the text is centred vertically in all three cases.
TEST_F(TextComponentTest, DrawnRectangleFollowsAlignmentAndScale) {
    SceneObject* parent = world->CreateObject("Popup");
    parent->localScale = {0.5f, 0.5f};
    SceneObject* o = world->CreateObject("Label", parent);
    o->localPosition = {200, 100};
    o->size = {400, 100};
    auto* text = o->AddComponent<Text>();
    text->fontSize = 40;
    text->text = "Hello";  // 100 x 40
    struct Case {
        TextAlign align;
        float left;
    };
    // The label's world rectangle: centre (100, 50), 200 x 50.
    for (const Case& c : {Case{TextAlign::Left, 0.0f}, Case{TextAlign::Center, 75.0f}, Case{TextAlign::Right, 150.0f}}) {
        text->align = c.align;
        Vec2 bottomLeft, size;
        text->DrawnWorldRect(bottomLeft, size);
        EXPECT_FLOAT_EQ(size.x, 50.0f);
        EXPECT_FLOAT_EQ(size.y, 20.0f);
        EXPECT_FLOAT_EQ(bottomLeft.x, c.left);
        EXPECT_FLOAT_EQ(bottomLeft.y, 40.0f);
    }
}
