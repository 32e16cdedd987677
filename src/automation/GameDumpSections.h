#pragma once

// Adds the game's own parts to automation: the play state and the progress
// store in every dump, and the scenario command `progress` that sets a
// progress value through the store.
void InstallGameDumpSections();
