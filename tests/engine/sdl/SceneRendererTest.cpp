/*
 * Renders small scenes into memory and checks chosen pixels to pin down where and in what order
 * things are drawn: letterbox, fills, rounding, mirroring, rotation, sibling order, blending,
 * clipping, placeholders, text and extreme values. Expected positions are given in world units,
 * with y up and the origin in the middle, and At turns them into output pixels. Undrawn areas are
 * expected to be black, which is how a test tells that something was left out. Where a black pixel
 * alone would not prove that, the counts in LastStats are checked as well.
 */
#include <unistd.h>

#include <limits>

#include "RenderFixture.h"
#include "engine/sdl/SceneRenderer.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

using engine::Color;
using engine::FillMethod;
using engine::OffscreenCanvas;
using engine::Vec2;
using rendertest::RenderTest;

namespace {

constexpr const char* kBlack = "#000000";
constexpr const char* kWhite = "#FFFFFF";
constexpr const char* kRed = "#FF0000";
constexpr const char* kBlue = "#0000FF";

// Output sizes every drawing test runs at: the canvas itself, a square
// window (bars above and below) and a wide one (bars left and right).
const std::pair<int, int> kOutputs[] = {{1920, 1080}, {1000, 1000}, {1200, 400}};

}  // namespace

using SceneRendererTest = RenderTest;

TEST_F(SceneRendererTest, ImageIsTintedAndLetterboxedInEveryOutputShape) {
    AddImage("Floor", {0, 0}, {1920, 1080}, "t/white", Color::FromHex("#FFF4E0"));
    // Covers x -400 to -200 and y 0 to 200, so the check at (500, -300) sees only the floor.
    AddImage("Tile", {-300, 100}, {200, 200}, "t/white", Color::FromHex("#5BBF4A"));
    for (auto [w, h] : kOutputs) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        OffscreenCanvas canvas(w, h);
        ASSERT_TRUE(canvas.Ok()) << canvas.Error();
        canvas.Render(*world);
        EXPECT_TRUE(Near(At(canvas, {-300, 100}), "#5BBF4A"));
        EXPECT_TRUE(Near(At(canvas, {500, -300}), "#FFF4E0"));
        // The bars: the first and last row or column of the output.
        if (h * 16 > w * 9) {
            // At 1000x1000 the 16:9 picture is 562.5 pixels high, which leaves bars of about 219
            // pixels above and below. At 1920x1080 both products are 17280, so neither branch runs
            // and no bars are expected.
            EXPECT_TRUE(Near(canvas.PixelAt(w / 2, 2), kBlack));
            EXPECT_TRUE(Near(canvas.PixelAt(w / 2, h - 3), kBlack));
        } else if (h * 16 < w * 9) {
            // At 1200x400 the picture is about 711 pixels wide, leaving some 244 pixels at each
            // side.
            EXPECT_TRUE(Near(canvas.PixelAt(2, h / 2), kBlack));
            EXPECT_TRUE(Near(canvas.PixelAt(w - 3, h / 2), kBlack));
        }
    }
}

// One fill setting with the points that show whether it drew the right part. The points are
// shares, not pixels, so the same case holds at every output size.
struct FillCase {
    const char* name;
    FillMethod method;
    // Its meaning depends on the method: in the cases below 0 is left, bottom or top and 1 is
    // right, top or right, for horizontal, vertical and radial fills in that order.
    int origin;
    bool clockwise;
    float amount;
    // Points inside a 400x400 image centred at the origin, as shares of its
    // half size (-1..1, y up), and whether each is drawn.
    std::vector<std::pair<Vec2, bool>> points;
};

// GoogleTest finds this through the argument's type and prints the case name when a case fails,
// instead of the raw bytes of the struct.
void PrintTo(const FillCase& c, std::ostream* os) { *os << c.name; }

class FillTest : public RenderTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(FillTest, DrawsOnlyTheFilledShare) {
    const FillCase& c = GetParam();
    engine::Image* image = AddImage("Fill", {0, 0}, {400, 400}, "t/white", Color::FromHex("#5BBF4A"));
    image->fillMethod = c.method;
    image->fillOrigin = c.origin;
    image->fillClockwise = c.clockwise;
    image->fillAmount = c.amount;
    // Software drawing cuts radial fills out of a copy; graphics cards draw
    // a fan of triangles. Both must show the same.
    for (bool baked : {true, false})
    for (auto [w, h] : kOutputs) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h) + (baked ? " baked" : " fan"));
        OffscreenCanvas canvas(w, h);
        // Set before the first Render, so that nothing in this new canvas has been drawn the other
        // way.
        canvas.Scene().Sprites().SetBakeTints(baked);
        canvas.Render(*world);
        for (auto [share, drawn] : c.points) {
            SCOPED_TRACE("point " + std::to_string(share.x) + ", " + std::to_string(share.y));
            // Half of 400 is 200, so the share (0.5, -0.5) is read at world (100, -100). Nothing
            // lies behind the image, so a point that is not filled must be black.
            EXPECT_TRUE(Near(At(canvas, share * 200.0f), drawn ? "#5BBF4A" : kBlack));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Fills, FillTest,
    ::testing::Values(
        FillCase{"HorizontalHalfFromLeft", FillMethod::Horizontal, 0, true, 0.5f,
                 {{{-0.5f, 0}, true}, {{-0.9f, 0.9f}, true}, {{0.5f, 0}, false}, {{0.9f, -0.9f}, false}}},
        FillCase{"HorizontalQuarterFromRight", FillMethod::Horizontal, 1, true, 0.25f,
                 {{{0.75f, 0}, true}, {{0.25f, 0}, false}, {{-0.5f, 0}, false}}},
        FillCase{"VerticalFromBottom", FillMethod::Vertical, 0, true, 0.3f,
                 {{{0, -0.8f}, true}, {{0, -0.2f}, false}, {{0, 0.6f}, false}}},
        FillCase{"VerticalFromTop", FillMethod::Vertical, 1, true, 0.3f,
                 {{{0, 0.8f}, true}, {{0, 0.2f}, false}, {{0, -0.6f}, false}}},
        FillCase{"RadialThreeQuartersClockwiseFromTop", FillMethod::Radial360, 0, true, 0.75f,
                 {{{0.5f, 0.5f}, true}, {{0.5f, -0.5f}, true}, {{-0.5f, -0.5f}, true}, {{-0.5f, 0.5f}, false}}},
        FillCase{"RadialEighthClockwise", FillMethod::Radial360, 0, true, 0.125f,
                 {{{0.3f, 0.8f}, true}, {{0.8f, 0.3f}, false}, {{-0.3f, 0.8f}, false}}},
        FillCase{"RadialQuarterCounterClockwise", FillMethod::Radial360, 0, false, 0.25f,
                 {{{-0.5f, 0.5f}, true}, {{0.5f, 0.5f}, false}, {{-0.5f, -0.5f}, false}}},
        FillCase{"RadialHalfFromRight", FillMethod::Radial360, 1, true, 0.5f,
                 {{{0.5f, -0.5f}, true}, {{-0.5f, -0.5f}, true}, {{0.5f, 0.5f}, false}, {{-0.5f, 0.5f}, false}}},
        FillCase{"FullAmountDrawsAll", FillMethod::Radial360, 0, true, 1.0f,
                 {{{-0.9f, 0.9f}, true}, {{0.9f, -0.9f}, true}}},
        FillCase{"NothingFilled", FillMethod::Horizontal, 0, true, 0.0f, {{{-0.9f, 0}, false}, {{0, 0}, false}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SceneRendererTest, SoftwareDrawingRoundsEachEdgeToTheNearestPixel) {
    // SDL's software drawing would cut position and size down to whole
    // pixels, shifting a picture up to a pixel from where a graphics card
    // puts it. Output columns of the 1920x1080 canvas: x = world x + 960.
    struct Case {
        const char* what;
        float left, right;   // edges in output pixels
        // Both columns are inside the box; their outer neighbours must be black.
        int firstDrawn, lastDrawn;
    };
    // The right edge is exclusive. 100.6 rounds to 101 and 200.4 to 200, so columns 101 to 199 are
    // drawn; 300.4 becomes 300 and 400.6 becomes 401, so the last column is 400.
    const Case cases[] = {
        {"left edge rounds up, right edge down", 100.6f, 200.4f, 101, 199},
        {"left edge rounds down, right edge up", 300.4f, 400.6f, 300, 400},
        {"whole pixels stay", 500.0f, 600.0f, 500, 599},
    };
    // Runs the cases through both ways of drawing, with a texture and as a plain filled rectangle,
    // since each has to round alike.
    for (const char* sprite : {"t/white", ""}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (*sprite ? " (sprite)" : " (plain rectangle)"));
            world = std::make_unique<engine::Engine>();
            // The old canvas object went with the replaced engine. It must be made anew before
            // AddImage, which uses `scene` as the parent.
            scene = world->CreateObject("Canvas");
            scene->size = {1920, 1080};
            // Turns the edges into a centre and a width: 100.6 and 200.4 give x 150.5 - 960 =
            // -809.5 and a width of 99.8.
            AddImage("Box", {(c.left + c.right) / 2 - 960.0f, 0}, {c.right - c.left, 100}, sprite,
                     Color::FromHex(kRed));
            OffscreenCanvas canvas;
            canvas.Render(*world);
            // Row 540 is world y 0, which runs through the middle of the 100 high box, so only the
            // left and right edges matter.
            EXPECT_TRUE(Near(canvas.PixelAt(c.firstDrawn - 1, 540), kBlack));
            EXPECT_TRUE(Near(canvas.PixelAt(c.firstDrawn, 540), kRed));
            EXPECT_TRUE(Near(canvas.PixelAt(c.lastDrawn, 540), kRed));
            EXPECT_TRUE(Near(canvas.PixelAt(c.lastDrawn + 1, 540), kBlack));
        }
    }
}

TEST_F(SceneRendererTest, MirroredImageShowsTheOtherEndOfItsSprite) {
    engine::Image* image = AddImage("Halves", {0, 0}, {400, 400}, "t/halves");
    OffscreenCanvas canvas;
    canvas.Render(*world);
    EXPECT_TRUE(Near(At(canvas, {-100, 0}), kRed));
    EXPECT_TRUE(Near(At(canvas, {100, 0}), kBlue));

    // A negative x scale swaps the two halves about the pivot, while the image still covers -200
    // to 200.
    image->Owner()->localScale = {-1, 1};
    canvas.Render(*world);
    EXPECT_TRUE(Near(At(canvas, {-100, 0}), kBlue));
    EXPECT_TRUE(Near(At(canvas, {100, 0}), kRed));

    // A mirrored horizontal fill still fills from the left of the screen,
    // showing the part of the sprite that lands there.
    image->fillMethod = FillMethod::Horizontal;
    // Half of the width leaves -200 to 0 on the screen. The mirrored sprite has its blue half
    // there, so red at this place would mean that the wrong part of the sprite was cut out.
    image->fillAmount = 0.5f;
    canvas.Render(*world);
    EXPECT_TRUE(Near(At(canvas, {-100, 0}), kBlue));
    EXPECT_TRUE(Near(At(canvas, {100, 0}), kBlack));

    // A radial fill too runs clockwise from the top as the player sees it.
    image->fillMethod = FillMethod::Radial360;
    // A quarter from the top covers the upper right of the screen, where the mirrored sprite is
    // red. Had the fill been mirrored too, the upper left would be drawn instead.
    image->fillAmount = 0.25f;
    for (bool baked : {true, false}) {
        SCOPED_TRACE(baked ? "baked" : "fan");
        OffscreenCanvas radial;
        radial.Scene().Sprites().SetBakeTints(baked);
        radial.Render(*world);
        EXPECT_TRUE(Near(At(radial, {100, 100}), kRed));
        EXPECT_TRUE(Near(At(radial, {-100, 100}), kBlack));
        EXPECT_TRUE(Near(At(radial, {100, -100}), kBlack));
    }
}

TEST_F(SceneRendererTest, RotationTurnsTheDrawingCounterClockwiseAroundThePivot) {
    // Red on top, blue below; a quarter turn counter-clockwise puts red on the left.
    engine::Image* image = AddImage("Bands", {0, 0}, {300, 300}, "t/bands");
    // Positive angles turn counter-clockwise on the screen. Turning the wrong way would put red on
    // the right and fail both checks.
    image->Owner()->rotation = 90.0f;
    for (auto [w, h] : kOutputs) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        OffscreenCanvas canvas(w, h);
        canvas.Render(*world);
        EXPECT_TRUE(Near(At(canvas, {-80, 0}), kRed));
        EXPECT_TRUE(Near(At(canvas, {80, 0}), kBlue));
    }
    // A plain coloured rectangle turns the same way: 400x100 stands upright.
    engine::Image* bar = AddImage("Bar", {500, 0}, {400, 100}, "", Color::FromHex("#5BBF4A"));
    // Upright, the bar covers x 450 to 550 and y -200 to 200. The point (500, 150) is inside only
    // after the turn and (650, 0) only before it, so the two checks together show that it turned.
    bar->Owner()->rotation = 90.0f;
    OffscreenCanvas canvas;
    canvas.Render(*world);
    EXPECT_TRUE(Near(At(canvas, {500, 150}), "#5BBF4A"));
    EXPECT_TRUE(Near(At(canvas, {650, 0}), kBlack));
}

TEST_F(SceneRendererTest, InactiveObjectsDisabledImagesAndClearColoursAreNotDrawn) {
    engine::Image* parent = AddImage("Parent", {-400, 0}, {200, 200}, "t/white");
    // Its position is relative to the parent, so (0, 0) puts it at world (-400, 0), on top of the
    // parent's middle.
    AddImage("Child", {0, 0}, {100, 100}, "t/white", Color::FromHex("#5BBF4A"), parent->Owner());
    engine::Image* disabled = AddImage("Disabled", {0, 0}, {200, 200}, "t/white");
    disabled->enabled = false;
    AddImage("Clear", {400, 0}, {200, 200}, "t/white", Color::Clear());
    OffscreenCanvas canvas;
    canvas.Render(*world);
    EXPECT_TRUE(Near(At(canvas, {-400, 0}), "#5BBF4A"));
    // Inside the parent but outside the child, which ends 50 units from the centre. It shows that
    // the parent is drawn as well.
    EXPECT_TRUE(Near(At(canvas, {-480, 80}), kWhite));
    EXPECT_TRUE(Near(At(canvas, {0, 0}), kBlack));
    EXPECT_TRUE(Near(At(canvas, {400, 0}), kBlack));
    // Parent and child. A fully clear image would leave the screen black even if it were drawn, so
    // only this count shows that it was skipped.
    EXPECT_EQ(canvas.Scene().LastStats().images, 2);

    parent->Owner()->SetActive(false);
    canvas.Render(*world);
    EXPECT_TRUE(Near(At(canvas, {-400, 0}), kBlack)) << "the child of an inactive object is hidden too";
    EXPECT_EQ(canvas.Scene().LastStats().images, 0);
}

TEST_F(SceneRendererTest, LaterSiblingsAndChildrenDrawOnTop) {
    AddImage("Under", {0, 0}, {300, 300}, "t/white", Color::FromHex("#FF0000"));
    engine::Image* over = AddImage("Over", {100, 0}, {300, 300}, "t/white", Color::FromHex("#0000FF"));
    OffscreenCanvas canvas;
    canvas.Render(*world);
    // The images overlap between x -50 and 150, so x 50 shows which one is on top, while -100 and
    // 200 each belong to one image alone.
    EXPECT_TRUE(Near(At(canvas, {50, 0}), kBlue));
    EXPECT_TRUE(Near(At(canvas, {-100, 0}), kRed));

    // Changes only the order among siblings. The next Render has to follow it without the objects
    // being made again.
    over->Owner()->SetAsFirstSibling();
    canvas.Render(*world);
    EXPECT_TRUE(Near(At(canvas, {50, 0}), kRed));
    EXPECT_TRUE(Near(At(canvas, {200, 0}), kBlue));
}

TEST_F(SceneRendererTest, HalfTransparentImageBlendsWithWhatIsBelow) {
    AddImage("Under", {0, 0}, {300, 300}, "t/white", Color::FromHex("#0000FF"));
    // Half red over full blue gives 0.5 red and 0.5 blue, which is #800080 to within one step.
    AddImage("Veil", {0, 0}, {300, 300}, "", Color{1, 0, 0, 0.5f});
    OffscreenCanvas canvas;
    canvas.Render(*world);
    EXPECT_TRUE(Near(At(canvas, {0, 0}), "#800080", 0.03f));
}

TEST_F(SceneRendererTest, ScrollViewClipsItsContentToItsOwnRectangle) {
    engine::Image* view = AddImage("View", {0, 0}, {400, 200}, "", Color::FromHex("#FFF4E0"));
    auto* scroll = view->Owner()->AddComponent<engine::ScrollView>();
    // The content covers y -300 to 300 and the view only -100 to 100, so the points at 150 and
    // -150 lie in the content but outside the view.
    engine::Image* content = AddImage("Content", {0, 0}, {400, 600}, "", Color::FromHex("#5BBF4A"), view->Owner());
    scroll->content = content->Owner();
    // Something drawn after the view is not clipped.
    AddImage("After", {0, 250}, {100, 60}, "", Color::FromHex("#0000FF"));
    // A square output has bars above and below, so the clip rectangle has to be moved and scaled
    // by the letterbox just like the images.
    OffscreenCanvas canvas(1000, 1000);
    canvas.Render(*world);
    EXPECT_TRUE(Near(At(canvas, {0, 0}), "#5BBF4A"));
    EXPECT_TRUE(Near(At(canvas, {0, 150}), kBlack)) << "content above the view is clipped";
    EXPECT_TRUE(Near(At(canvas, {0, -150}), kBlack)) << "content below the view is clipped";
    EXPECT_TRUE(Near(At(canvas, {0, 250}), kBlue));

    // With clipping off, the same content has to show beyond the view. (100, 150) is clear of the
    // blue image, which covers only x -50 to 50.
    scroll->clipContent = false;
    canvas.Render(*world);
    EXPECT_TRUE(Near(At(canvas, {100, 150}), "#5BBF4A"));
}

TEST_F(SceneRendererTest, MissingOrBrokenSpriteDrawsAPlaceholderAndLogsOnce) {
    AddImage("Missing", {-300, 0}, {200, 200}, "t/nothing_here", Color::FromHex("#5BBF4A"));
    AddImage("Broken", {300, 0}, {200, 200}, "t/broken");
    // Must exist before the first Render, because the messages are expected when the sprites are
    // first asked for.
    engine::Log::Capture log;
    OffscreenCanvas canvas;
    // Three frames, so that a message repeated with each draw would be counted more than once.
    for (int i = 0; i < 3; ++i) canvas.Render(*world);
    // Counted for the last frame: both placeholders are still drawn after the logging has stopped.
    EXPECT_EQ(canvas.Scene().LastStats().placeholders, 2);
    // Magenta checker cells show through, whatever the tint.
    auto magentaNear = [&](Vec2 centre) {
        int found = 0;
        // Probes 13 by 13 points, 169 in all, up to 90 units from the centre and so inside the
        // 200x200 image. More than 20 hits are asked for, since the checker's other cells do not
        // match.
        for (int dx = -90; dx <= 90; dx += 15)
            for (int dy = -90; dy <= 90; dy += 15)
                if (Near(At(canvas, centre + Vec2{static_cast<float>(dx), static_cast<float>(dy)}), "#FF00FF"))
                    ++found;
        return found;
    };
    EXPECT_GT(magentaNear({-300, 0}), 20);
    EXPECT_GT(magentaNear({300, 0}), 20);
    int missingLines = 0, brokenLines = 0;
    for (const std::string& line : log.Lines()) {
        if (line.find("t/nothing_here") != std::string::npos) ++missingLines;
        if (line.find("t/broken") != std::string::npos) ++brokenLines;
    }
    EXPECT_EQ(missingLines, 1);
    EXPECT_EQ(brokenLines, 1);
}

TEST_F(SceneRendererTest, TextDrawsInsideItsRectangleWithItsAlignment) {
    struct Case {
        engine::TextAlign align;
        float inkX;    // a world x where the ink must be
        float blankX;  // and one where it must not
    };
    // The 700 wide rectangle runs from -350 to 350, so ±330 lies 20 units inside its edges.
    const Case cases[] = {{engine::TextAlign::Left, -330, 330},
                          {engine::TextAlign::Center, 0, -330},
                          {engine::TextAlign::Right, 330, -330}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.align));
        // A new engine for each case keeps the labels of the earlier alignments out of the
        // picture.
        engine::Engine fresh;
        engine::SceneObject* object = fresh.CreateObject("Label");
        object->size = {700, 120};
        auto* text = object->AddComponent<engine::Text>();
        text->text = "HHHH";
        text->fontSize = 80;
        text->bold = true;
        text->color = Color::White();
        text->align = c.align;
        OffscreenCanvas canvas;
        canvas.Render(fresh);
        // Counts white points in a grid of 21 by 11 around x. The wider tolerance of 0.2 also
        // accepts edge pixels that are slightly blended with the black behind them.
        auto inkAround = [&](float x) {
            int ink = 0;
            for (int dx = -40; dx <= 40; dx += 4)
                for (int dy = -30; dy <= 30; dy += 6)
                    if (Near(At(canvas, {x + dx, static_cast<float>(dy)}), kWhite, 0.2f)) ++ink;
            return ink;
        };
        EXPECT_GT(inkAround(c.inkX), 5);
        EXPECT_EQ(inkAround(c.blankX), 0);
    }
}

TEST_F(SceneRendererTest, AbsurdSizesAndPositionsNeitherCrashNorFloodTheScreen) {
    // Turning NaN or 1e30 into an int is undefined in C++, so such values have to be caught before
    // they become pixel positions.
    const float nan = std::nanf("");
    const float huge = 1e30f;
    struct Case {
        const char* name;
        Vec2 position, size;
        float rotation;
    };
    const Case cases[] = {{"not a number", {nan, 0}, {100, 100}, 0},
                          {"endless size", {0, 0}, {huge, huge}, 0},
                          {"endless turn", {0, 0}, {100, 100}, std::numeric_limits<float>::infinity()},
                          {"far away", {huge, -huge}, {100, 100}, 45}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Engine fresh;
        engine::SceneObject* o = fresh.CreateObject("Odd");
        o->localPosition = c.position;
        o->size = c.size;
        o->rotation = c.rotation;
        o->AddComponent<engine::Image>()->sprite = "t/white";
        auto* label = o->AddComponent<engine::Text>();
        label->text = "Pressed 1";
        // Takes the width as the font size, so the endless size case also asks for an endless
        // font.
        label->fontSize = c.size.x;
        OffscreenCanvas canvas(640, 360);
        canvas.Render(fresh);
        // The object has to be left out altogether. An endless turn, for instance, must not fall
        // back to drawing the image unrotated.
        EXPECT_EQ(canvas.Scene().LastStats().images, 0);
        EXPECT_EQ(canvas.Scene().LastStats().texts, 0);
        // The endless size and endless turn cases are centred here, so a drawn image would turn
        // this pixel white.
        EXPECT_TRUE(Near(canvas.PixelAt(320, 180), kBlack));
    }
}
