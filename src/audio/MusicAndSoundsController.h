#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"

// One sound the player knows by name: an effect or a background track.
// `clip` names the clip loaded on the audio device (the synthesised clips of
// SoundCatalog use the sound name itself). `source` is the channel of the
// last play, -1 when none; each entry plays on one source at a time, so a
// second Play restarts the sound from the start.
struct Sounds {
    std::string name;
    std::string clip;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    float Spatial_Blend = 0.0f;
    int source = -1;
};

// The one sound player of the app. It lives on a persistent object for the
// whole run; the first one created registers itself in `instance` and a later
// one destroys its own object. Every screen plays effects and tracks through
// it by the game's sound names ("ButtonClickSound", "MapBGSound", "Pouring"…).
//
// Hooks: OnCreated registers the instance (or destroys the duplicate), logs
// every entry whose clip the catalogue does not have, and has the catalogue
// synthesise the tracks in the background. An effect's clip is synthesised
// and put on the audio device when it is first played (a few milliseconds),
// so memory holds only the sounds the player has heard. OnDestroyed clears
// `instance` when it is this one.
//
// The switches are the device preferences "SoundState" and "MusicState"
// (1 = on, default 1). A switched-off sound plays nothing; something already
// playing stops only through MuteSound/MuteMusic (the settings toggles).
//
// Tracks play through the device's one music slot, so asking for the track
// that is already playing leaves it running instead of restarting it. The
// table track "TableBgSound" plays the melody of the table being played
// (GamePlayState::liveRestaurantName).
class MusicAndSoundsController : public engine::Component {
    ENGINE_COMPONENT(MusicAndSoundsController)
public:
    static MusicAndSoundsController* instance;

    // Effects and tracks. Empty lists are filled with the full catalogue of
    // the game's sound names when the player is created.
    std::vector<Sounds> sounds;
    std::vector<Sounds> backGroundMusic;

    void OnCreated() override;
    void OnDestroyed() override;

    // Plays the effect (from the start) when sound effects are on; an unknown
    // name logs "Sound: <name> not found". Looping entries (the pouring sound)
    // run until Stop.
    void Play(const std::string& name);
    // Stops the effect (same log line when the name is unknown).
    void Stop(const std::string& name);
    // Stops every track except `name` and starts `name` when music is on.
    void PlayBackGroundMusic(const std::string& name);
    // Stops every track.
    void StopMusic();
    // When sound effects are off, stops every effect.
    void MuteSound();
    // When music is off, stops every track.
    void MuteMusic();

    // The switches (device preferences "SoundState" / "MusicState").
    static bool IsSoundOn();
    static bool IsMusicOn();
    static void SetSoundOn(bool on);
    static void SetMusicOn(bool on);

    // True while the effect's last play is still sounding.
    bool IsPlaying(const std::string& name) const;
    // Clip of the track playing ("MapBGSound", "TableBgSound3"…), empty when none.
    std::string CurrentMusic() const;

    // Convenience for callers that may run before the player exists (tests,
    // tools): plays through `instance` and does nothing when there is none.
    static void PlayIfAny(const std::string& name);
    static void StopIfAny(const std::string& name);

    // The device clip an entry plays: its clip, the current table's melody for
    // the table track, and a pitched copy when its pitch is not 1.
    static std::string ClipNameFor(const Sounds& entry);

private:
    Sounds* FindEffect(const std::string& name);
    const Sounds* FindEffect(const std::string& name) const;
    // Puts the entry's clip on the current audio device when it is missing
    // there (the device may have been replaced since the player started).
    static bool EnsureClip(const Sounds& entry);
    void CheckClips() const;
    void PrefetchTracks() const;
};
