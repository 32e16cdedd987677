/*
 * Checks how sprite and text textures are made, reused and freed. SizedSvg is tested on plain
 * strings, and the other tests either render scenes or call Get and EndFrame on the caches
 * directly. Get returns the stored texture or makes one, and EndFrame ends a frame, after which
 * unused entries age and can be freed. The counters for rasterised sprites, textures, bytes and
 * rendered lines show whether an entry was reused, since a reused picture looks the same as a new
 * one.
 */
#include <SDL.h>
#include <unistd.h>

#include <cmath>

#include "RenderFixture.h"
#include "engine/sdl/SceneRenderer.h"
#include "engine/sdl/SpriteCache.h"
#include "engine/sdl/TextCache.h"

using engine::SpriteCache;
using engine::TextCache;
using rendertest::RenderTest;

TEST(SizedSvgTest, RootElementGetsTheDrawnSizeAndStretches) {
    struct Case {
        const char* name;
        const char* svg;
        std::vector<std::string> present;  // must appear in the result
        std::vector<std::string> absent;   // must not
    };
    // All cases are sized to 300 by 80. The expected viewBox of the second one stops after 40,
    // which leaves the number format open. In the last one, stroke-width ends in the same letters
    // as width and must not be replaced along with it.
    const Case cases[] = {
        {"viewBox kept, old size replaced",
         R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 50" width="100" height="50"><rect/></svg>)",
         {R"(viewBox="0 0 100 50")", R"(width="300")", R"(height="80")", R"(preserveAspectRatio="none")", "<rect/>"},
         {R"(width="100")", R"(height="50")"}},
        {"a viewBox is made from the size when missing",
         R"(<svg width='40' height='20'><circle r="3"/></svg>)",
         {R"(viewBox="0 0 40)", R"(width="300")", "<circle r=\"3\"/>"},
         {"width='40'"}},
        {"an existing aspect rule is replaced",
         R"(<svg viewBox="0 0 10 10" preserveAspectRatio="xMidYMid meet"></svg>)",
         {R"(preserveAspectRatio="none")"},
         {"meet"}},
        {"stroke widths and inner sizes are left alone",
         R"(<?xml version="1.0"?><svg viewBox="0 0 10 10" stroke-width="2"><rect width="5" height="5"/></svg>)",
         {R"(stroke-width="2")", R"(<rect width="5" height="5"/>)", "<?xml"},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string out = SpriteCache::SizedSvg(c.svg, 300, 80);
        for (const auto& piece : c.present) EXPECT_NE(out.find(piece), std::string::npos) << piece << " in " << out;
        for (const auto& piece : c.absent) EXPECT_EQ(out.find(piece), std::string::npos) << piece << " in " << out;
    }
    EXPECT_EQ(SpriteCache::SizedSvg("no picture here", 10, 10), "");
    // The tag name has to match as a whole: this one merely begins with svg, and it has a size, so
    // only the name can rule it out.
    EXPECT_EQ(SpriteCache::SizedSvg("<svgx width='3' height='3'></svgx>", 10, 10), "");
    EXPECT_EQ(SpriteCache::SizedSvg("<svg>", 10, 10), "") << "no size and no viewBox";
}

using SpriteCacheTest = RenderTest;

TEST_F(SpriteCacheTest, RasterisesAgainOnlyWhenTheDrawnSizeChangesNoticeably) {
    engine::OffscreenCanvas canvas;
    SpriteCache& cache = canvas.Scene().Sprites();
    ASSERT_NE(cache.Get("t/white", 100, 100).texture, nullptr);
    EXPECT_EQ(cache.RasterisedCount(), 1u);
    // The width given back is that of the texture, not the one asked for, so 100 here means that
    // the first texture was reused.
    auto near = cache.Get("t/white", 104, 97);
    EXPECT_EQ(near.width, 100) << "a few per cent off reuses the texture";
    EXPECT_EQ(cache.RasterisedCount(), 1u);
    auto bigger = cache.Get("t/white", 150, 150);
    EXPECT_EQ(bigger.width, 150);
    EXPECT_EQ(cache.RasterisedCount(), 2u);
    // Each size is kept: going back costs nothing.
    EXPECT_EQ(cache.Get("t/white", 100, 100).width, 100);
    EXPECT_EQ(cache.RasterisedCount(), 2u);
    EXPECT_EQ(cache.TextureCount(), 2u);
    // The white square covers its whole viewBox, so no pixel is see-through.
    EXPECT_TRUE(cache.Get("t/white", 100, 100).opaque);
    EXPECT_EQ(cache.Get("t/white", 0, 10).texture, nullptr) << "nothing to draw under a pixel";
}

TEST_F(SpriteCacheTest, StretchedSpriteFillsItsWholeRectangle) {
    // 100x100 drawn at 400x100: the right half is blue only if the sprite is
    // stretched rather than fitted.
    AddImage("Wide", {0, 0}, {400, 100}, "t/halves");
    engine::OffscreenCanvas canvas;
    canvas.Render(*world);
    // Fitted, the square sprite would cover only -50 to 50 and leave ±190 black, so the outer
    // points tell stretching from fitting.
    EXPECT_TRUE(Near(At(canvas, {-190, 0}), "#FF0000"));
    EXPECT_TRUE(Near(At(canvas, {-20, 0}), "#FF0000"));
    EXPECT_TRUE(Near(At(canvas, {20, 0}), "#0000FF"));
    EXPECT_TRUE(Near(At(canvas, {190, 0}), "#0000FF"));
}

TEST_F(SpriteCacheTest, PreserveAspectFitsTheSpriteInsideItsRectangle) {
    engine::Image* image = AddImage("Fitted", {0, 0}, {400, 100}, "t/halves");
    image->preserveAspect = true;
    engine::OffscreenCanvas canvas;
    canvas.Render(*world);
    EXPECT_TRUE(Near(At(canvas, {-30, 0}), "#FF0000"));
    EXPECT_TRUE(Near(At(canvas, {30, 0}), "#0000FF"));
    // The fitted sprite is 100 by 100 in the middle of the rectangle, so ±150 lies inside the
    // rectangle but beyond the sprite.
    EXPECT_TRUE(Near(At(canvas, {-150, 0}), "#000000"));
    EXPECT_TRUE(Near(At(canvas, {150, 0}), "#000000"));
}

TEST_F(SpriteCacheTest, TexturesNotDrawnForAWhileAreFreed) {
    engine::Image* image = AddImage("Tile", {0, 0}, {100, 100}, "t/white");
    engine::OffscreenCanvas canvas;
    canvas.Render(*world);
    SpriteCache& cache = canvas.Scene().Sprites();
    EXPECT_EQ(cache.TextureCount(), 1u);
    image->Owner()->SetActive(false);
    // Rendering alone ages the cache here. The 40 extra frames go well past the limit, so the test
    // does not depend on the exact frame in which the texture is freed.
    for (uint64_t i = 0; i < SpriteCache::kKeepFrames + 40; ++i) canvas.Render(*world);
    EXPECT_EQ(cache.TextureCount(), 0u);
    image->Owner()->SetActive(true);
    canvas.Render(*world);
    EXPECT_EQ(cache.TextureCount(), 1u) << "drawn again when it shows again";
}

TEST_F(SpriteCacheTest, PixelsToTintFromAreKeptOnlyWhileTintsAreBeingMade) {
    engine::OffscreenCanvas canvas;
    SpriteCache& cache = canvas.Scene().Sprites();
    ASSERT_TRUE(cache.BakesTints());
    // Four bytes a pixel, so 40000 bytes for each copy of the sprite.
    const size_t one = 100 * 100 * 4;
    ASSERT_NE(cache.Get("t/white", 100, 100).texture, nullptr);
    EXPECT_EQ(cache.Bytes(), one) << "an untinted sprite keeps only its texture";

    EXPECT_TRUE(cache.Get("t/white", 100, 100, 0xFF0000).tinted);
    EXPECT_EQ(cache.RasterisedCount(), 2u) << "the pixels to tint from are made again";
    EXPECT_EQ(cache.Bytes(), 3 * one) << "texture, pixels and the tint";
    // Tinted from its first draw: rasterised once, pixels kept at once.
    EXPECT_TRUE(cache.Get("t/halves", 100, 100, 0x00FF00).tinted);
    EXPECT_EQ(cache.RasterisedCount(), 3u);
    // Both sprites now hold three copies each, 240000 bytes together.
    EXPECT_EQ(cache.Bytes(), 6 * one);

    // Drawn on with the tint it has: the pixels go, the tint stays.
    for (uint64_t i = 0; i < SpriteCache::kKeepFrames + 40; ++i) {
        cache.Get("t/white", 100, 100, 0xFF0000);
        cache.EndFrame();
    }
    // t/halves was not asked for in the loop and is gone entirely; t/white keeps its texture and
    // its tint.
    EXPECT_EQ(cache.Bytes(), 2 * one);
    // A tint adds to the bytes but not to this count.
    EXPECT_EQ(cache.TextureCount(), 1u);
}

TEST_F(SpriteCacheTest, ANewTintAfterThePixelsWereFreedShowsTheRightColours) {
    engine::Image* image = AddImage("Tile", {0, 0}, {200, 200}, "t/halves", engine::Color::FromHex("#808080"));
    engine::OffscreenCanvas canvas;
    canvas.Render(*world);
    // A tint multiplies each channel: full red times 0x80 stays #800000, and the channels that are
    // 0 stay 0.
    EXPECT_TRUE(Near(At(canvas, {-50, 0}), "#800000"));
    EXPECT_TRUE(Near(At(canvas, {50, 0}), "#000080"));
    for (uint64_t i = 0; i < SpriteCache::kKeepFrames + 40; ++i) canvas.Render(*world);
    // Makes sure that the pixels really are gone; otherwise the new tint below would not have to
    // make them again.
    ASSERT_EQ(canvas.Scene().Sprites().Bytes(), 2u * 200 * 200 * 4) << "texture and tint, no pixels";

    image->color = engine::Color::FromHex("#40C0FF");
    canvas.Render(*world);
    // The tint's red is 0x40 and its blue 0xFF. Its green has no effect, because neither half of
    // the sprite contains green.
    EXPECT_TRUE(Near(At(canvas, {-50, 0}), "#400000"));
    EXPECT_TRUE(Near(At(canvas, {50, 0}), "#0000FF"));
    EXPECT_TRUE(Near(At(canvas, {-150, 0}), "#000000")) << "drawn at its own place and size";
}

TEST_F(SpriteCacheTest, TexturesNotDrawnInTheLastFrameGoLongestUnusedFirstOnceTheyPassTheBudget) {
    engine::OffscreenCanvas canvas;
    SpriteCache& cache = canvas.Scene().Sprites();
    cache.SetByteBudget(100 * 100 * 4);  // room for one idle texture
    auto frame = [&](std::initializer_list<const char*> sprites) {
        for (const char* sprite : sprites) cache.Get(sprite, 100, 100);
        // Ends the frame, so sprites not in this list count as idle from here on.
        cache.EndFrame();
    };
    frame({"t/white", "t/halves", "t/bands"});
    EXPECT_EQ(cache.TextureCount(), 3u) << "what the last frame drew stays, whatever the budget";
    frame({"t/halves", "t/bands"});
    EXPECT_EQ(cache.TextureCount(), 3u) << "one idle texture fits";
    // Leaves t/white and t/halves idle, 80000 bytes against a budget of 40000. One has to go, and
    // t/white was last drawn a frame earlier than t/halves.
    frame({"t/bands"});
    EXPECT_EQ(cache.TextureCount(), 2u);
    const uint64_t before = cache.RasterisedCount();
    cache.Get("t/halves", 100, 100);
    EXPECT_EQ(cache.RasterisedCount(), before) << "the more recently drawn one was kept";
    cache.Get("t/white", 100, 100);
    EXPECT_EQ(cache.RasterisedCount(), before + 1) << "the longest unused one went";
}

TEST_F(SpriteCacheTest, AWindowResizedEveryFrameKeepsOnlyTheBudgetOfOldSizes) {
    engine::OffscreenCanvas canvas;
    SpriteCache& cache = canvas.Scene().Sprites();
    const size_t budget = size_t{4} << 20;
    cache.SetByteBudget(budget);
    for (int i = 0; i < 40; ++i) {
        // A background the size of the window, 10 % larger every frame.
        const int w = static_cast<int>(400 * std::pow(1.1, i % 20)), h = w * 9 / 16;
        // Sizes grow from 400x225 to 2446x1375 and start again at frame 20, so both growing and a
        // sudden shrink are covered.
        ASSERT_NE(cache.Get("t/white", w, h).texture, nullptr);
        cache.EndFrame();
        // The budget limits idle textures only, so the one just drawn comes on top. At 2446x1375
        // that one alone takes about 13 MB, more than the whole budget of 4 MiB.
        EXPECT_LE(cache.Bytes(), budget + static_cast<size_t>(w) * h * 4) << "frame " << i;
    }
}

TEST_F(SpriteCacheTest, TextLinesAreRenderedOnceAndFreedWhenUnused) {
    engine::OffscreenCanvas canvas;
    TextCache& texts = canvas.Scene().Texts();
    TextCache::Style style;
    style.pixelSize = 40;
    const auto first = texts.Get("Crêpe au chocolat — déjà servie", style);
    ASSERT_NE(first.texture, nullptr);
    EXPECT_GT(first.width, first.height * 5);
    EXPECT_EQ(texts.RenderedCount(), 1u);
    // The same text and style must give back the very same texture, not an equal copy.
    EXPECT_EQ(texts.Get("Crêpe au chocolat — déjà servie", style).texture, first.texture);
    EXPECT_EQ(texts.RenderedCount(), 1u);
    // Any part of the key makes a new line.
    TextCache::Style bold = style;
    bold.bold = true;
    TextCache::Style red = style;
    red.color = engine::Color::FromHex("#E84855");
    TextCache::Style outlined = style;
    outlined.outline = true;
    for (const auto& other : {bold, red, outlined}) EXPECT_NE(texts.Get("Crêpe au chocolat — déjà servie", other).texture, nullptr);
    // The first line plus three variants, each differing from it in one field of the style.
    EXPECT_EQ(texts.RenderedCount(), 4u);
    EXPECT_GT(texts.Get("Crêpe au chocolat — déjà servie", outlined).width, first.width) << "the outline widens it";
    EXPECT_EQ(texts.Get("", style).texture, nullptr);

    // Frees the lines, so `first.texture` must not be used after this loop.
    for (uint64_t i = 0; i < TextCache::kKeepFrames + 20; ++i) texts.EndFrame();
    EXPECT_EQ(texts.LineCount(), 0u);
    // Fonts outlast the lines made with them and have a longer limit of their own.
    EXPECT_GT(texts.FontCount(), 0u);
    for (uint64_t i = 0; i < TextCache::kKeepFontFrames + 20; ++i) texts.EndFrame();
    EXPECT_EQ(texts.FontCount(), 0u) << "fonts no text uses any more are closed";
    EXPECT_NE(texts.Get("Crêpe au chocolat — déjà servie", style).texture, nullptr) << "and opened again when needed";
}

TEST_F(SpriteCacheTest, MissingFontLogsOnceAndDrawsNoText) {
    engine::OffscreenCanvas canvas;
    engine::Log::Capture log;
    // A cache of its own, with paths that do not exist, leaves the canvas's own text cache out of
    // the test.
    TextCache texts(canvas.Scene().Renderer(), "/nonexistent/font.ttf", "/nonexistent/bold.ttf");
    TextCache::Style style;
    EXPECT_EQ(texts.Get("Pressed 1", style).texture, nullptr);
    // A different text, so the single message cannot be explained by a remembered result for the
    // same line.
    EXPECT_EQ(texts.Get("Pressed 2", style).texture, nullptr);
    EXPECT_EQ(log.Count(), 1u);
    EXPECT_TRUE(log.Contains("/nonexistent/font.ttf"));
}
