/*
 * Prices a wafer and reads its level on refresh, and on serving takes it off the ready list, off
 * its spot and out of the guidance.
 */
#include "kitchen/restaurants/donut/Restaurant3_Waffer.h"

#include "economy/GameBusinessModel.h"
#include "economy/GameConstentController.h"
#include "kitchen/ReadyToDeliverHolder.h"
#include "kitchen/RestaurantController.h"
#include "kitchen/RestaurantTutorials.h"

void Restaurant3_Waffer::RefreshItemCondition() {
    itemCost = GameBusinessModel::Rest3_Economy::PRICE_OF_REST3_WAFER();
    advanceNumber = GameBusinessModel::Get_Int_PreferenceValue(GameConstentController::Rest3_waffersSpritesUpgrade, 0);
    ReadyToServeItem::RefreshItemCondition();
}

void Restaurant3_Waffer::ItemServeActions() {
    if (auto* restaurant = RestaurantController::instance) restaurant->OutFromTheListOfReady(this);
    // The customer carries it away: it must not be served a second time.
    isPlacedOnHolder = false;
    SetTapTarget(false);
    // Without this the spot would still count as taken; a wafer whose holder reference is empty
    // has no spot to free.
    if (auto* holder = holderOfItem.Get()) holder->isHolderFree = true;
    RestaurantTutorials::Stop();
}
