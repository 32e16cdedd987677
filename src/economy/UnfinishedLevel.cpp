/*
 * Keeps one string in the progress store as the sign of a level in progress. Begin writes it, End
 * empties it, and Settle, run at a later start, reads it through Marked and charges for it. A
 * missing store, a missing record and an empty string all read as no mark.
 */
#include "economy/UnfinishedLevel.h"

#include "economy/GameBusinessModel.h"
#include "engine/platform/Log.h"
#include "persistence/GameProgressSavor.h"

namespace UnfinishedLevel {

void Begin(const std::string& label) {
    GameBusinessModel::Set_String_PreferenceValue(kKey, label);
    if (GameProgressSavor::instance) GameProgressSavor::instance->SaveLocally();
}

void End() {
    if (!Marked().empty()) GameBusinessModel::Set_String_PreferenceValue(kKey, "");
}

std::string Marked() {
    if (!GameProgressSavor::instance || !GameProgressSavor::instance->store.prefStringList) return "";
    // Read without appending: a player who never started a level keeps the key out of the save.
    const auto* record = GameProgressSavor::instance->store.prefStringList->FindFirst(kKey);
    return record && record->prefValue ? *record->prefValue : "";
}

bool Settle(const std::string& why) {
    const std::string label = Marked();
    if (label.empty()) return false;
    // Cleared before the charge, so a second call finds no mark and takes nothing.
    GameBusinessModel::Set_String_PreferenceValue(kKey, "");
    // Read before and after ReduceEnergy, so the log reports what really changed.
    const int before = GameBusinessModel::Lives();
    if (before > 0) GameBusinessModel::ReduceEnergy();
    const int after = GameBusinessModel::Lives();
    engine::Log::Write("Level " + label + " was left unfinished (" + why + "): " +
                       (after < before ? "one life taken, " + std::to_string(after) + " left"
                                       : std::string("no life taken")));
    return true;
}

}  // namespace UnfinishedLevel
