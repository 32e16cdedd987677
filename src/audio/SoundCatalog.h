#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/AudioDevice.h"
#include "engine/platform/SoundRecipe.h"

// The game's own sounds: a synthesised recipe for every sound name the game
// plays (the effects of the kitchen, the customers, the popups and rewards)
// and a short looping melody for the map and for each table. Nothing is read
// from files, so a fresh checkout has every sound.
//
// Table tracks: "TableBgSound" is the breakfast house's melody; the other
// tables have "TableBgSound2" … "TableBgSound4", which the sound player picks
// for the table being played.
//
// Clips are synthesised on first use, or ahead of it on a background thread
// (Prefetch), and kept for the process as mono 16-bit samples. Everything but
// the background synthesis runs on the main thread.
class SoundCatalog {
public:
    // Every effect name, each once, in a stable order.
    static const std::vector<std::string>& EffectNames();
    // Every background track name the game asks for ("MapBGSound",
    // "TableBgSound").
    static const std::vector<std::string>& TrackNames();
    // The clip name of a table's track: "TableBgSound" for table 1 (and for
    // any number without a melody of its own), "TableBgSound<n>" otherwise.
    static std::string TableTrackClip(int tableNo);

    static bool Has(const std::string& name);
    // True for sounds that run until stopped: the pouring sound and the tracks.
    static bool IsLooping(const std::string& name);
    // The recipe of a sound or table track clip; empty for an unknown name.
    static std::optional<engine::SoundRecipe> Recipe(const std::string& name);
    // The synthesised clip, played `pitch` times faster (and higher); empty
    // samples for an unknown name. Synthesises it now unless it is made
    // already; waits when the background thread is making it.
    static engine::AudioClip Clip(const std::string& name, float pitch = 1.0f);
    // Has the background thread synthesise these clips (at pitch 1), one
    // after another, so their first Clip() finds them made. Unknown names and
    // clips already made or asked for are skipped. Returns at once.
    static void Prefetch(const std::vector<std::string>& names);
    // Synthesises every clip now (waiting for the background thread where it
    // is busy): for tools that fork many short runs, which then share them.
    static void SynthesiseAll();
    // Bytes of samples synthesised so far.
    static size_t SynthesisedBytes();
    // Every clip the catalogue can make: the effects, the tracks and every
    // table's melody.
    static const std::vector<std::string>& AllClipNames();
    // Loads the clip under `clipName` unless the device already has it.
    // False for a name without a recipe.
    static bool EnsureLoaded(engine::AudioDevice& device, const std::string& soundName,
                             const std::string& clipName, float pitch = 1.0f);
};
