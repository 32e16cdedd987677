/*
 * Cooks soup and serves it without the player's tap. Cooking shows the effect and runs a timer;
 * when the timer ends, the soup is marked cooked, copied into bowls, sent off, and the pot is
 * marked empty. No burning timer is started here.
 */
#include "kitchen/restaurants/christmas/EventTable_SoupStove.h"

#include "audio/MusicAndSoundsController.h"
#include "economy/GameConstentController.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "kitchen/CookingItem.h"
#include "kitchen/RestaurantTutorials.h"

void EventTable_SoupStove::KeepItemOnStove(CookingItem* item) {
    if (item == nullptr) return;
    Stove::KeepItemOnStove(item);
    MusicAndSoundsController::PlayIfAny(GameConstentController::ToasterStartSound);
}

void EventTable_SoupStove::DoStartCookingItems(CookingItem* item) {
    if (item == nullptr) return;
    if (!cookingEffect.empty()) ShowEffect(0, true);
    SetTimerLook(0);
    if (auto* t = timer.Get()) t->SetActive(true);
    // The callback keeps handles and tests both, since the pot or the soup may be gone by the time
    // the timer ends.
    engine::Ref<EventTable_SoupStove> self(this);
    engine::Ref<CookingItem> cooking(item);
    RunTimer(CookingDuration, engine::Ease::Linear, [self, cooking] {
        if (self && cooking) self->PourSoup(cooking.Get());
    });
}

// Expects a soup that is not null; the timer callback checks that before calling.
void EventTable_SoupStove::PourSoup(CookingItem* soup) {
    RestaurantTutorials::Advance();
    // The cooked state and picture are set before any copying, so the copies are made from a
    // finished soup.
    soup->isCooked = true;
    if (auto* image = soup->thisItemImage.Get()) {
        image->raycastTarget = true;
        image->SetSprite(soup->cookedSprite);
        image->SetNativeSize();
    }
    MusicAndSoundsController::PlayIfAny(GameConstentController::ItemCookedSound);
    if (auto* t = timer.Get()) t->SetActive(false);
    if (!cookingEffect.empty()) ShowEffect(0, false);
    // Copies first, then the soup itself; each goes where a tap would send it.
    engine::SceneObject* parent = soup->Owner()->Parent();
    // At level 0 the loop makes no copy and only the soup itself is served; at level 2 it makes
    // two.
    for (int i = 0; i < enhancementNumber; ++i)
        if (auto* bowl = engine::Engine::Current().Instantiate(soup, parent)) bowl->OnTap();
    // The soup is tapped last because it is the source of the copies, and its own tap may move or
    // destroy it.
    soup->OnTap();
    // The pot is marked empty only once every bowl has been sent off.
    isOvenIsEmpty = true;
}
