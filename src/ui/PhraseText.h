#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Component.h"

// Keeps the Text on its object showing a phrase of the current language:
// prefix + Translate(key, fallback) + suffix. The text follows a change of
// language at the next frame, so a language picked in the settings shows on
// every open screen at once.
//
// Hooks: OnCreated and OnEnabled write the text; OnUpdate rewrites it when
// the language changed. An object without a Text logs one line at creation.
class PhraseText : public engine::Component {
    ENGINE_COMPONENT(PhraseText)
public:
    std::string key;
    std::string fallback;  // shown when no language has the phrase; empty means the key
    std::string prefix;
    std::string suffix;

    void OnCreated() override;
    void OnEnabled() override { Refresh(); }
    void OnUpdate() override;

    // Writes the text now.
    void Refresh();

private:
    uint64_t revision_ = 0;
    bool written_ = false;
};
