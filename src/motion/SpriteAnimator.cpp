/*
 * Runs an endless routine that waits, steps an index round the sprite list and sets that sprite.
 */
#include "motion/SpriteAnimator.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"

engine::Image* SpriteAnimator::Target() const {
    if (engine::Image* image = animImage.Get()) return image;
    return Object().GetComponent<engine::Image>();
}

void SpriteAnimator::OnEnabled() { StartRoutine(Flip()); }

engine::Routine SpriteAnimator::Flip() {
    for (;;) {
        // Read each time: the builder may set the delay after the component.
        co_await engine::Wait(delaySpriteChange > 0.0f ? delaySpriteChange : 0.2f);
        // Going back to the wait also avoids a modulo by zero. With three sprites the indices run
        // 1, 2, 0.
        if (spriteList.empty()) continue;
        index_ = (index_ + 1) % spriteList.size();
        if (engine::Image* image = Target()) image->SetSprite(spriteList[index_]);
    }
}
