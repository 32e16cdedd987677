/*
 * Breaks a text into lines and picks the font size at which they fit a box. LayOutText splits the
 * text at '\n', asks LargestThatFits for a size, and may ask again with wrapping off.
 * LargestThatFits tries sizes through LayOutAt, which does the measuring and breaking for one size
 * and reports in `fits` whether the block stays inside. The paragraphs are views into the caller's
 * string, while the finished lines are copies.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/ui/TextMeasure.h"

namespace engine {

namespace {

// Half a pixel of slack: measures are in whole pixels of the font.
constexpr float kSlack = 0.5f;
constexpr float kLargestFont = 4096.0f;
// Lines broken at spaces give way to one line when it can be drawn at least this large in comparison.
constexpr float kPreferUnbroken = 0.85f;

// Empty paragraphs are kept: "a\n\nb" gives "a", "" and "b", and an empty text gives one empty
// paragraph, so a layout has at least one line.
void SplitParagraphs(std::string_view text, std::vector<std::string_view>& out) {
    for (size_t start = 0;;) {
        const size_t end = text.find('\n', start);
        out.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
}

TextLayout LargestThatFits(const std::vector<std::string_view>& paragraphs, Vec2 box, const TextFitRules& rules,
                           TextMeasurer& measurer);

TextLayout LayOutAt(const std::vector<std::string_view>& paragraphs, float size, Vec2 box, const TextFitRules& rules,
                    TextMeasurer& measurer) {
    TextLayout layout;
    layout.fontSize = size;
    // The outline adds its width on both sides of a line: at size 28 it is 28 / 14 = 2 pixels
    // wide, so 4 are added.
    const float extra = rules.outline ? 2.0f * static_cast<float>(TextMeasure::OutlineWidth(
                                                    static_cast<int>(std::lround(size))))
                                      : 0.0f;
    layout.lineSkip = measurer.LineSkip(size, rules.bold);
    auto width = [&](std::string_view line) { return line.empty() ? 0.0f : measurer.Width(line, size, rules.bold) + extra; };
    const bool limitWidth = box.x > 0.0f;
    auto push = [&](std::string line) {
        // The width has to be taken before the next line moves the string away.
        layout.widths.push_back(width(line));
        layout.lines.push_back(std::move(line));
    };
    for (std::string_view paragraph : paragraphs) {
        // A paragraph that fits keeps its spaces as written; one that goes through the breaking
        // below loses leading, trailing and doubled spaces.
        if (!rules.wrap || !limitWidth || width(paragraph) <= box.x + kSlack) {
            push(std::string(paragraph));
            continue;
        }
        std::string current;
        size_t i = 0;
        // The loop runs while i equals the size too, where substr still gives an empty view. After
        // the last word i becomes size + 1, which ends the loop before substr could throw.
        while (i <= paragraph.size()) {
            const size_t space = std::min(paragraph.find(' ', i), paragraph.size());
            const std::string_view word = paragraph.substr(i, space - i);
            i = space + 1;
            if (word.empty()) continue;
            std::string candidate = current.empty() ? std::string(word) : current + " " + std::string(word);
            // The first word of a line is taken without measuring, so an overlong word gets a line
            // of its own and `fits` turns false below.
            if (current.empty() || width(candidate) <= box.x + kSlack) {
                current = std::move(candidate);
            } else {
                push(std::move(current));
                current = std::string(word);
            }
        }
        // Pushes the last line. For a paragraph of nothing but spaces this is an empty line, so
        // each paragraph yields at least one.
        push(std::move(current));
    }
    float widest = 0.0f;
    for (float w : layout.widths) widest = std::max(widest, w);
    layout.size = {widest, layout.lineSkip * static_cast<float>(layout.lines.size())};
    layout.fits = (!limitWidth || widest <= box.x + kSlack) && (box.y <= 0.0f || layout.size.y <= box.y + kSlack);
    return layout;
}

}  // namespace

TextLayout LayOutText(const std::string& text, Vec2 box, const TextFitRules& rules, TextMeasurer& measurer) {
    std::vector<std::string_view> paragraphs;
    SplitParagraphs(text, paragraphs);
    TextLayout best = LargestThatFits(paragraphs, box, rules, measurer);
    // Each paragraph yields at least one line, so a count no higher than the paragraphs' means
    // nothing was broken and one-line sizes need no trial.
    if (!rules.wrap || !rules.shrinkToFit || best.lines.size() <= paragraphs.size()) return best;
    // A short label reads better a little smaller on one line than broken in two.
    TextFitRules unwrapped = rules;
    unwrapped.wrap = false;
    TextLayout oneLine = LargestThatFits(paragraphs, box, unwrapped, measurer);
    // With a broken layout at size 30 the limit is 25.5: unbroken text that fits at 26 wins, at 25
    // it loses.
    if (oneLine.fits && oneLine.fontSize >= kPreferUnbroken * best.fontSize) return oneLine;
    return best;
}

namespace {

TextLayout LargestThatFits(const std::vector<std::string_view>& paragraphs, Vec2 box, const TextFitRules& rules,
                           TextMeasurer& measurer) {
    // Beyond this a text is bigger than any screen (and sizes must stay whole numbers).
    const float largest = std::isfinite(rules.fontSize) ? std::clamp(rules.fontSize, 1.0f, kLargestFont) : 1.0f;
    // The full size is tried by itself because it may be fractional, while the search below covers
    // whole sizes.
    TextLayout full = LayOutAt(paragraphs, largest, box, rules, measurer);
    const float smallest = std::isfinite(rules.minFontSize) ? std::clamp(rules.minFontSize, 1.0f, largest) : largest;
    if (full.fits || !rules.shrinkToFit || smallest >= largest) return full;
    // Smaller letters never need more room, so the largest size that fits is
    // found by halving, in whole pixels.
    int low = static_cast<int>(std::ceil(smallest));
    // The largest whole size below the full one, which has already failed: 35 for 36, and 36 for
    // 36.5.
    int high = static_cast<int>(std::ceil(largest)) - 1;
    if (static_cast<float>(high) >= largest) high = static_cast<int>(largest) - 1;
    // The smallest size is laid out first so that the search starts from a layout known to fit; if
    // it doesn't, it is returned with `fits` false.
    TextLayout best = LayOutAt(paragraphs, static_cast<float>(low), box, rules, measurer);
    if (!best.fits) return best;
    while (low < high) {
        // `low` fits throughout and `best` is its layout. Rounding up keeps the loop moving: with
        // low 34 and high 35, rounding down would give 34 again without end. From 18 to 35 the
        // first trial is at 27.
        const int mid = (low + high + 1) / 2;
        TextLayout trial = LayOutAt(paragraphs, static_cast<float>(mid), box, rules, measurer);
        if (trial.fits) {
            low = mid;
            best = std::move(trial);
        } else {
            high = mid - 1;
        }
    }
    return best;
}

}  // namespace
}  // namespace engine
