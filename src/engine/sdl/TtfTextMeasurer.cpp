/*
 * Measures lines with SDL_ttf fonts that are opened on first use and kept in a map by whole size
 * and weight. The constructor starts SDL_ttf and installs the object as the measurer; the
 * destructor takes it out again before it closes the fonts. Width and LineSkip both ask Font for
 * the font and turn to the estimate when it gives null.
 */
#include "engine/sdl/TtfTextMeasurer.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/platform/BuildPaths.h"
#include "engine/platform/Log.h"

namespace engine {

TtfTextMeasurer::TtfTextMeasurer(std::string regularFont, std::string boldFont)
    : regularPath_(regularFont.empty() ? BuildPaths::RegularFont() : std::move(regularFont)),
      boldPath_(boldFont.empty() ? BuildPaths::BoldFont() : std::move(boldFont)) {
    // SDL_ttf counts its starts, so this lives happily beside the renderer's.
    started_ = TTF_Init() == 0;
    if (!started_) Log::Write(std::string("Texts are measured by estimate: SDL_ttf could not start (") + TTF_GetError() + ")");
    TextMeasure::Install(this);
}

TtfTextMeasurer::~TtfTextMeasurer() {
    TextMeasure::Uninstall(this);
    for (auto& [key, font] : fonts_)
        if (font) TTF_CloseFont(font);
    fonts_.clear();
    // Comes after the fonts are closed, since they belong to the library, and only if the start
    // succeeded, so that starts and stops stay balanced.
    if (started_) TTF_Quit();
}

TTF_Font* TtfTextMeasurer::Font(float fontSize, bool bold) {
    if (!started_) return nullptr;
    // SDL_ttf takes whole sizes only, and a size such as 0.3 would round to 0, hence the lower
    // bound of 1.
    const int size = std::clamp(static_cast<int>(std::lround(fontSize)), 1, 1024);
    const auto key = std::make_pair(size, bold);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    TTF_Font* font = TTF_OpenFont((bold ? boldPath_ : regularPath_).c_str(), size);
    if (font) TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    fonts_[key] = font;  // a failure is remembered too: the estimate stands in
    return font;
}

float TtfTextMeasurer::Width(std::string_view line, float fontSize, bool bold) {
    TTF_Font* font = Font(fontSize, bold);
    int w = 0, h = 0;
    // The copy gives SDL_ttf the closing zero that a string_view need not have. Asked for 20.4,
    // the font is open at 20, so a measured 100 becomes 100 * 20.4 / 20 = 102.
    if (!font || line.empty() || TTF_SizeUTF8(font, std::string(line).c_str(), &w, &h) != 0)
        return estimate_.Width(line, fontSize, bold);
    // The font was opened at a whole size; scale to the size asked for.
    return static_cast<float>(w) * fontSize / std::max(1.0f, std::round(fontSize));
}

float TtfTextMeasurer::LineSkip(float fontSize, bool bold) {
    TTF_Font* font = Font(fontSize, bold);
    if (!font) return estimate_.LineSkip(fontSize, bold);
    return static_cast<float>(TTF_FontLineSkip(font)) * fontSize / std::max(1.0f, std::round(fontSize));
}

}  // namespace engine
