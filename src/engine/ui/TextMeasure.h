#pragma once
#include <cstdint>
#include <string_view>

namespace engine {

// Measures lines of text in canvas pixels, as they will be drawn. The SDL
// backend installs one that asks the real fonts (headless runs too: it needs
// no display); without one, an estimate from the number of letters stands in
// (engine tests, tools), so layouts still work, a little less exactly.
class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;
    // Width of one line (no '\n') at `fontSize`.
    virtual float Width(std::string_view line, float fontSize, bool bold) = 0;
    // Distance between the baselines of two lines at `fontSize`.
    virtual float LineSkip(float fontSize, bool bold) = 0;
};

// About 0.56 of the font size per letter, a little more when bold.
class EstimatedTextMeasurer : public TextMeasurer {
public:
    float Width(std::string_view line, float fontSize, bool bold) override;
    float LineSkip(float fontSize, bool bold) override;
};

namespace TextMeasure {
// The measurer in use: the installed one, or the estimate.
TextMeasurer& Current();
// Installs `measurer` (not owned) until Uninstall(measurer) or another Install.
void Install(TextMeasurer* measurer);
void Uninstall(const TextMeasurer* measurer);
// Moves on whenever the measurer changes, so cached layouts know to redo.
uint64_t Generation();
// The width of the dark outline around outlined text, as the renderer draws it.
int OutlineWidth(int pixelSize);
}  // namespace TextMeasure

}  // namespace engine
