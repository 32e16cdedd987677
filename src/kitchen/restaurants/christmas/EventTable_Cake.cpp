/*
 * Gives each tap on the cake source a new cake, while the source itself stays for the next tap.
 */
#include "kitchen/restaurants/christmas/EventTable_Cake.h"

#include "audio/MusicAndSoundsController.h"
#include "economy/GameConstentController.h"
#include "engine/core/Engine.h"
#include "kitchen/RestaurantController.h"
#include "kitchen/RestaurantTutorials.h"

void EventTable_Cake::RefreshItemCondition() {
    EventTableCookingItem::RefreshItemCondition();
    itemTitle = GameConstentController::ChristmasTable_Cake;
}

void EventTable_Cake::OnTap() {
    RestaurantTutorials::Advance();
    MusicAndSoundsController::PlayIfAny(GameConstentController::ItemTapSound);
    // The copy starts under the source's own parent, until a plate moves it.
    auto* copy = engine::Engine::Current().Instantiate(this, Owner()->Parent());
    if (copy == nullptr) return;
    // The copy is a finished head item: it is never tapped again.
    copy->isUnCook = false;
    // With no restaurant to route the copy, it is destroyed so that no stray cake is left behind.
    if (auto* restaurant = RestaurantController::instance)
        restaurant->KeepRestMainItemOnPlate(copy);
    else
        engine::Engine::Current().Destroy(copy->Owner());
}
