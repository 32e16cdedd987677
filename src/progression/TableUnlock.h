#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Which restaurant tables of a map are open, by the keys collected on the
// map, and what pressing a table button on the map does. Tables are given by
// index (0 to 3, table number - 1).
//
// restUnlockReqKey holds the keys needed for each table plus one entry more:
// the keys of the whole map, at which the last table's final gift is due.
class TableUnlock {
public:
    // The first map: breakfast house from the start, burger shop at 15 keys,
    // donut shop at 45, seafood restaurant at 55, all 65 keys collected.
    static const std::vector<int32_t>& FirstMapRequiredKeys();

    TableUnlock(std::vector<int32_t> restUnlockReqKey, std::vector<int32_t> levelCounts);

    int TableCount() const { return static_cast<int>(levelCounts_.size()); }
    bool IsOpen(int tableIndex, int totalKeys) const;
    int32_t RequiredKeys(int tableIndex) const;

    // The table buttons on the map: which are open, and the marker with the
    // keys needed next ("/" + keys) on the first table still closed.
    struct MapButtons {
        std::vector<bool> open;
        int markerTable = -1;  // -1: every table is open, no marker
        std::string markerText;
    };
    MapButtons Buttons(int totalKeys) const;

    // The furthest open table (the map's "find keys" and reopen paths).
    int FurthestOpenTable(int totalKeys) const;

    // Pressing table button `tableIndex`.
    struct Press {
        enum class Action {
            openList,              // show the level list of `tableIndex`
            claimPreviousGift,     // just opened: first pay the previous table's gift (`tableIndex` is that table)
            claimLastTableGift,    // the map is done: pay the last table's final gift
            lockedPopup,           // not open yet: keys held and needed
        };
        Action action = Action::openList;
        int tableIndex = 0;
        std::string requiredText;  // "/" + keys needed
        std::string heldText;      // keys held + " "
    };
    // Reads the keys and gift flags of the current map from the store. The
    // previous table's gift counts only when its key count is a gift step it
    // can pay (a multiple of five within its levels), so a short table of up
    // to four levels, which has no gift box, never holds the player back.
    Press DisplayLevelInfoFromMapButtonUI(int tableIndex) const;

private:
    bool GiftDueOn(int tableIndex) const;

    std::vector<int32_t> restUnlockReqKey_;
    std::vector<int32_t> levelCounts_;
};
