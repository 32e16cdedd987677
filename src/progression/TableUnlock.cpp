/*
 * Compares a map's key total with a list of thresholds to decide which tables are open, where the
 * next-goal marker stands and what a press on a table button leads to. Threshold comparisons go
 * through RequiredKeys, which turns an index outside the list into a number out of practical
 * reach. The button and progress queries take the total as an argument, while a press reads it and
 * the gift flags from the preference store and returns an action for the caller to carry out.
 */
#include "progression/TableUnlock.h"

#include <utility>

#include "economy/GameBusinessModel.h"
#include "economy/GameConstentController.h"
#include "engine/platform/Log.h"
#include "progression/LevelGiftSteps.h"

namespace {

using GBM = GameBusinessModel;
using GCC = GameConstentController;

}  // namespace

const std::vector<int32_t>& TableUnlock::FirstMapRequiredKeys() {
    static const std::vector<int32_t> keys = {0, 15, 45, 55, 65};
    return keys;
}

TableUnlock::TableUnlock(std::vector<int32_t> restUnlockReqKey, std::vector<int32_t> levelCounts)
    : restUnlockReqKey_(std::move(restUnlockReqKey)), levelCounts_(std::move(levelCounts)) {
    // One entry more than there are tables is needed: four tables take five thresholds. A short
    // list is logged but still accepted.
    if (restUnlockReqKey_.size() < levelCounts_.size() + 1) {
        engine::Log::Write("TableUnlock: " + std::to_string(restUnlockReqKey_.size()) + " key requirements for " +
                           std::to_string(levelCounts_.size()) + " tables; the missing ones can never be reached");
    }
}

int32_t TableUnlock::RequiredKeys(int tableIndex) const {
    if (tableIndex < 0 || static_cast<size_t>(tableIndex) >= restUnlockReqKey_.size()) return INT32_MAX;
    return restUnlockReqKey_[static_cast<size_t>(tableIndex)];
}

bool TableUnlock::IsOpen(int tableIndex, int totalKeys) const {
    if (tableIndex < 0 || tableIndex >= TableCount()) return false;
    return totalKeys >= RequiredKeys(tableIndex);
}

// With 20 keys and thresholds 0, 15, 45, 55, 65 for four tables, tables 0 and 1 are open, so the
// marker ends on table 2 with "/45".
TableUnlock::MapButtons TableUnlock::Buttons(int totalKeys) const {
    MapButtons buttons;
    for (int i = 0; i < TableCount(); ++i) {
        buttons.open.push_back(IsOpen(i, totalKeys));
        // The marker sits on the table after the last open one.
        if (buttons.open.back() && i + 1 < TableCount()) {
            buttons.markerTable = i + 1;
            buttons.markerText = "/" + std::to_string(RequiredKeys(i + 1));
        }
    }
    if (TableCount() > 0 && buttons.open.back()) {
        buttons.markerTable = -1;
        buttons.markerText.clear();
    }
    return buttons;
}

// Stops at the first closed table, so 50 keys on the first map give index 2. The result is 0 even
// when there are no tables.
int TableUnlock::FurthestOpenTable(int totalKeys) const {
    int table = 0;
    while (table + 1 < TableCount() && totalKeys >= RequiredKeys(table + 1)) ++table;
    return table;
}

// The index is not checked here, so callers must pass one within levelCounts_. The store numbers
// tables from 1, hence tableNo.
bool TableUnlock::GiftDueOn(int tableIndex) const {
    const int tableNo = tableIndex + 1;
    const int keys = GBM::Get_Int_PreferenceValue(GCC::TableKeyCountKey(tableNo, GCC::liveMapName), 0);
    if (!LevelGiftSteps::IsGiftStep(keys, levelCounts_[static_cast<size_t>(tableIndex)])) return false;
    return GBM::Get_Int_PreferenceValue(GCC::GiftRewardKey(keys, tableNo, GCC::liveMapName), 0) != 1;
}

TableUnlock::Press TableUnlock::DisplayLevelInfoFromMapButtonUI(int tableIndex) const {
    Press press;
    press.tableIndex = tableIndex;
    if (tableIndex < 0 || tableIndex >= TableCount()) {
        engine::Log::Write("TableUnlock: no table " + std::to_string(tableIndex) + " on this map");
        press.action = Press::Action::lockedPopup;
        return press;
    }
    const int totalKeys = GBM::TotalKeys();
    // Equality limits this to the moment the threshold is met: at 15 keys table 1 first yields
    // table 0's gift, at 16 it goes straight on.
    if (tableIndex > 0 && totalKeys == RequiredKeys(tableIndex) && GiftDueOn(tableIndex - 1)) {
        press.action = Press::Action::claimPreviousGift;
        press.tableIndex = tableIndex - 1;
        return press;
    }
    const int last = TableCount() - 1;
    // The entry after the last table is the whole map's total, 65 on the first map. If it is
    // absent, INT32_MAX keeps this branch from matching.
    if (tableIndex == last && totalKeys == RequiredKeys(last + 1) && GiftDueOn(last)) {
        press.action = Press::Action::claimLastTableGift;
        return press;
    }
    if (totalKeys >= RequiredKeys(tableIndex)) {
        press.action = Press::Action::openList;
        return press;
    }
    press.action = Press::Action::lockedPopup;
    press.requiredText = "/" + std::to_string(RequiredKeys(tableIndex));
    press.heldText = std::to_string(totalKeys) + " ";
    return press;
}
