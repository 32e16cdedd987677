/*
 * Turns lines of text into textures with SDL_ttf and keeps textures and opened fonts for later
 * frames. Get looks a line up by text and style; on a miss it takes a font from Font, renders a
 * surface and uploads it. Lookups stamp entries with frame_, which EndFrame advances before
 * dropping stale ones. The cache owns the textures it returns, so Clear or a later EndFrame can
 * destroy them.
 */
#include "engine/sdl/TextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/platform/BuildPaths.h"
#include "engine/platform/Log.h"
#include "engine/sdl/SpriteCache.h"
#include "engine/ui/TextMeasure.h"

namespace engine {

namespace {
// Clamping first keeps out-of-range values from wrapping in the cast; 0.5 gives 127.5, rounded to
// 128.
Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }
SDL_Color ToSdl(const Color& c) { return {Channel(c.r), Channel(c.g), Channel(c.b), 255}; }
}  // namespace

TextCache::TextCache(SDL_Renderer* renderer, std::string regularFont, std::string boldFont)
    : renderer_(renderer),
      regularPath_(regularFont.empty() ? BuildPaths::RegularFont() : std::move(regularFont)),
      boldPath_(boldFont.empty() ? BuildPaths::BoldFont() : std::move(boldFont)) {}

TextCache::~TextCache() {
    Clear();
    // Clear leaves fonts open, so they are closed here, which has to happen before SDL_ttf shuts
    // down.
    for (auto& [key, open] : fonts_) TTF_CloseFont(open.font);
}

void TextCache::Clear() {
    for (auto& [key, cached] : lines_) SDL_DestroyTexture(cached.line.texture);
    lines_.clear();
}

uint32_t TextCache::Pack(const Color& c) {
    // Uses the same rounding as ToSdl, so colours that render alike share a key. Alpha is left out
    // because text is rendered opaque.
    return (uint32_t{Channel(c.r)} << 16) | (uint32_t{Channel(c.g)} << 8) | uint32_t{Channel(c.b)};
}

TTF_Font* TextCache::Font(int pixelSize, bool bold, int outline) {
    // The outline width is part of the key because it is set on the font object itself; plain and
    // outlined text need separate ones.
    const auto key = std::make_tuple(pixelSize, bold, outline);
    if (auto it = fonts_.find(key); it != fonts_.end()) {
        it->second.lastUsed = frame_;
        return it->second.font;
    }
    const std::string& path = bold ? boldPath_ : regularPath_;
    // Failure is remembered per file, not per size, so one failed open stops further attempts at
    // every size not already open.
    if (failedFonts_.count(path)) return nullptr;
    TTF_Font* font = TTF_OpenFont(path.c_str(), pixelSize);
    if (!font) {
        failedFonts_[path] = true;
        Log::Write("Font '" + path + "' could not be opened (" + TTF_GetError() + "); its texts are not drawn");
        return nullptr;
    }
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    if (outline > 0) TTF_SetFontOutline(font, outline);
    fonts_[key] = {font, frame_};
    return font;
}

int TextCache::LineSkip(int pixelSize, bool bold) {
    TTF_Font* font = Font(std::max(1, pixelSize), bold, 0);
    return font ? TTF_FontLineSkip(font) : pixelSize;
}

TextCache::Line TextCache::Get(const std::string& line, const Style& style) {
    if (line.empty() || style.pixelSize < 1) return {};
    std::string key = line;
    // The separator keeps text and size apart: without it, "a1" at size 2 and "a" at size 12 would
    // both begin "a12".
    key += '\x1f';
    key += std::to_string(style.pixelSize) + (style.bold ? "b" : "r") + std::to_string(Pack(style.color));
    if (style.outline) key += "o" + std::to_string(Pack(style.outlineColor));
    if (auto it = lines_.find(key); it != lines_.end()) {
        it->second.lastUsed = frame_;
        return it->second.line;
    }

    Cached cached;
    cached.lastUsed = frame_;
    TTF_Font* font = Font(style.pixelSize, style.bold, 0);
    if (!font) return {};
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, line.c_str(), ToSdl(style.color));
    if (surface && style.outline) {
        // The outline is the same text drawn fatter underneath, so the letters
        // read on any background.
        const int width = TextMeasure::OutlineWidth(style.pixelSize);
        // If this font or its rendering fails, the line is still drawn, without an outline.
        TTF_Font* fat = Font(style.pixelSize, style.bold, width);
        SDL_Surface* under = fat ? TTF_RenderUTF8_Blended(fat, line.c_str(), ToSdl(style.outlineColor)) : nullptr;
        if (under) {
            SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_BLEND);
            // The fat text reaches width pixels further on each side, so the plain text is shifted
            // by that much to sit centred on it.
            SDL_Rect at{width, width, surface->w, surface->h};
            SDL_BlitSurface(surface, nullptr, under, &at);
            SDL_FreeSurface(surface);
            surface = under;
        }
    }
    if (!surface) return {};  // text the font cannot shape (bad UTF-8): nothing to draw
    cached.line.texture = TextureFromSurface(renderer_, surface);
    // With an outline, surface is now the fat picture, so the reported size includes the border.
    cached.line.width = surface->w;
    cached.line.height = surface->h;
    SDL_FreeSurface(surface);
    if (!cached.line.texture) return {};
    SDL_SetTextureBlendMode(cached.line.texture, SDL_BLENDMODE_BLEND);
    ++rendered_;
    lines_[key] = cached;
    return cached.line;
}

void TextCache::EndFrame() {
    ++frame_;
    // Sweeps every tenth frame, so entries can outlast their limit by up to nine frames: a line
    // last used at frame 0 goes at frame 130.
    if (frame_ % 10 != 0) return;
    for (auto it = lines_.begin(); it != lines_.end();) {
        if (frame_ - it->second.lastUsed > kKeepFrames) {
            SDL_DestroyTexture(it->second.line.texture);
            it = lines_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = fonts_.begin(); it != fonts_.end();) {
        // A cached line does not renew its font's stamp, so a font can close while its lines are
        // still drawn; their textures do not need it.
        if (frame_ - it->second.lastUsed > kKeepFontFrames) {
            TTF_CloseFont(it->second.font);
            it = fonts_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
