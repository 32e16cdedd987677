#include "motion/SpriteAnimator.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"

engine::Image* SpriteAnimator::Target() const {
    if (engine::Image* image = animImage.Get()) return image;
    return Object().GetComponent<engine::Image>();
}

void SpriteAnimator::OnEnabled() { StartRoutine(Flip()); }

engine::Routine SpriteAnimator::Flip() {
    const float delay = delaySpriteChange > 0.0f ? delaySpriteChange : 0.2f;
    for (;;) {
        co_await engine::Wait(delay);
        if (spriteList.empty()) continue;
        index_ = (index_ + 1) % spriteList.size();
        if (engine::Image* image = Target()) image->SetSprite(spriteList[index_]);
    }
}
