/*
 * Checks that a box grows around its label within its size limits and is pushed back on screen.
 * The setup installs a measurer with hand-computable widths, then builds a box with a text child;
 * tests change the text, limits or position and refit by a direct call or by running a frame.
 */
#include <gtest/gtest.h>

#include "engine/core/EngineFixture.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/FitToText.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMeasure.h"
#include "HalfEmMeasurer.h"

using namespace engine;

namespace {

using HalfEm = uitest::HalfEmMeasurer;

class FitToTextTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        TextMeasure::Install(&measure);
        toast = world->CreateObject("Toast");
        SceneObject* label = world->CreateObject("Text", toast);
        text = label->AddComponent<Text>();
        text->fontSize = 40;  // 20 px a letter
        fit = toast->AddComponent<FitToText>();
        fit->text = text;
        fit->padding = {60, 20};
        fit->maxWidth = 1000;
    }
    void TearDown() override {
        // The measurer is a member of this fixture, so it is uninstalled before it goes out of
        // existence.
        TextMeasure::Uninstall(&measure);
        EngineTest::TearDown();
    }
    HalfEm measure;
    SceneObject* toast = nullptr;
    Text* text = nullptr;
    FitToText* fit = nullptr;
};

}  // namespace

TEST_F(FitToTextTest, GrowsToItsTextAndWrapsPastTheLargestWidth) {
    text->text = "Locked";  // 120 x 40
    fit->Fit();
    // Padding is the total for both sides: 120 + 60 wide and 40 + 20 high.
    EXPECT_EQ(toast->size, (Vec2{180, 60}));
    EXPECT_EQ(text->Owner()->size, (Vec2{120, 40}));

    fit->minSize = {300, 110};
    fit->Fit();
    EXPECT_EQ(toast->size, (Vec2{300, 110}));

    // 60 letters: 1200 px on one line, more than 1000 - 60 allows.
    text->text = "Unlocks at level six of the breakfast house, come back later";
    // Nothing calls the fit directly here. The label was 120x40, so two full-size lines fit only
    // if the frame itself resized it.
    Frame();
    EXPECT_EQ(text->Layout().lines.size(), 2u);
    EXPECT_TRUE(text->Layout().fits) << "drawn at its full size inside the grown rectangle";
    EXPECT_FLOAT_EQ(text->Layout().fontSize, 40.0f);
    EXPECT_LE(toast->size.x, 1000.0f);
    EXPECT_FLOAT_EQ(toast->size.y, 110.0f) << "two lines of 40 and the padding are still under the minimum";
}

TEST_F(FitToTextTest, StaysOnScreenAsItWillStandAfterPoppingIn) {
    text->text = "A message of thirty letters ok";  // 600 px
    toast->localPosition = {800, 500};             // near the top right corner
    // Measured at this scale the box would have no extent and never reach an edge, so the fit has
    // to reckon with its full size.
    toast->localScale = {0, 0};                     // about to pop in
    fit->Fit();
    // 660 x 60: its right edge at most 940, its top at most 520.
    EXPECT_FLOAT_EQ(toast->localPosition.x, 940 - 330);
    EXPECT_FLOAT_EQ(toast->localPosition.y, 520 - 30);
    toast->localScale = {1, 1};
    fit->Fit();
    EXPECT_FLOAT_EQ(toast->localPosition.x, 610) << "grown in, it does not move again";

    fit->keepOnScreen = false;
    toast->localPosition = {-900, 0};
    // The left edge lies at -1230, yet the box stays put because the flag is off.
    fit->Fit();
    EXPECT_FLOAT_EQ(toast->localPosition.x, -900);
}
