#pragma once
#include <iosfwd>
#include <string>

#include "automation/AutoplayBot.h"

namespace engine {
class Engine;
}

// A long session of the breakfast house, played the way a player comes back
// day after day: from the map, the next level the table offers (its three
// sub-levels in turn), the autoplay bot at the counter, then whatever the end
// panel offers taken by taps (continue after a win; no thanks and back to the
// map after a loss). Every fourth level is played by a slow player so that
// levels are lost as well as won. When no life is left the player waits for
// one (the clock is moved on). After every level the purse is checked: coins
// and gems never below 0, lives between 0 and 5.
struct SoakReport {
    int played = 0;
    int won = 0;
    int lost = 0;
    int lifeWaits = 0;
    int minCoins = 0;
    int minGems = 0;
    int minLives = 5;
    int maxLives = 0;
    int highestLevel = 0;
    int keys = 0;          // keys of the first map at the end (first-map soak)
    int giftsClaimed = 0;  // gift boxes of the level lists paid (first-map soak)
    bool nextMapOpened = false;
    std::string failure;  // empty when every level went through and every check held

    bool Ok() const { return failure.empty(); }
    std::string Summary() const;
};

// Plays `levels` levels in `world` (which has the game's scenes registered
// and an empty data folder set). `style` is how the bot serves (both the
// quick and the slow player).
SoakReport RunSoak(engine::Engine& world, int levels, std::ostream* progress = nullptr,
                   AutoplayBot::PlayStyle style = AutoplayBot::PlayStyle{});

// The first map from a fresh install, the way a player goes through it: the
// level the furthest open table's level list offers (its gift box claimed
// when due), the same bot and end panels and waits for a life, until all the
// map's keys are collected; then the map's next-map button is tapped and the
// next town must open. Stops with a failure after `maxLevels` levels.
SoakReport RunFirstMapSoak(engine::Engine& world, int maxLevels, std::ostream* progress = nullptr);
