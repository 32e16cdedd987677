#pragma once
#include <string>

// A level being played is marked in the progress store from its start to its
// end, so a level that was quit or killed midway counts as left: at the next
// start its life is taken once, with a line in the log. The level controller
// sets the mark once the store has been read, and clears it at the win, the
// loss and the leave (which take the life themselves).
namespace UnfinishedLevel {

// The progress key: the label of the level in progress ("4-2"), empty when none.
inline const std::string kKey = "LevelInProgress";

// Marks `label` as in progress and saves at once (the writer thread has it on
// disk moments later), so a kill during the level finds it.
void Begin(const std::string& label);
// Clears the mark (nothing is saved here).
void End();
// The label marked, empty when no level is in progress.
std::string Marked();
// Takes the life of a level left unfinished, once: when a mark is found it is
// cleared, one life goes (never below none, none while lives are unlimited)
// and the log says so. Returns whether a mark was found.
bool Settle(const std::string& why);

}  // namespace UnfinishedLevel
