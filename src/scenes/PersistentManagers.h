#pragma once

// Creates the game's persistent managers (progress store, legacy-key
// migration, economy model, sound, ads, lives, booster stock) that are not there yet. Each
// claims its single instance and moves to the persistent root, so calling
// this from every scene that may be the first one (the loading scene, or a
// level scene started directly) makes exactly one of each. The first call of
// a run also applies the stored interface language.
void BuildPersistentManagers();
