/*
 * Draws real widgets on an offscreen canvas and judges them by pixels read back from it, with the
 * origin at the centre of the picture. The button tests build the same picture, change its state
 * through pointer calls or flags, step frames so the change can play out, then sample colours. The
 * label test searches for ink outside the rectangle, then compares the drawn width with the
 * measured one.
 */
#include <unistd.h>

#include "RenderFixture.h"
#include "engine/sdl/TtfTextMeasurer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

using engine::Color;
using engine::OffscreenCanvas;
using engine::Vec2;
using rendertest::RenderTest;

namespace {

constexpr const char* kBlack = "#000000";
constexpr const char* kWhite = "#FFFFFF";

class WidgetLookTest : public RenderTest {
protected:
    // A 400x200 button at the centre: a grey picture with a white child at its right edge.
    engine::Button* MakeButton() {
        engine::Image* face = AddImage("Button", {0, 0}, {400, 200}, "t/white", Color::FromHex("#808080"));
        face->raycastTarget = true;
        // The child covers x from 180 to 200, so a probe at 196 meets white while its mirror at
        // -196 meets bare grey.
        AddImage("Edge", {190, 0}, {20, 200}, "t/white", Color::White(), face->Owner());
        return face->Owner()->AddComponent<engine::Button>();
    }
    // Steps are a fixed 60th of a second, so 20 frames give an animation a third of a second to
    // settle.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world->Step(1.0f / 60.0f);
    }
    // Draws the whole world again on each call, so the colour belongs to the state at that moment.
    Color Render(Vec2 at) {
        canvas.Render(*world);
        return At(canvas, at);
    }
    OffscreenCanvas canvas;
};

}  // namespace

TEST_F(WidgetLookTest, AHeldButtonIsDrawnSquashedWithWhatIsOnIt) {
    MakeButton();
    EXPECT_TRUE(Near(Render({196, 0}), kWhite)) << "the edge child at rest";
    EXPECT_TRUE(Near(Render({-196, 0}), "#808080"));
    world->PointerDown({0, 0});
    Frames(20);
    // 0.92 of 200 half-width is 184: the outer 16 pixels are bare now.
    EXPECT_TRUE(Near(Render({196, 0}), kBlack)) << "squashed towards its pivot";
    EXPECT_TRUE(Near(Render({-196, 0}), kBlack));
    // Squashed, the child spans 165.6 to 184. At rest 178 would be grey, so white here proves that
    // the child scaled too.
    EXPECT_TRUE(Near(Render({178, 0}), kWhite)) << "the child came along";
    EXPECT_NE(world->HitTest({196, 0}), nullptr) << "the squash is drawn only: taps still land on the whole button";
    world->PointerUp({0, 0});
    Frames(40);
    EXPECT_TRUE(Near(Render({196, 0}), kWhite)) << "back to its size after the bounce";
}

TEST_F(WidgetLookTest, HoverLightsAndDisabledDims) {
    engine::Button* button = MakeButton();
    const Color rest = Render({0, 0});
    world->PointerMove({0, 0});
    Frames(20);
    const Color lit = Render({0, 0});
    EXPECT_GT(lit.r, rest.r + 0.1f) << "hovered";
    // The pointer leaves first, so the hover light can't mix with the dimming measured next.
    world->PointerLeave();
    button->interactable = false;
    Frames(20);
    const Color dim = Render({0, 0});
    EXPECT_LT(dim.r, rest.r * 0.7f) << "disabled";
    EXPECT_LT(Render({196, 0}).r, 0.7f) << "what is on it is dimmed too";
    // No frame is stepped after this: the very next drawing must already show the plain colour.
    button->dimWhenDisabled = false;
    EXPECT_TRUE(Near(Render({0, 0}), "#808080"));
}

TEST_F(WidgetLookTest, ALongLabelShrinksAndWrapsInsideItsRectangle) {
    engine::TtfTextMeasurer measurer;
    ASSERT_TRUE(measurer.Ok());
    engine::SceneObject* label = world->CreateObject("Label", scene);
    label->size = {300, 100};
    auto* text = label->AddComponent<engine::Text>();
    text->text = "Quitter le niveau";
    text->fontSize = 60;
    text->bold = true;
    text->color = Color::White();
    // Samples every fourth pixel and counts near-white ones outside the 300x100 label, whose half
    // sides are 150 and 50.
    auto inkOutside = [&] {
        canvas.Render(*world);
        int ink = 0;
        for (float x = -400; x <= 400; x += 4)
            for (float y = -100; y <= 100; y += 4) {
                const bool inside = std::fabs(x) < 150 && std::fabs(y) < 50;
                if (!inside && Near(At(canvas, {x, y}), kWhite, 0.3f)) ++ink;
            }
        return ink;
    };
    EXPECT_EQ(inkOutside(), 0);
    EXPECT_TRUE(text->Layout().fits);
    EXPECT_LT(text->Layout().fontSize, 60.0f);
    text->shrinkToFit = false;
    text->wrap = false;
    EXPECT_GT(inkOutside(), 20) << "without fitting it spills out";

    // The real font's measure agrees with what is drawn, to a pixel or two.
    text->shrinkToFit = true;
    text->wrap = true;
    label->size = {1600, 100};
    text->text = "HHHHHHHH";
    canvas.Render(*world);
    // Both start beyond the scanned range, so the first inked pixel replaces them. With no ink the
    // difference is -4000 and the check fails.
    int left = 2000, right = -2000;
    for (float x = -800; x <= 800; x += 1)
        if (Near(At(canvas, {x, 0}), kWhite, 0.3f)) {
            left = std::min(left, static_cast<int>(x));
            right = std::max(right, static_cast<int>(x));
        }
    EXPECT_NEAR(static_cast<float>(right - left), text->Layout().size.x, 12.0f);
}
