#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <unordered_map>

#include "engine/core/Math.h"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace engine {

// Rendered lines of text for one renderer. Fonts are DejaVu Sans (regular and
// bold), opened per pixel size. A line's texture is kept under its text, size,
// colour, boldness and outline, and freed once it has not been drawn for
// kKeepFrames frames (a countdown makes a new line every second).
class TextCache {
public:
    static constexpr uint64_t kKeepFrames = 120;

    struct Style {
        int pixelSize = 36;
        bool bold = false;
        Color color = Color::FromHex("#3A2A20");
        bool outline = false;
        Color outlineColor = Color::FromHex("#3A2A20");
    };
    struct Line {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
    };

    // Font files; empty paths use the ones the build found.
    explicit TextCache(SDL_Renderer* renderer, std::string regularFont = "", std::string boldFont = "");
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // The texture of one line (no '\n'); an empty line or a failure gives none
    // (a font that cannot open logs one line, once per file).
    Line Get(const std::string& line, const Style& style);
    // Distance between the baselines of two lines, output pixels.
    int LineSkip(int pixelSize, bool bold);

    void EndFrame();
    void Clear();
    size_t LineCount() const { return lines_.size(); }
    size_t FontCount() const { return fonts_.size(); }
    // Fonts unused this many frames are closed.
    static constexpr uint64_t kKeepFontFrames = 600;
    uint64_t RenderedCount() const { return rendered_; }

private:
    struct Cached {
        Line line;
        uint64_t lastUsed = 0;
    };
    TTF_Font* Font(int pixelSize, bool bold, int outline);
    static uint32_t Pack(const Color& c);

    SDL_Renderer* renderer_;
    std::string regularPath_;
    std::string boldPath_;
    struct OpenFont {
        TTF_Font* font = nullptr;
        uint64_t lastUsed = 0;
    };
    // Opened per pixel size; a popup growing in makes many sizes for a moment.
    std::map<std::tuple<int, bool, int>, OpenFont> fonts_;
    std::unordered_map<std::string, Cached> lines_;
    std::map<std::string, bool> failedFonts_;
    uint64_t frame_ = 0;
    uint64_t rendered_ = 0;
};

}  // namespace engine
