#pragma once
#include <map>
#include <string>
#include <utility>

#include "engine/ui/TextMeasure.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

// Measures with the fonts the renderer draws with (DejaVu Sans regular and
// bold, through SDL_ttf; no display needed). While it lives it is the
// engine's measurer (TextMeasure::Install). Fonts are opened per whole pixel
// size; a font that cannot be opened falls back to the estimate.
class TtfTextMeasurer : public TextMeasurer {
public:
    explicit TtfTextMeasurer(std::string regularFont = "", std::string boldFont = "");
    ~TtfTextMeasurer() override;
    TtfTextMeasurer(const TtfTextMeasurer&) = delete;
    TtfTextMeasurer& operator=(const TtfTextMeasurer&) = delete;

    float Width(std::string_view line, float fontSize, bool bold) override;
    float LineSkip(float fontSize, bool bold) override;
    bool Ok() const { return started_; }

private:
    TTF_Font* Font(float fontSize, bool bold);

    std::string regularPath_;
    std::string boldPath_;
    bool started_ = false;
    std::map<std::pair<int, bool>, TTF_Font*> fonts_;
    EstimatedTextMeasurer estimate_;
};

}  // namespace engine
