/*
 * Turns sprites stored as SVG text into SDL textures of about the size they are drawn at, and
 * keeps them for reuse. Get() and GetRadial() both go through Prepare(), which loads the text
 * once, looks for a size that is close enough, and otherwise rasterises a new one or falls back to
 * a placeholder. On a software renderer tints and radial cuts are baked into extra textures, made
 * from pixels kept beside the size; on other renderers the plain texture is returned. Uses are
 * stamped with frame_, and EndFrame() must follow each drawn frame, since it advances that number
 * and frees what has gone stale.
 */
#include "engine/sdl/SpriteCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <regex>

#include "engine/platform/AtomicFile.h"
#include "engine/platform/Log.h"
#include "engine/ui/SpriteCatalog.h"

namespace engine {

namespace {

// End of the tag that starts at `open` ('<'), stepping over quoted values.
size_t TagEnd(const std::string& text, size_t open) {
    // Holds the quote character that opened the current value, or 0 outside one: in <svg a="x>y">
    // the first > is skipped and the second one is returned.
    char quote = 0;
    for (size_t i = open + 1; i < text.size(); ++i) {
        const char c = text[i];
        if (quote) {
            if (c == quote) quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '>') {
            return i;
        }
    }
    return std::string::npos;
}

// Returns where the first real <svg tag starts, or npos. The character after the name must be
// white space, > or /, so a longer name such as <svgfoo is passed over.
size_t FindSvgTag(const std::string& text) {
    for (size_t pos = text.find("<svg"); pos != std::string::npos; pos = text.find("<svg", pos + 4)) {
        const size_t next = pos + 4;
        if (next < text.size() && (std::isspace(static_cast<unsigned char>(text[next])) || text[next] == '>' ||
                                   text[next] == '/'))
            return pos;
    }
    return std::string::npos;
}

// `surface` is ARGB8888: the alpha is the top byte of every pixel.
bool IsOpaque(SDL_Surface* surface) {
    bool opaque = true;
    SDL_LockSurface(surface);
    for (int y = 0; y < surface->h && opaque; ++y) {
        const auto* row =
            reinterpret_cast<const uint32_t*>(static_cast<const Uint8*>(surface->pixels) + static_cast<size_t>(y) * surface->pitch);
        for (int x = 0; x < surface->w; ++x)
            if ((row[x] >> 24) != 0xFF) {
                // Clearing the flag also ends the outer loop, so the scan stops at the first pixel
                // that is not fully opaque.
                opaque = false;
                break;
            }
    }
    SDL_UnlockSurface(surface);
    return opaque;
}

// Four bytes per pixel, widened to size_t before multiplying so that large sides do not overflow
// int.
size_t PictureBytes(int width, int height) { return static_cast<size_t>(width) * static_cast<size_t>(height) * 4; }

}  // namespace

// The caller keeps ownership of `surface`; only a converted copy made in here is freed. Null when
// no texture could be made.
SDL_Texture* TextureFromSurface(SDL_Renderer* renderer, SDL_Surface* surface) {
    // Software drawing is many times faster when texture and target share a
    // pixel layout (no conversion per pixel); ARGB8888 is what the targets use.
    SDL_Surface* converted = surface->format->format == SDL_PIXELFORMAT_ARGB8888
                                 ? surface
                                 : SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    // A failed conversion costs only drawing speed, so the surface is used in the layout it has.
    if (!converted) return SDL_CreateTextureFromSurface(renderer, surface);
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, converted);
    if (converted != surface) SDL_FreeSurface(converted);
    return texture;
}

SpriteCache::SpriteCache(SDL_Renderer* renderer) : renderer_(renderer) {
    SDL_RendererInfo info;
    // Only a software renderer gets baked tints and cuts. A null renderer, or one that gives no
    // information, counts as not software.
    bakeTints_ = renderer && SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

// Releases all textures and pixels of one size and leaves the record empty. The record stays in
// its vector; erasing it is up to the caller.
void SpriteCache::Free(Sized& sized) {
    SDL_DestroyTexture(sized.texture);
    if (sized.pixels) SDL_FreeSurface(sized.pixels);
    for (auto& tint : sized.tints) SDL_DestroyTexture(tint.texture);
    for (auto& cutout : sized.cutouts) SDL_DestroyTexture(cutout.texture);
    sized = {};
}

SpriteCache::~SpriteCache() { Clear(); }

// The entries go too, with their loaded and broken marks, so the next request reads the file again
// and a sprite that failed gets another try.
void SpriteCache::Clear() {
    for (auto& [name, entry] : entries_)
        for (auto& sized : entry.sizes) Free(sized);
    for (auto& sized : placeholder_.sizes) Free(sized);
    entries_.clear();
    placeholder_.sizes.clear();
}

// Counts sizes, placeholders included; tints and cut-outs belonging to a size do not add to the
// number.
size_t SpriteCache::TextureCount() const {
    size_t count = placeholder_.sizes.size();
    for (const auto& [name, entry] : entries_) count += entry.sizes.size();
    return count;
}

// Rewrites the opening tag so that the drawing fills exactly width by height, and returns an empty
// string when there is no complete tag or no usable size. With a native size of 10 by 20 and 30 by
// 30 asked for, <svg width="10" height="20"> becomes <svg viewBox="0 0 10.000000 20.000000"
// width="30" height="30" preserveAspectRatio="none">.
std::string SpriteCache::SizedSvg(const std::string& svgText, int width, int height) {
    const size_t open = FindSvgTag(svgText);
    if (open == std::string::npos) return {};
    const size_t close = TagEnd(svgText, open);
    if (close == std::string::npos) return {};
    std::string tag = svgText.substr(open, close - open);
    // In a tag ending in /> the slash is part of the text cut out. It is taken off so that the new
    // attributes go before it, and put back at the end.
    const bool selfClosing = !tag.empty() && tag.back() == '/';
    if (selfClosing) tag.pop_back();

    static const std::regex hasViewBox(R"(\sviewBox\s*=)");
    std::string extra;
    if (!std::regex_search(tag, hasViewBox)) {
        // Without a viewBox the drawing is in plain pixels of its width and
        // height; give it one so that a new width and height scale it.
        Vec2 native;
        if (!SpriteCatalog::ParseSvgSize(svgText, native)) return {};
        extra = " viewBox=\"0 0 " + std::to_string(native.x) + " " + std::to_string(native.y) + "\"";
    }
    // The old attributes must go, because XML does not allow one twice. The white space required
    // in front leaves names such as stroke-width alone.
    static const std::regex sizing(R"(\s(width|height|preserveAspectRatio)\s*=\s*("[^"]*"|'[^']*'))");
    tag = std::regex_replace(tag, sizing, "");
    // Without "none" a different aspect ratio would be kept and centred inside the box instead of
    // being stretched to both sides.
    tag += extra + " width=\"" + std::to_string(width) + "\" height=\"" + std::to_string(height) +
           "\" preserveAspectRatio=\"none\"";
    if (selfClosing) tag += '/';
    return svgText.substr(0, open) + tag + svgText.substr(close);
}

// The loaded mark is set before reading, so a missing file is looked for and logged once, not on
// each draw, until Clear() drops the entry.
SpriteCache::Entry& SpriteCache::Load(const std::string& sprite) {
    Entry& entry = entries_[sprite];
    if (entry.loaded) return entry;
    entry.loaded = true;
    const std::string path = SpriteCatalog::FilePath(sprite);
    if (path.empty() || !AtomicFile::ReadWhole(path, entry.svg)) {
        entry.broken = true;
        Log::Write("Sprite '" + sprite + "' is missing (" + (path.empty() ? "not a valid name" : path) +
                   "); drawing a placeholder");
    }
    return entry;
}

// Picks the cached size nearest to the one asked for, judged by its worse side, or null when none
// is within tolerance. A cached 210 by 100 for a requested 200 by 100 has errors 10/200 = 0.05 and
// 0, so 0.05 is compared. Both sides must be at least 1, which Prepare() checks, as they are
// divided by.
SpriteCache::Sized* SpriteCache::Find(Entry& entry, int width, int height) {
    Sized* best = nullptr;
    float bestError = 0.0f;
    for (auto& sized : entry.sizes) {
        const float ex = std::fabs(static_cast<float>(sized.width - width)) / static_cast<float>(width);
        const float ey = std::fabs(static_cast<float>(sized.height - height)) / static_cast<float>(height);
        const float error = std::max(ex, ey);
        if (error <= kReuseTolerance && (!best || error < bestError)) {
            best = &sized;
            bestError = error;
        }
    }
    return best;
}

// Returns an ARGB8888 surface that the caller must free. On null, entry.broken tells the cases
// apart: set when the SVG could not be read, unchanged when only the pixel conversion failed.
SDL_Surface* SpriteCache::RasterPixels(const std::string& sprite, Entry& entry, int width, int height) {
    const std::string text = SizedSvg(entry.svg, width, height);
    SDL_Surface* surface = nullptr;
    if (!text.empty()) {
        // The stream reads straight from `text` without copying it, so the string has to live
        // until the stream is closed.
        SDL_RWops* rw = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
        if (rw) {
            surface = IMG_LoadSizedSVG_RW(rw, width, height);
            SDL_RWclose(rw);  // the SVG loader leaves closing to us
        }
    }
    if (!surface) {
        entry.broken = true;
        Log::Write("Sprite '" + sprite + "' could not be read as SVG (" +
                   (text.empty() ? std::string("no <svg> element or size") : std::string(IMG_GetError())) +
                   "); drawing a placeholder");
        return nullptr;
    }
    SDL_Surface* pixels = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(surface);
    // Only pictures that were really produced count, including those made again by EnsurePixels().
    if (pixels) ++rasterised_;
    return pixels;
}

// Expects width and height already set in `sized` and fills in the rest. After false the caller
// looks at entry.broken: set means use the placeholder, clear means a passing failure that may be
// tried again.
bool SpriteCache::Rasterise(const std::string& sprite, Entry& entry, Sized& sized, bool keepPixels) {
    SDL_Surface* pixels = RasterPixels(sprite, entry, sized.width, sized.height);
    if (!pixels) return false;
    sized.opaque = IsOpaque(pixels);
    sized.texture = SDL_CreateTextureFromSurface(renderer_, pixels);
    if (!sized.texture) {
        SDL_FreeSurface(pixels);
        return false;
    }
    SDL_SetTextureBlendMode(sized.texture, SDL_BLENDMODE_BLEND);
    // The texture has its own copy: the pixels stay only to bake tints and
    // radial cut-outs from.
    if (keepPixels) {
        // Ownership moves to `sized`; Free() or the sweep in EndFrame() releases the pixels later.
        sized.pixels = pixels;
        sized.pixelsUsed = frame_;
    } else {
        SDL_FreeSurface(pixels);
    }
    return true;
}

// Makes sure the untinted pixels are there before a tint or cut is baked. They may be absent
// because the size was made without them or because EndFrame() dropped them after a long time
// unused.
bool SpriteCache::EnsurePixels(const std::string& sprite, Sized& sized) {
    if (!sized.pixels) {
        // Rasterising again gives exactly the pixels the texture was made from.
        auto it = entries_.find(sprite);
        if (it == entries_.end() || it->second.broken) return false;
        sized.pixels = RasterPixels(sprite, it->second, sized.width, sized.height);
        if (!sized.pixels) {
            it->second.broken = false;  // it drew before: only memory ran out
            return false;
        }
    }
    sized.pixelsUsed = frame_;
    return true;
}

// Returns the texture of this size multiplied by `rgb`, baking it on first use. Null leaves the
// caller with the untinted texture.
SDL_Texture* SpriteCache::Tint(const std::string& sprite, Sized& sized, uint32_t rgb) {
    for (auto& tint : sized.tints)
        if (tint.rgb == rgb) {
            tint.lastUsed = frame_;
            return tint.texture;
        }
    if (!EnsurePixels(sprite, sized)) return nullptr;
    SDL_Surface* copy = SDL_DuplicateSurface(sized.pixels);
    if (!copy) return nullptr;
    const uint32_t tr = (rgb >> 16) & 0xFF, tg = (rgb >> 8) & 0xFF, tb = rgb & 0xFF;
    SDL_LockSurface(copy);
    for (int y = 0; y < copy->h; ++y) {
        uint32_t* row = reinterpret_cast<uint32_t*>(static_cast<Uint8*>(copy->pixels) + static_cast<size_t>(y) * copy->pitch);
        for (int x = 0; x < copy->w; ++x) {
            const uint32_t p = row[x];
            // Multiplies two 0 to 255 values and rounds to the nearest: 200 times 200 is 40000,
            // plus 127 is 40127, divided by 255 gives 157, where plain division would give 156.
            // 255 leaves a channel unchanged.
            const uint32_t r = (((p >> 16) & 0xFF) * tr + 127) / 255;
            const uint32_t g = (((p >> 8) & 0xFF) * tg + 127) / 255;
            const uint32_t b = ((p & 0xFF) * tb + 127) / 255;
            // Alpha is copied as it is; a tint changes colour only.
            row[x] = (p & 0xFF000000u) | (r << 16) | (g << 8) | b;
        }
    }
    SDL_UnlockSurface(copy);
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, copy);
    SDL_FreeSurface(copy);
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // Room is made only once the new texture exists, so a failed bake costs no older tint. The one
    // unused for longest goes.
    if (sized.tints.size() >= kMaxTints) {
        auto oldest = std::min_element(sized.tints.begin(), sized.tints.end(),
                                       [](const Tinted& a, const Tinted& b) { return a.lastUsed < b.lastUsed; });
        SDL_DestroyTexture(oldest->texture);
        sized.tints.erase(oldest);
    }
    sized.tints.push_back({rgb, texture, frame_});
    return texture;
}

// Draws an opaque magenta and black checkerboard with a white cross. The returned texture belongs
// to the caller, and null means it could not be made.
SDL_Texture* SpriteCache::MakePlaceholder(int width, int height) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return nullptr;
    SDL_LockSurface(surface);
    // Cell and line width follow the shorter side, with minimums for tiny pictures: 64 by 64 gives
    // cells of 8 and a thickness of 2, while 16 by 16 gives 4 and 1.
    const int cell = std::max(4, std::min(width, height) / 8);
    const int thickness = std::max(1, std::min(width, height) / 24);
    for (int y = 0; y < height; ++y) {
        Uint8* row = static_cast<Uint8*>(surface->pixels) + static_cast<size_t>(y) * surface->pitch;
        for (int x = 0; x < width; ++x) {
            const bool magenta = ((x / cell) + (y / cell)) % 2 == 0;
            // The two diagonals, corner to corner.
            const float u = static_cast<float>(x) / width;
            const float v = static_cast<float>(y) / height;
            // Offset from the nearer diagonal, scaled from a fraction to pixels. At 64 by 64 with
            // thickness 2, pixel (10, 11) gives 1 and is on the cross; (10, 12) gives 2 and is
            // not.
            const float d = std::min(std::fabs(u - v), std::fabs(u + v - 1.0f)) * std::min(width, height);
            const bool cross = d < thickness;
            // RGBA32 means red, green, blue, alpha in memory order on either endianness, so the
            // bytes can be written one by one.
            Uint8* p = row + x * 4;
            p[0] = cross ? 255 : (magenta ? 255 : 0);
            p[1] = cross ? 255 : 0;
            p[2] = cross ? 255 : (magenta ? 255 : 0);
            p[3] = 255;
        }
    }
    SDL_UnlockSurface(surface);
    SDL_Texture* texture = TextureFromSurface(renderer_, surface);
    SDL_FreeSurface(surface);
    return texture;
}

// The lookup shared by Get() and GetRadial(). It may shrink `width` and `height`, fills `result`,
// and returns the record used, or null when nothing can be drawn this time. The pointer leads into
// a vector, so it holds only until sizes are added or erased.
SpriteCache::Sized* SpriteCache::Prepare(const std::string& sprite, int& width, int& height, bool wantPixels,
                                         Lookup& result) {
    if (width < 1 || height < 1) return nullptr;
    // Huge drawings are rasterised smaller and stretched: textures have limits.
    if (width > kMaxTextureSide || height > kMaxTextureSide) {
        // One factor for both sides keeps the proportions: twice the limit by the limit becomes
        // the limit by half of it. The lower bound of 1 keeps a very thin picture from vanishing.
        const float shrink = static_cast<float>(kMaxTextureSide) / static_cast<float>(std::max(width, height));
        width = std::max(1, static_cast<int>(width * shrink));
        height = std::max(1, static_cast<int>(height * shrink));
    }
    Entry& entry = Load(sprite);
    Sized* found = entry.broken ? nullptr : Find(entry, width, height);
    if (!found && !entry.broken) {
        Sized sized;
        sized.width = width;
        sized.height = height;
        if (Rasterise(sprite, entry, sized, wantPixels)) {
            entry.sizes.push_back(std::move(sized));
            // Taken after push_back, which may move the whole vector.
            found = &entry.sizes.back();
        } else if (!entry.broken) {
            return nullptr;  // out of memory: skip this frame
        }
    }
    // Tested again rather than in an else, because Rasterise() may have marked the entry broken
    // just now.
    if (entry.broken) {
        // Placeholders are shared by all broken sprites and told apart by size alone.
        found = Find(placeholder_, width, height);
        if (!found) {
            Sized sized;
            sized.width = width;
            sized.height = height;
            sized.texture = MakePlaceholder(width, height);
            sized.opaque = true;
            if (!sized.texture) return nullptr;
            placeholder_.sizes.push_back(std::move(sized));
            found = &placeholder_.sizes.back();
        }
        result.placeholder = true;
    }
    // This stamp keeps the size out of the idle set when the current frame ends.
    found->lastUsed = frame_;
    result.texture = found->texture;
    result.width = found->width;
    result.height = found->height;
    result.opaque = found->opaque;
    return found;
}

// Only the low 24 bits of the colour matter. On a software renderer a real tint is baked in and
// `tinted` is set; otherwise the plain texture is returned and the tint is not applied here. If
// baking fails the plain texture is still returned.
SpriteCache::Lookup SpriteCache::Get(const std::string& sprite, int width, int height, uint32_t tintRgb) {
    Lookup result;
    const bool tinting = bakeTints_ && (tintRgb & 0xFFFFFF) != kNoTint;
    Sized* found = Prepare(sprite, width, height, tinting, result);
    if (!found) return {};
    if (tinting && !result.placeholder) {
        if (SDL_Texture* tinted = Tint(sprite, *found, tintRgb & 0xFFFFFF)) {
            result.texture = tinted;
            result.tinted = true;
        }
    }
    return result;
}

// Pixels are wanted here even without a tint, since a cut is baked from them as well. When no cut
// could be baked, the whole picture comes back without `cut` set.
SpriteCache::Lookup SpriteCache::GetRadial(const std::string& sprite, int width, int height, uint32_t tintRgb,
                                           const Radial& radial) {
    Lookup result;
    Sized* found = Prepare(sprite, width, height, bakeTints_, result);
    if (!found) return {};
    if (!bakeTints_ || result.placeholder) return result;
    if (SDL_Texture* cut = Cut(sprite, *found, tintRgb & 0xFFFFFF, radial)) {
        result.texture = cut;
        result.tinted = true;
        result.cut = true;
        // Pixels outside the wedge become transparent, so the size's own opaque mark does not hold
        // for the cut texture.
        result.opaque = false;
    }
    return result;
}

namespace {

// A radial fill worked out once for a whole picture, then asked per pixel.
struct Wedge {
    // (sx, sy) and (ex, ey) are unit directions from the centre along the starting and ending
    // edges; dir is 1 for clockwise and -1 for the other way. narrow means half a turn or less.
    bool all = false, none = false, narrow = true, flipX = false, flipY = false;
    float sx = 0, sy = 0, ex = 0, ey = 0, dir = 1, halfW = 0, halfH = 0;

    static Wedge Of(int width, int height, const SpriteCache::Radial& radial) {
        constexpr float pi = 3.14159265358979f;
        Wedge w;
        // An amount of 0.25 gives a sweep of a quarter turn. With origin 0, clockwise, the edges
        // are (0, -1) and (1, 0), up and right, so the top right quarter is kept.
        const float sweep = std::clamp(radial.amount, 0.0f, 1.0f) * 2.0f * pi;
        w.none = sweep <= 0.0f;
        w.all = sweep >= 2.0f * pi;
        w.narrow = sweep <= pi;
        w.dir = radial.clockwise ? 1.0f : -1.0f;
        // The origin counts quarter turns clockwise from the top. The double remainder also brings
        // negative values into 0 to 3: -1 becomes 3, which points left.
        const float start = static_cast<float>(((radial.origin % 4) + 4) % 4) * pi / 2.0f;
        // Directions on screen, y down: straight up is (0, -1), and turning
        // clockwise as the player sees it makes the cross product positive.
        w.sx = std::sin(start);
        w.sy = -std::cos(start);
        w.ex = std::sin(start + w.dir * sweep);
        w.ey = -std::cos(start + w.dir * sweep);
        w.halfW = width / 2.0f;
        w.halfH = height / 2.0f;
        w.flipX = radial.flipX;
        w.flipY = radial.flipY;
        return w;
    }
    bool Inside(int x, int y) const {
        if (none) return false;
        if (all) return true;
        // Measured from the pixel's middle, so both halves match: with a width of 4, columns 0 and
        // 3 lie at -1.5 and 1.5.
        float px = static_cast<float>(x) + 0.5f - halfW;
        float py = static_cast<float>(y) + 0.5f - halfH;
        // Mirroring the point instead of the edges gives the mirrored wedge without changing its
        // turning direction.
        if (flipX) px = -px;
        if (flipY) py = -py;
        // Cross products whose signs tell the side of each edge. For the quarter from up to right,
        // the point (1, -1) gives 1 and 1, so it lies inside.
        const float fromStart = dir * (sx * py - sy * px);
        const float toEnd = dir * (px * ey - py * ex);
        if (narrow) return fromStart >= 0.0f && toEnd >= 0.0f;
        // Past half a turn it is simpler to name the gap, which is behind the start and beyond the
        // end at once. For three quarters clockwise from the top, (-1, -1) gives -1 and -1 and is
        // outside.
        return !(fromStart < 0.0f && toEnd < 0.0f);
    }
};

}  // namespace

// Uses the same test as Cut(), so it agrees with the baked pixels for the same size and fill. The
// wedge is set up anew on each call.
bool SpriteCache::InsideRadial(int x, int y, int width, int height, const Radial& radial) {
    return Wedge::Of(width, height, radial).Inside(x, y);
}

// Bakes tint and radial fill together into one texture, kept by fill and colour. Null leaves the
// caller with the uncut picture.
SDL_Texture* SpriteCache::Cut(const std::string& sprite, Sized& sized, uint32_t rgb, const Radial& radial) {
    // The amount is rounded to 1/4096 so that nearly equal fills share a texture; the first one
    // baked is the one reused.
    const uint32_t amount = static_cast<uint32_t>(std::lround(std::clamp(radial.amount, 0.0f, 1.0f) * 4096.0f));
    // The amount sits above the low 8 bits, which hold origin and flags. Half full from origin 1,
    // clockwise and unflipped, is 2048 * 256 + 16 + 8 = 0x80018.
    const uint32_t key = (amount << 8) | (static_cast<uint32_t>(((radial.origin % 4) + 4) % 4) << 4) |
                         (radial.clockwise ? 8u : 0u) | (radial.flipX ? 2u : 0u) | (radial.flipY ? 1u : 0u);
    for (auto& cutout : sized.cutouts)
        if (cutout.key == key && cutout.rgb == rgb) {
            cutout.lastUsed = frame_;
            return cutout.texture;
        }
    if (!EnsurePixels(sprite, sized)) return nullptr;
    SDL_Surface* copy = SDL_DuplicateSurface(sized.pixels);
    if (!copy) return nullptr;
    const uint32_t tr = (rgb >> 16) & 0xFF, tg = (rgb >> 8) & 0xFF, tb = rgb & 0xFF;
    const bool tint = rgb != kNoTint;
    const Wedge wedge = Wedge::Of(copy->w, copy->h, radial);
    SDL_LockSurface(copy);
    for (int y = 0; y < copy->h; ++y) {
        uint32_t* row = reinterpret_cast<uint32_t*>(static_cast<Uint8*>(copy->pixels) + static_cast<size_t>(y) * copy->pitch);
        for (int x = 0; x < copy->w; ++x) {
            if (!wedge.Inside(x, y)) {
                // Clears alpha along with the colour, so blending leaves what is behind untouched.
                row[x] = 0;
            } else if (tint) {
                const uint32_t p = row[x];
                row[x] = (p & 0xFF000000u) | (((((p >> 16) & 0xFF) * tr + 127) / 255) << 16) |
                         (((((p >> 8) & 0xFF) * tg + 127) / 255) << 8) | (((p & 0xFF) * tb + 127) / 255);
            }
        }
    }
    SDL_UnlockSurface(copy);
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, copy);
    SDL_FreeSurface(copy);
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // As with tints, the oldest cut goes only after the new one was made; a fill that changes
    // steadily would otherwise pile up textures.
    if (sized.cutouts.size() >= kMaxCutouts) {
        auto oldest = std::min_element(sized.cutouts.begin(), sized.cutouts.end(),
                                       [](const Cutout& a, const Cutout& b) { return a.lastUsed < b.lastUsed; });
        SDL_DestroyTexture(oldest->texture);
        sized.cutouts.erase(oldest);
    }
    sized.cutouts.push_back({key, rgb, texture, frame_});
    return texture;
}

// An estimate that counts each texture and the kept pixels as one full picture: 100 by 100 with a
// texture, pixels and two tints is 4 * 40000 = 160000 bytes.
size_t SpriteCache::Bytes(const Sized& sized) {
    const size_t one = PictureBytes(sized.width, sized.height);
    return one * ((sized.texture ? 1 : 0) + (sized.pixels ? 1 : 0) + sized.tints.size() + sized.cutouts.size());
}

size_t SpriteCache::Bytes() const {
    size_t bytes = 0;
    for (const auto& [name, entry] : entries_)
        for (const auto& sized : entry.sizes) bytes += Bytes(sized);
    for (const auto& sized : placeholder_.sizes) bytes += Bytes(sized);
    return bytes;
}

void SpriteCache::EndFrame() {
    // Taken before the counter moves on, because the sizes just drawn carry this number and must
    // not count as idle.
    const uint64_t drawn = frame_;  // the frame that has just been drawn
    ++frame_;
    KeepWithinBudget(drawn);
    if (frame_ % 30 != 0) return;  // no hurry: a sweep now and then is enough
    auto sweep = [this](Entry& entry) {
        auto& sizes = entry.sizes;
        // Runs backwards, so erasing a record does not shift those still to be visited.
        for (size_t i = sizes.size(); i-- > 0;) {
            Sized& sized = sizes[i];
            if (frame_ - sized.lastUsed > kKeepFrames) {
                Free(sized);
                sizes.erase(sizes.begin() + static_cast<long>(i));
            } else if (sized.pixels && frame_ - sized.pixelsUsed > kKeepFrames) {
                // No new tint or cut-out for a while: the textures made are enough.
                SDL_FreeSurface(sized.pixels);
                sized.pixels = nullptr;
            }
        }
    };
    for (auto& [name, entry] : entries_) sweep(entry);
    sweep(placeholder_);
}

// Frees idle sizes, oldest first, until the rest fit the budget. It runs in each EndFrame(), while
// the sweep by age comes only every 30th frame.
void SpriteCache::KeepWithinBudget(uint64_t drawn) {
    // What the last frame drew stays whatever it costs; everything else may
    // take up to the budget, and the longest unused goes first. A window
    // being resized (or switched to full screen on a large display) makes a
    // new set of sizes every few per cent: without this every set would stay
    // for kKeepFrames.
    size_t idle = 0;
    // Visits get the entry and an index, not a pointer to the record, because both are needed for
    // erasing later.
    auto each = [this](auto&& visit) {
        for (auto& [name, entry] : entries_)
            for (size_t i = 0; i < entry.sizes.size(); ++i) visit(entry, i);
        for (size_t i = 0; i < placeholder_.sizes.size(); ++i) visit(placeholder_, i);
    };
    each([&](Entry& entry, size_t i) {
        if (entry.sizes[i].lastUsed < drawn) idle += Bytes(entry.sizes[i]);
    });
    // In the usual case the budget holds and no list is built.
    if (idle <= byteBudget_) return;

    struct Candidate {
        uint64_t lastUsed;
        Entry* entry;
        size_t index;
    };
    std::vector<Candidate> candidates;
    each([&](Entry& entry, size_t i) {
        if (entry.sizes[i].lastUsed < drawn) candidates.push_back({entry.sizes[i].lastUsed, &entry, i});
    });
    std::sort(candidates.begin(), candidates.end(),
              [](const Candidate& a, const Candidate& b) { return a.lastUsed < b.lastUsed; });
    size_t freed = 0;
    // Stops as soon as the rest fits: with a budget of 100, 130 idle and the oldest costing 20 and
    // 40, both are freed and 70 remain.
    for (; freed < candidates.size() && idle > byteBudget_; ++freed) {
        Sized& sized = candidates[freed].entry->sizes[candidates[freed].index];
        // Must come before Free(), which empties the record that the size is worked out from.
        idle -= Bytes(sized);
        Free(sized);
    }
    // Erased afterwards, the highest index of each entry first, so that the
    // indices still to be erased stay right.
    candidates.resize(freed);
    std::sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
        // std::less gives a proper order even for pointers to unrelated objects, which plain <
        // does not promise. The order among entries is unimportant; it only groups them.
        return a.entry != b.entry ? std::less<Entry*>{}(a.entry, b.entry) : a.index > b.index;
    });
    // With indices 5 and 2 in one entry, 5 goes first and 2 still names the same record.
    for (const Candidate& c : candidates) c.entry->sizes.erase(c.entry->sizes.begin() + static_cast<long>(c.index));
}

}  // namespace engine
