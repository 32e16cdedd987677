#pragma once

// Creates the game's persistent managers (progress store, legacy-key
// migration, economy model, sound, ads, lives, booster stock) that are not there yet. Each
// claims its single instance and moves to the persistent root, so calling
// this from every scene that may be the first one (the loading scene, or a
// level scene started directly) makes exactly one of each. The first call of
// a run also applies the stored interface language.
//
// The loading screen, the normal first scene, lets the progress store read
// its files at the end of the first frame (and shows itself for seconds
// before anything reads progress). Any other first scene has its components
// read and save progress in that very frame, so a store made there reads
// its files at once, before any component of that scene runs, and the
// command line's start-up wishes are applied right after (CommandLineStart).
enum class ProgressRead { AtOnce, AtEndOfFirstFrame };
void BuildPersistentManagers(ProgressRead read = ProgressRead::AtOnce);
