/*
 * Feeds the toaster's level and timings into the generic stove and adds a sound when an item is
 * put on it.
 */
#include "kitchen/restaurants/breakfast/Restuarant1_CrapeStove.h"

#include "audio/MusicAndSoundsController.h"
#include "economy/GameBusinessModel.h"
#include "economy/GameConstentController.h"

void Restuarant1_CrapeStove::RefreshOvenOrStoveCondition() {
    // The toaster starts at level 1, as the upgrade screen counts it.
    enhancementNumber = GameBusinessModel::CrapeStationLevel(GameConstentController::Rest1_ToastMachineUpgrade);
    // Both durations are set before the generic refresh, which expects the level and times to be
    // ready.
    CookingDuration = GameBusinessModel::Rest1_Economy::COOKING_TIME_OF_BREAD();
    combustionDuration = GameBusinessModel::Rest1_Economy::BURNING_TIME_OF_BREAD();
    Stove::RefreshOvenOrStoveCondition();
}

void Restuarant1_CrapeStove::KeepItemOnStove(CookingItem* item) {
    Stove::KeepItemOnStove(item);
    // Played for every call, whatever the generic step did with the item.
    MusicAndSoundsController::PlayIfAny(GameConstentController::ToasterStartSound);
}
