/*
 * Keeps the process's one text measurer and the estimate that stands in for it. The generation
 * number grows with each change, which lets cached layouts notice it.
 */
#include "engine/ui/TextMeasure.h"

#include <algorithm>

namespace engine {

namespace {
TextMeasurer* installed = nullptr;
uint64_t generation = 1;
}  // namespace

// Counts letters, not bytes: "ab c" at size 10 is (3 * 0.56 + 0.32) * 10 = 20.
float EstimatedTextMeasurer::Width(std::string_view line, float fontSize, bool bold) {
    float em = 0.0f;
    for (const char c : line) {
        if ((static_cast<unsigned char>(c) & 0xC0) == 0x80) continue;  // inside a UTF-8 letter
        em += c == ' ' ? 0.32f : (bold ? 0.62f : 0.56f);
    }
    return em * fontSize;
}

float EstimatedTextMeasurer::LineSkip(float fontSize, bool) { return fontSize * 1.17f; }

namespace TextMeasure {

TextMeasurer& Current() {
    static EstimatedTextMeasurer estimate;
    return installed ? *installed : estimate;
}

void Install(TextMeasurer* measurer) {
    installed = measurer;
    ++generation;
}

// A measurer that has already been replaced leaves its successor installed.
void Uninstall(const TextMeasurer* measurer) {
    if (installed != measurer) return;
    installed = nullptr;
    ++generation;
}

uint64_t Generation() { return generation; }

int OutlineWidth(int pixelSize) { return std::max(1, pixelSize / 14); }

}  // namespace TextMeasure
}  // namespace engine
