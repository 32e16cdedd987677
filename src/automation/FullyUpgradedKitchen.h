#pragma once

#include <string>
#include <vector>

// Brings every upgradable kitchen item of one table to its final level the
// way a player buys it: each item's upgrade steps in turn, through the item
// model (raised prices, shortened times, the stove and plate counts and the
// levels are written to the progress store). The coins the steps cost are
// handed over first, so the coin total ends where it was. Needs the progress
// store. Returns the class names of the items upgraded, in catalogue order.
std::vector<std::string> UpgradeKitchenFully(int tableNo);
