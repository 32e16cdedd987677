/*
 * Matches arriving ingredients to stoves and passes restaurant-wide changes on to them. StoveFor
 * makes the choice without changing anything, so it can be asked at no cost.
 */
#include "kitchen/GameStoveController.h"

#include "engine/core/Engine.h"
#include "kitchen/CookingItem.h"
#include "kitchen/Stove.h"

void GameStoveController::OnCreated() { instance = this; }

void GameStoveController::OnDestroyed() {
    if (instance == this) instance = nullptr;
}

void GameStoveController::MoveCookingItemOnStoves(CookingItem* item) {
    if (item == nullptr) return;
    // The member list named Stove hides the class name inside this class, hence the leading colons
    // on the type.
    if (::Stove* stove = StoveFor(*item)) {
        stove->KeepItemOnStove(item);
        return;
    }
    engine::Engine::Current().Destroy(item->Owner());
}

::Stove* GameStoveController::StoveFor(const CookingItem& item) const {
    for (const auto& ref : Stove) {
        ::Stove* stove = ref.Get();
        if (stove && IsFree(*stove) && Cooks(*stove, item)) return stove;
    }
    return nullptr;
}

void GameStoveController::ChangeStovesCondition() {
    // Looping over a copy keeps the iteration valid even if a stove's reaction alters the list.
    const auto stoves = Stove;
    for (const auto& ref : stoves)
        if (auto* stove = ref.Get()) stove->RefreshOvenOrStoveCondition();
}

void GameStoveController::FreeOvenWithSecondOpportunity() {
    const auto stoves = Stove;
    for (const auto& ref : stoves)
        if (auto* stove = ref.Get(); stove && !stove->isOvenIsEmpty) stove->DoFreeStoveWithSecondChance();
}

bool GameStoveController::IsFree(const ::Stove& stove) { return stove.isOvenIsEmpty && stove.isOvenIsUnlock; }
