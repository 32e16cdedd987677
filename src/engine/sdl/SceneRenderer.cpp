#include "engine/sdl/SceneRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/SpriteCatalog.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979f;
// Beyond these an image or a text is bigger than any screen; drawn at this size.
constexpr float kMaxSide = 16384.0f;
constexpr float kMaxFontPixels = 1024.0f;
// A rectangle this far out or this big comes from broken data, not from a scene.
constexpr float kNonsense = 1e6f;
// A disabled button's colours are multiplied by this; a hovered one gets
// this share of its own picture added on top.
constexpr float kDisabledDim = 0.55f;
constexpr float kHighlightShare = 0.28f;

bool Sane(float x, float y, float w, float h, float rotation) {
    auto ok = [](float v) { return std::isfinite(v) && std::fabs(v) < kNonsense; };
    return ok(x) && ok(y) && ok(w) && ok(h) && std::isfinite(rotation);
}

Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

SDL_Color Tint(const Color& c) { return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; }

// Turns output-space points around a pivot; `degrees` counter-clockwise as
// the player sees it (the world's y axis points up, the output's down).
struct Turn {
    float cx = 0, cy = 0, cosA = 1, sinA = 0;
    Turn(float pivotX, float pivotY, float degrees) : cx(pivotX), cy(pivotY) {
        const float a = degrees * kPi / 180.0f;
        cosA = std::cos(a);
        sinA = std::sin(a);
    }
    SDL_FPoint Apply(float x, float y) const {
        const float dx = x - cx;
        const float dy = y - cy;
        return {cx + dx * cosA + dy * sinA, cy - dx * sinA + dy * cosA};
    }
};

// One corner of a fan: where it lands in the unturned rectangle, and its
// place in the rectangle from 0 to 1.
struct FanPoint {
    float x, y;
};

// Points on the border of a rectangle (centre cx,cy, half sizes hw,hh) swept
// from `start` by `sweep` radians; angles run clockwise from straight up as
// the player sees them, and a negative sweep runs the other way. Between the
// corners the border is straight, so the ends and the corners are enough.
std::vector<FanPoint> RadialBorder(float cx, float cy, float hw, float hh, float start, float sweep) {
    auto at = [&](float angle) {
        const float dx = std::sin(angle);
        const float dy = -std::cos(angle);
        float t = 1e30f;
        if (std::fabs(dx) > 1e-6f) t = std::min(t, hw / std::fabs(dx));
        if (std::fabs(dy) > 1e-6f) t = std::min(t, hh / std::fabs(dy));
        return FanPoint{cx + dx * t, cy + dy * t};
    };
    const float c = std::atan2(hw, hh);
    const float corners[4] = {c, kPi - c, kPi + c, 2 * kPi - c};
    std::vector<FanPoint> points;
    points.push_back(at(start));
    // Walk the corners in sweep order over up to two turns (the sweep may
    // start anywhere), keeping those strictly inside the swept range.
    const float dir = sweep >= 0 ? 1.0f : -1.0f;
    const float span = std::fabs(sweep);
    std::vector<float> passed;
    for (int turn = -1; turn <= 2; ++turn)
        for (float corner : corners) {
            const float angle = corner + 2 * kPi * static_cast<float>(turn);
            const float along = (angle - start) * dir;
            if (along > 1e-5f && along < span - 1e-5f) passed.push_back(along);
        }
    std::sort(passed.begin(), passed.end());
    for (float along : passed) points.push_back(at(start + along * dir));
    points.push_back(at(start + sweep));
    return points;
}

// SDL's software renderer cuts a rectangle's position and size down to whole
// pixels. Rounding each edge instead keeps the rectangle where a graphics
// card draws it (within half a pixel), and a sprite at its texture's own
// size, so the copy needs no stretching.
SDL_FRect Snap(const SDL_FRect& r) {
    const float x0 = std::round(r.x), y0 = std::round(r.y);
    return {x0, y0, std::round(r.x + r.w) - x0, std::round(r.y + r.h) - y0};
}

bool IsSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    return renderer && SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

}  // namespace

SceneRenderer::SceneRenderer(SDL_Renderer* renderer)
    : renderer_(renderer), sprites_(renderer), texts_(renderer), snapToPixels_(IsSoftware(renderer)) {}

void SceneRenderer::EndFrame() {
    sprites_.EndFrame();
    texts_.EndFrame();
}

void SceneRenderer::Draw(const Engine& world, const Letterbox& box) {
    box_ = box;
    stats_ = {};
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    int x, y, w, h;
    box.CanvasRect(x, y, w, h);
    clips_.clear();
    clips_.push_back({static_cast<float>(x), static_cast<float>(y), static_cast<float>(w), static_cast<float>(h)});
    ApplyClip();
    world.ForEachRoot([this](SceneObject& root) { DrawObject(root); });
    SDL_RenderSetClipRect(renderer_, nullptr);
}

SceneRenderer::Rect SceneRenderer::OutputRect(const SceneObject& object) const {
    Vec2 bottomLeft, size;
    object.WorldRect(bottomLeft, size);
    const Vec2 topLeft = ToOutput({bottomLeft.x, bottomLeft.y + size.y});
    return {topLeft.x, topLeft.y, size.x * box_.scale * squash_.factor, size.y * box_.scale * squash_.factor};
}

Vec2 SceneRenderer::ToOutput(Vec2 world) const { return squash_.offset + box_.WorldToOutput(world) * squash_.factor; }

void SceneRenderer::ApplyClip() {
    const Rect& r = clips_.back();
    const int x0 = static_cast<int>(std::floor(r.x + 1e-3f));
    const int y0 = static_cast<int>(std::floor(r.y + 1e-3f));
    const int x1 = static_cast<int>(std::ceil(r.x + r.w - 1e-3f));
    const int y1 = static_cast<int>(std::ceil(r.y + r.h - 1e-3f));
    // SDL takes an empty clip rectangle as "no clipping"; keep one pixel far away instead.
    SDL_Rect clip{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    if (clip.w == 0 || clip.h == 0) clip = {-10, -10, 1, 1};
    SDL_RenderSetClipRect(renderer_, &clip);
}

void SceneRenderer::PushClip(const Rect& rect) {
    const Rect& top = clips_.back();
    if (!Sane(rect.x, rect.y, rect.w, rect.h, 0.0f)) {
        clips_.push_back({top.x, top.y, 0.0f, 0.0f});  // a broken viewport shows nothing
        ApplyClip();
        return;
    }
    Rect r;
    r.x = std::max(top.x, rect.x);
    r.y = std::max(top.y, rect.y);
    r.w = std::max(0.0f, std::min(top.x + top.w, rect.x + rect.w) - r.x);
    r.h = std::max(0.0f, std::min(top.y + top.h, rect.y + rect.h) - r.y);
    clips_.push_back(r);
    ApplyClip();
}

void SceneRenderer::PopClip() {
    if (clips_.size() > 1) clips_.pop_back();
    ApplyClip();
}

void SceneRenderer::DrawObject(const SceneObject& object) {
    if (!object.ActiveSelf() || object.IsDestroyed()) return;
    // A button's look: its squash is drawn around its pivot, for it and
    // everything on it; a disabled one dims its whole subtree.
    const Squash outerSquash = squash_;
    const float outerDim = dim_;
    float highlight = 0.0f;
    if (const Button* button = object.GetComponent<Button>(); button && button->enabled) {
        const float f = button->FeedbackScale();
        if (f != 1.0f && std::isfinite(f)) {
            const Vec2 pivot = ToOutput(object.WorldPosition());
            squash_ = {pivot * (1.0f - f) + squash_.offset * f, squash_.factor * f};
        }
        if (button->Dimmed()) dim_ *= kDisabledDim;
        highlight = button->Highlight();
    }
    const ScrollView* clipper = nullptr;
    for (const auto& component : object.Components()) {
        if (!component->enabled || component->IsDestroyed()) continue;
        if (auto* image = dynamic_cast<const Image*>(component.get())) {
            DrawImage(object, *image, highlight);
        } else if (auto* text = dynamic_cast<const Text*>(component.get())) {
            DrawText(object, *text);
        } else if (auto* scroll = dynamic_cast<const ScrollView*>(component.get()); scroll && scroll->clipContent) {
            clipper = scroll;
        }
    }
    if (clipper) PushClip(OutputRect(object));
    for (const auto& child : object.Children()) DrawObject(*child);
    if (clipper) PopClip();
    squash_ = outerSquash;
    dim_ = outerDim;
}

Color SceneRenderer::Dim(const Color& c) const {
    if (dim_ >= 1.0f) return c;
    return {c.r * dim_, c.g * dim_, c.b * dim_, c.a};
}

void SceneRenderer::DrawImage(const SceneObject& object, const Image& image, float highlight) {
    const float alpha = std::clamp(image.color.a, 0.0f, 1.0f);
    const bool filling = image.fillMethod != FillMethod::None && image.fillAmount < 1.0f;
    const float fill = std::clamp(image.fillAmount, 0.0f, 1.0f);
    if (alpha <= 0.0f || (image.fillMethod != FillMethod::None && fill <= 0.0f)) return;

    Rect r = OutputRect(object);
    if (image.preserveAspect && !image.sprite.empty()) {
        Vec2 native;
        if (SpriteCatalog::NativeSize(image.sprite, native) && native.x > 0 && native.y > 0 && r.w > 0 && r.h > 0) {
            const float s = std::min(r.w / native.x, r.h / native.y);
            const float w = native.x * s, h = native.y * s;
            r = {r.x + (r.w - w) / 2, r.y + (r.h - h) / 2, w, h};
        }
    }
    // Nonsense from a broken tween or bad data draws nothing rather than everything.
    if (!Sane(r.x, r.y, r.w, r.h, object.rotation)) return;
    const int pixelW = static_cast<int>(std::lround(std::min(r.w, kMaxSide)));
    const int pixelH = static_cast<int>(std::lround(std::min(r.h, kMaxSide)));
    if (pixelW < 1 || pixelH < 1) return;

    const Vec2 worldScale = object.WorldScale();
    const bool flipX = worldScale.x < 0;
    const bool flipY = worldScale.y < 0;
    const Vec2 pivot = ToOutput(object.WorldPosition());
    const float degrees = object.rotation;
    const SDL_Color tint = Tint(Dim(image.color));

    SpriteCache::Lookup sprite;
    if (!image.sprite.empty()) {
        const uint32_t rgb = (uint32_t{tint.r} << 16) | (uint32_t{tint.g} << 8) | tint.b;
        if (filling && image.fillMethod == FillMethod::Radial360 && sprites_.BakesTints()) {
            SpriteCache::Radial radial;
            radial.amount = fill;
            radial.origin = image.fillOrigin;
            radial.clockwise = image.fillClockwise;
            radial.flipX = flipX;
            radial.flipY = flipY;
            sprite = sprites_.GetRadial(image.sprite, pixelW, pixelH, rgb, radial);
        } else {
            sprite = sprites_.Get(image.sprite, pixelW, pixelH, rgb);
        }
        if (!sprite.texture) return;
        if (sprite.placeholder) ++stats_.placeholders;
        // A placeholder shows as it is: it must stand out, whatever the tint.
        SDL_Color mod = sprite.placeholder ? SDL_Color{255, 255, 255, 255} : tint;
        if (sprite.tinted) mod.r = mod.g = mod.b = 255;
        SDL_SetTextureColorMod(sprite.texture, mod.r, mod.g, mod.b);
        SDL_SetTextureAlphaMod(sprite.texture, mod.a);
        SDL_SetTextureBlendMode(sprite.texture,
                                sprite.opaque && mod.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    }
    ++stats_.images;

    if (filling && image.fillMethod == FillMethod::Radial360 && !sprite.cut) {
        // A fan of triangles from the centre, clockwise from the fill origin
        // (0 top, 1 right, 2 bottom, 3 left) unless fillClockwise is off.
        const float start = static_cast<float>(((image.fillOrigin % 4) + 4) % 4) * kPi / 2.0f;
        const float sweep = fill * 2.0f * kPi * (image.fillClockwise ? 1.0f : -1.0f);
        const float cx = r.x + r.w / 2, cy = r.y + r.h / 2;
        const std::vector<FanPoint> border = RadialBorder(cx, cy, r.w / 2, r.h / 2, start, sweep);
        const Turn turn(pivot.x, pivot.y, degrees);
        const SDL_Color corner = sprite.tinted || sprite.placeholder ? SDL_Color{255, 255, 255, tint.a} : tint;
        auto vertex = [&](float x, float y) {
            // SDL refuses texture coordinates a rounding error outside 0..1.
            float u = std::clamp((x - r.x) / r.w, 0.0f, 1.0f), v = std::clamp((y - r.y) / r.h, 0.0f, 1.0f);
            if (flipX) u = 1.0f - u;
            if (flipY) v = 1.0f - v;
            return SDL_Vertex{turn.Apply(x, y), corner, {u, v}};
        };
        std::vector<SDL_Vertex> vertices;
        vertices.reserve(border.size() + 1);
        vertices.push_back(vertex(cx, cy));
        for (const FanPoint& p : border) vertices.push_back(vertex(p.x, p.y));
        std::vector<int> indices;
        for (size_t i = 1; i + 1 < vertices.size(); ++i) {
            indices.push_back(0);
            indices.push_back(static_cast<int>(i));
            indices.push_back(static_cast<int>(i + 1));
        }
        if (sprite.texture) {
            // The vertex colours carry the tint here.
            SDL_SetTextureColorMod(sprite.texture, 255, 255, 255);
            SDL_SetTextureAlphaMod(sprite.texture, 255);
            SDL_SetTextureBlendMode(sprite.texture, SDL_BLENDMODE_BLEND);
        } else {
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        }
        SDL_RenderGeometry(renderer_, sprite.texture, vertices.data(), static_cast<int>(vertices.size()),
                           indices.data(), static_cast<int>(indices.size()));
        return;
    }

    // Horizontal and vertical fills cut the same share off the destination
    // and off the texture.
    float u0 = 0, u1 = 1, v0 = 0, v1 = 1;  // shown part of the rectangle, 0..1, y down
    if (filling && image.fillMethod == FillMethod::Horizontal) {
        if (image.fillOrigin == 1) u0 = 1.0f - fill;
        else u1 = fill;
    } else if (filling && image.fillMethod == FillMethod::Vertical) {
        if (image.fillOrigin == 1) v1 = fill;  // from the top
        else v0 = 1.0f - fill;                 // from the bottom
    }
    const SDL_FRect dst{r.x + u0 * r.w, r.y + v0 * r.h, (u1 - u0) * r.w, (v1 - v0) * r.h};
    const SDL_FPoint centre{pivot.x - dst.x, pivot.y - dst.y};
    const int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);

    if (!sprite.texture) {
        // No sprite: a plain rectangle in the image's colour.
        SDL_SetRenderDrawBlendMode(renderer_, tint.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        if (degrees == 0.0f) {
            SDL_SetRenderDrawColor(renderer_, tint.r, tint.g, tint.b, tint.a);
            const SDL_FRect area = snapToPixels_ ? Snap(dst) : dst;
            SDL_RenderFillRectF(renderer_, &area);
            if (highlight > 0.0f) {
                SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_ADD);
                SDL_SetRenderDrawColor(renderer_, 255, 255, 255, Channel(highlight * kHighlightShare * alpha));
                SDL_RenderFillRectF(renderer_, &area);
            }
            return;
        }
        const Turn turn(pivot.x, pivot.y, degrees);
        SDL_Vertex quad[4] = {{turn.Apply(dst.x, dst.y), tint, {0, 0}},
                              {turn.Apply(dst.x + dst.w, dst.y), tint, {1, 0}},
                              {turn.Apply(dst.x + dst.w, dst.y + dst.h), tint, {1, 1}},
                              {turn.Apply(dst.x, dst.y + dst.h), tint, {0, 1}}};
        const int indices[6] = {0, 1, 2, 0, 2, 3};
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        SDL_RenderGeometry(renderer_, nullptr, quad, 4, indices, 6);
        return;
    }

    // The texture is mirrored as a whole, so a mirrored image shows the other
    // end of its texture in the cut-down rectangle.
    const float su0 = flipX ? 1.0f - u1 : u0, su1 = flipX ? 1.0f - u0 : u1;
    const float sv0 = flipY ? 1.0f - v1 : v0, sv1 = flipY ? 1.0f - v0 : v1;
    SDL_Rect src{static_cast<int>(std::lround(su0 * sprite.width)), static_cast<int>(std::lround(sv0 * sprite.height)),
                 0, 0};
    src.w = std::max(1, static_cast<int>(std::lround(su1 * sprite.width)) - src.x);
    src.h = std::max(1, static_cast<int>(std::lround(sv1 * sprite.height)) - src.y);
    const bool whole = !filling || image.fillMethod == FillMethod::None || sprite.cut;
    auto copy = [&] {
        if (degrees == 0.0f && flip == 0) {
            const SDL_FRect area = snapToPixels_ ? Snap(dst) : dst;
            SDL_RenderCopyF(renderer_, sprite.texture, whole ? nullptr : &src, &area);
        } else {
            SDL_RenderCopyExF(renderer_, sprite.texture, whole ? nullptr : &src, &dst, -degrees, &centre,
                              static_cast<SDL_RendererFlip>(flip));
        }
    };
    copy();
    if (highlight > 0.0f) {
        // The light of a mouse over a button: the picture added onto itself, faintly.
        SDL_SetTextureBlendMode(sprite.texture, SDL_BLENDMODE_ADD);
        SDL_SetTextureAlphaMod(sprite.texture, Channel(highlight * kHighlightShare * alpha));
        copy();
        SDL_SetTextureBlendMode(sprite.texture, SDL_BLENDMODE_BLEND);
    }
}

void SceneRenderer::DrawText(const SceneObject& object, const Text& text) {
    if (text.text.empty() || text.color.a <= 0.0f) return;
    const TextLayout& layout = text.Layout();
    // Output pixels per unit of the text's own size.
    const float unit = box_.scale * squash_.factor * std::fabs(object.WorldScale().y);
    const float size = layout.fontSize * unit;
    if (!std::isfinite(size) || !std::isfinite(object.rotation)) return;
    const int pixelSize = static_cast<int>(std::lround(std::min(size, kMaxFontPixels)));
    if (pixelSize < 1) return;
    const Rect r = OutputRect(object);
    if (!Sane(r.x, r.y, r.w, r.h, object.rotation)) return;
    const Vec2 pivot = ToOutput(object.WorldPosition());

    TextCache::Style style;
    style.pixelSize = pixelSize;
    style.bold = text.bold;
    style.color = Dim(text.color);
    style.outline = text.outline;
    style.outlineColor = Dim(text.outlineColor);
    const int skip = texts_.LineSkip(pixelSize, text.bold);
    // The block of lines sits in the middle of the rectangle.
    float y = r.y + r.h / 2 - static_cast<float>(skip * static_cast<int>(layout.lines.size())) / 2;
    const Uint8 alpha = Channel(text.color.a);
    for (size_t i = 0; i < layout.lines.size(); ++i) {
        const TextCache::Line drawn = texts_.Get(layout.lines[i], style);
        if (drawn.texture) {
            // The font's hinting at this pixel size may make a line a pixel
            // or two wider than measured: a line that fits stays inside.
            float width = static_cast<float>(drawn.width);
            const float laidOut = layout.widths[i] * unit;
            if (laidOut <= r.w + 0.5f && width > r.w) width = r.w;
            float x = r.x + (r.w - width) / 2;
            if (text.align == TextAlign::Left) x = r.x;
            if (text.align == TextAlign::Right) x = r.x + r.w - width;
            const float lineY = y + (skip - drawn.height) / 2.0f;
            const SDL_FRect dst{std::round(x), std::round(lineY), width, static_cast<float>(drawn.height)};
            SDL_SetTextureAlphaMod(drawn.texture, alpha);
            if (object.rotation == 0.0f) {
                SDL_RenderCopyF(renderer_, drawn.texture, nullptr, &dst);
            } else {
                const SDL_FPoint centre{pivot.x - dst.x, pivot.y - dst.y};
                SDL_RenderCopyExF(renderer_, drawn.texture, nullptr, &dst, -object.rotation, &centre, SDL_FLIP_NONE);
            }
        }
        y += static_cast<float>(skip);
    }
    ++stats_.texts;
}

}  // namespace engine
