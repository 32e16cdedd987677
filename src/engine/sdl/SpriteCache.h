#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

// Sprite textures for one renderer. A sprite is an SVG file
// (SpriteCatalog::FilePath) rasterised at the pixel size it is drawn at, so
// it stays sharp at any window size. Textures are kept per (sprite, pixel
// size); a texture is reused while the drawn size stays within a few per
// cent of it and re-rasterised when the size changes noticeably. Textures
// that have not been drawn for a while are freed at the end of a frame, and
// so are the longest unused ones as soon as those not drawn in the last
// frame take more than the byte budget.
//
// A sprite that is missing or cannot be read draws as a magenta and black
// checker with a cross, and logs one line (once per name); nothing crashes.
//
// On a software renderer a colour tint is baked into a copy of the texture
// (a few tints kept per size): drawing with SDL's colour modulation costs
// several times a plain copy there. Graphics cards tint for free, so other
// renderers get the plain texture and modulate. Likewise a radial fill is
// cut out of a copy there, because SDL's software triangles are slow; other
// renderers draw radial fills as a fan of textured triangles. The pixels to
// bake from are kept only for sprites being tinted or cut: rasterised again
// when a sprite first needs them, freed when it has not for a while.
class SpriteCache {
public:
    // A drawn size within this share of a texture's size reuses the texture.
    static constexpr float kReuseTolerance = 0.08f;
    // Frames a texture may go undrawn before it is freed.
    static constexpr uint64_t kKeepFrames = 600;
    // Larger sprites are rasterised at this size and stretched.
    static constexpr int kMaxTextureSide = 4096;
    // Baked tints kept per texture; the least recently drawn goes first.
    static constexpr size_t kMaxTints = 8;
    static constexpr uint32_t kNoTint = 0xFFFFFF;
    // Radial cut-outs kept per texture (one per image that shows it).
    static constexpr size_t kMaxCutouts = 6;
    // Bytes that textures not drawn in the last frame may take.
    static constexpr size_t kDefaultByteBudget = size_t{64} << 20;

    // What a radial fill shows: `amount` of a turn from `origin` (0 top,
    // 1 right, 2 bottom, 3 left), clockwise or not, as seen on screen; the
    // flips say the texture is drawn mirrored.
    struct Radial {
        float amount = 1.0f;
        int origin = 0;
        bool clockwise = true;
        bool flipX = false;
        bool flipY = false;
    };

    struct Lookup {
        SDL_Texture* texture = nullptr;
        int width = 0;  // the texture's own size
        int height = 0;
        bool placeholder = false;
        bool opaque = false;  // no transparent pixel at all: may be drawn without blending
        bool tinted = false;  // the tint asked for is in the texture already
        bool cut = false;     // the radial fill is cut out already
    };

    explicit SpriteCache(SDL_Renderer* renderer);
    ~SpriteCache();
    SpriteCache(const SpriteCache&) = delete;
    SpriteCache& operator=(const SpriteCache&) = delete;

    // The texture to draw `sprite` with at `width` x `height` output pixels,
    // with the tint `tintRgb` (0xRRGGBB) baked in when this cache bakes tints.
    // Sizes under one pixel give no texture.
    Lookup Get(const std::string& sprite, int width, int height, uint32_t tintRgb = kNoTint);
    bool BakesTints() const { return bakeTints_; }
    // Baking is on for software renderers; turned off, drawing goes the way
    // of a graphics card (colour modulation, triangle fans) on any renderer.
    // Set it before anything is drawn: textures made earlier keep their way.
    void SetBakeTints(bool bake) { bakeTints_ = bake; }
    // Like Get, with everything outside the radial fill made transparent.
    // Only a cache that bakes tints makes cut-outs; others (and placeholders)
    // return the whole texture with `cut` false.
    Lookup GetRadial(const std::string& sprite, int width, int height, uint32_t tintRgb, const Radial& radial);

    // Whether the pixel centre (x + 0.5, y + 0.5) of a width x height picture
    // lies inside the radial fill, as seen on screen.
    static bool InsideRadial(int x, int y, int width, int height, const Radial& radial);

    // Frees textures left unused for kKeepFrames frames; call once per frame.
    void EndFrame();
    void Clear();

    size_t TextureCount() const;
    // Bytes of pixels held: textures, tints, cut-outs and kept pixels.
    size_t Bytes() const;
    void SetByteBudget(size_t bytes) { byteBudget_ = bytes; }
    // How many times an SVG has been rasterised (placeholders not counted).
    uint64_t RasterisedCount() const { return rasterised_; }

    // The SVG text made to rasterise at exactly width x height, stretched when
    // the shape differs from the sprite's own: the root element gets that
    // width and height, preserveAspectRatio="none", and a viewBox of the
    // native size when it had none. Empty when the text has no <svg> element.
    static std::string SizedSvg(const std::string& svgText, int width, int height);

private:
    struct Tinted {
        uint32_t rgb = kNoTint;
        SDL_Texture* texture = nullptr;
        uint64_t lastUsed = 0;
    };
    struct Cutout {
        uint32_t key = 0;  // amount, origin, direction and flips packed
        uint32_t rgb = kNoTint;
        SDL_Texture* texture = nullptr;
        uint64_t lastUsed = 0;
    };
    struct Sized {
        SDL_Texture* texture = nullptr;
        SDL_Surface* pixels = nullptr;  // ARGB8888, to bake tints and cut-outs from; often none
        int width = 0;
        int height = 0;
        bool opaque = false;
        uint64_t lastUsed = 0;
        uint64_t pixelsUsed = 0;
        std::vector<Tinted> tints;
        std::vector<Cutout> cutouts;
    };
    struct Entry {
        bool loaded = false;
        bool broken = false;  // missing or unreadable: draws the placeholder
        std::string svg;
        std::vector<Sized> sizes;
    };
    Entry& Load(const std::string& sprite);
    Sized* Find(Entry& entry, int width, int height);
    // The sprite as ARGB8888 pixels; null (and the entry broken) when the
    // SVG cannot be read.
    SDL_Surface* RasterPixels(const std::string& sprite, Entry& entry, int width, int height);
    bool Rasterise(const std::string& sprite, Entry& entry, Sized& sized, bool keepPixels);
    bool EnsurePixels(const std::string& sprite, Sized& sized);
    SDL_Texture* Tint(const std::string& sprite, Sized& sized, uint32_t rgb);
    SDL_Texture* Cut(const std::string& sprite, Sized& sized, uint32_t rgb, const Radial& radial);
    Sized* Prepare(const std::string& sprite, int& width, int& height, bool wantPixels, Lookup& result);
    void KeepWithinBudget(uint64_t drawn);
    static size_t Bytes(const Sized& sized);
    static void Free(Sized& sized);
    SDL_Texture* MakePlaceholder(int width, int height);

    SDL_Renderer* renderer_;
    std::unordered_map<std::string, Entry> entries_;
    Entry placeholder_;
    uint64_t frame_ = 0;
    uint64_t rasterised_ = 0;
    size_t byteBudget_ = kDefaultByteBudget;
    bool bakeTints_ = false;
};

// A texture holding the surface's pixels in the layout drawing targets use.
SDL_Texture* TextureFromSurface(SDL_Renderer* renderer, SDL_Surface* surface);

}  // namespace engine
