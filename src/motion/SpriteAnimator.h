#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace engine {
class Image;
}

// Frame-by-frame pictures: while enabled, `animImage` shows the next sprite
// of `spriteList` every `delaySpriteChange` seconds (game time), wrapping to
// the first after the last.
//
// Hooks: OnEnabled starts the flip (the picture shown stays as it is until
// the first change); OnDisabled stops it.
class SpriteAnimator : public engine::Component {
    ENGINE_COMPONENT(SpriteAnimator)
public:
    engine::Ref<engine::Image> animImage;  // empty: the object's own image
    std::vector<std::string> spriteList;
    float delaySpriteChange = 0.2f;

    void OnEnabled() override;
    // The index of the sprite shown last (0 before any change).
    size_t CurrentIndex() const { return index_; }

private:
    engine::Image* Target() const;
    engine::Routine Flip();
    size_t index_ = 0;
};
