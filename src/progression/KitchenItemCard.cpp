/*
 * Redraws an upgrade card from its item: the item updates its own condition first, then picture,
 * dots and lock follow from it.
 */
#include "progression/KitchenItemCard.h"

#include <algorithm>

std::string KitchenItemCard::CurrentSprite() const {
    if (levelSprites.empty()) return "";
    const ItemModification* it = item.Get();
    // Held within the sprite list: with three sprites, level 5 shows the third.
    const int32_t level = it ? std::clamp(it->itemRefineNumber, 0, static_cast<int32_t>(levelSprites.size()) - 1) : 0;
    return levelSprites[static_cast<size_t>(level)];
}

void KitchenItemCard::Refresh() {
    ItemModification* it = item.Get();
    if (!it) return;
    it->RefreshItemCondition();
    if (engine::Image* image = picture.Get()) image->SetSprite(CurrentSprite());
    // Level 0 already lights the first dot; level 1 lights two.
    for (size_t i = 0; i < dots.size(); ++i)
        if (engine::Image* dot = dots[i].Get())
            dot->SetSprite(static_cast<int32_t>(i) <= it->itemRefineNumber ? dotLitSprite : dotDarkSprite);
    if (engine::SceneObject* locked = lock.Get()) locked->SetActive(!it->isProductUnlock);
}
