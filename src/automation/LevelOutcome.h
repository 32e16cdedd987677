#pragma once

#include <string>

// Where the level being played stands, as its end panels show it: still
// playing, won (the win panel opened), or lost (the lose panel or an offer of
// more time, more customers or a second chance opened: a player with no
// boosters, gems or ads takes none of them).
struct LevelOutcome {
    enum class State { NoLevel, Playing, Won, Lost };

    State state = State::NoLevel;
    int levelNo = 0;
    int subLevelNo = 0;
    // "coins", "dishes" or "likes".
    std::string targetKind;
    int achieved = 0;
    int target = 0;
    // Why it was lost: "time up", "out of customers", "side target broken: no burned item", ...
    std::string reason;

    // Read from the level controller of the scene (NoLevel without one).
    static LevelOutcome Read();

    bool Decided() const { return state == State::Won || state == State::Lost; }
    int Margin() const { return achieved - target; }
    // "3-2 won  coins 64/50  margin +14", a lost one followed by its reason.
    std::string Line() const;
};
