#pragma once

// What the game tells the engine's replays (engine::AutomationHooks): the
// level a recording starts with ("start level N-M", a breakfast-house level
// chosen with --level), how a replay chooses it again, and the level being
// played, which the recording of the last level follows.
void InstallReplayHooks();
