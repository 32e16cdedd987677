#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"

// The one line at the bottom of the screen that tells the player their
// progress cannot be saved: shown while the last write of the progress or
// the device preferences failed (the writers keep retrying), gone as soon as
// a write goes through again. The text is the phrase "Progress cannot be
// saved" in the current language.
//
// Hooks: OnUpdate (every frame) reads whether a writer is failing and
// rewrites `line` when that or the language changed.
class SaveProblemNotice : public engine::Component {
    ENGINE_COMPONENT(SaveProblemNotice)
public:
    static constexpr const char* kPhrase = "Progress cannot be saved";

    // Where the line is written; wired by the scene builder.
    engine::Ref<engine::Text> line;

    void OnUpdate() override;

    bool Showing() const { return showing_; }

private:
    bool showing_ = false;
    uint64_t revision_ = 0;
};
