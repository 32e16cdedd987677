/*
 * Keeps the level's stove controller reachable through `instance` and runs the refresh and
 * second-chance passes over its stoves, leaving the choice of stove to subclasses.
 */
#include "kitchen/GameStoveController.h"

#include "engine/core/Engine.h"
#include "kitchen/CookingItem.h"
#include "kitchen/Stove.h"

void GameStoveController::OnCreated() { instance = this; }

// Clears the pointer only while it is still this object's, so a controller that claimed it later
// stays registered.
void GameStoveController::OnDestroyed() {
    if (instance == this) instance = nullptr;
}

void GameStoveController::MoveCookingItemOnStoves(CookingItem* /*item*/) {}

void GameStoveController::ChangeStovesCondition() {
    // The walk uses a copy, so a stove's refresh can't disturb it by changing the list.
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
