/*
 * Turns sound names into clips and channels on the audio device. OnCreated fills empty lists from
 * the catalogue, and every later call looks its entry up by name, works out the clip name, has the
 * clip loaded and then plays it. Effects remember their channel in their own entry, while tracks
 * share the device's single music slot and keep no channel. The on/off switches are read from
 * GameKeys at each call, so a change counts from the next call on.
 */
#include "audio/MusicAndSoundsController.h"

#include <cmath>

#include "audio/SoundCatalog.h"
#include "engine/core/Engine.h"
#include "engine/platform/Audio.h"
#include "engine/platform/Log.h"
#include "model/GameKeys.h"
#include "model/GamePlayState.h"

MusicAndSoundsController* MusicAndSoundsController::instance = nullptr;

namespace {

// Applies only to tracks filled in by OnCreated; effects filled there keep the default of 1.0.
constexpr float kTrackVolume = 0.6f;

// Worked out at every call, so one table entry yields a different clip once liveRestaurantName
// changes.
std::string BaseClip(const Sounds& entry) {
    // The table track follows the table being played.
    if (entry.clip == GameKeys::TableBgSound)
        return SoundCatalog::TableTrackClip(GamePlayState::liveRestaurantName);
    return entry.clip;
}

void NotFound(const std::string& name) { engine::Log::Write("Sound: " + name + " not found"); }

}  // namespace

void MusicAndSoundsController::OnCreated() {
    // A duplicate leaves here, before it fills lists or starts a second round of background
    // synthesis.
    if (!engine::ClaimPersistentSingleton(instance, this)) return;
    if (sounds.empty()) {
        for (const std::string& name : SoundCatalog::EffectNames()) {
            Sounds entry;
            entry.name = name;
            entry.clip = name;
            entry.loop = SoundCatalog::IsLooping(name);
            sounds.push_back(entry);
        }
    }
    if (backGroundMusic.empty()) {
        for (const std::string& name : SoundCatalog::TrackNames()) {
            Sounds entry;
            entry.name = name;
            entry.clip = name;
            entry.volume = kTrackVolume;
            entry.loop = true;
            backGroundMusic.push_back(entry);
        }
    }
    CheckClips();
    PrefetchTracks();
}

void MusicAndSoundsController::OnDestroyed() { engine::ReleaseSingleton(instance, this); }

std::string MusicAndSoundsController::ClipNameFor(const Sounds& entry) {
    const std::string base = BaseClip(entry);
    // The negated test also catches NaN, so zero, negative and NaN pitches all use the plain clip.
    // A pitch of 1.25 gives the suffix "@125"; 1.249 and 1.251 round to that same name and share
    // one clip.
    if (entry.pitch == 1.0f || !(entry.pitch > 0.0f)) return base;
    return base + "@" + std::to_string(std::lround(entry.pitch * 100.0f));
}

bool MusicAndSoundsController::EnsureClip(const Sounds& entry) {
    // The same fallback as in ClipNameFor, so a clip stored under the plain name is made at normal
    // pitch.
    const float pitch = entry.pitch > 0.0f ? entry.pitch : 1.0f;
    return SoundCatalog::EnsureLoaded(engine::Audio::Device(), BaseClip(entry), ClipNameFor(entry), pitch);
}

// Only logs; the entry stays in its list. The table track is checked for the current table alone.
void MusicAndSoundsController::CheckClips() const {
    for (const auto* list : {&sounds, &backGroundMusic})
        for (const Sounds& entry : *list)
            if (!SoundCatalog::Has(BaseClip(entry)))
                engine::Log::Write("Sound: " + entry.name + " has no clip \"" + entry.clip + "\"");
}

void MusicAndSoundsController::PrefetchTracks() const {
    // The tracks take far longer to synthesise than the effects (seconds of
    // music against a fraction of a second), so they are made in the
    // background from the start: a scene's music never waits for them, and
    // nor does the first picture. Every table's melody is among them.
    std::vector<std::string> clips;
    // Pitched entries are left out, because their copies have other names and are made by
    // EnsureClip on first play. The current table's melody may be listed here and again in the
    // loop below.
    for (const Sounds& entry : backGroundMusic)
        if (entry.pitch == 1.0f || !(entry.pitch > 0.0f)) clips.push_back(BaseClip(entry));
    for (int table = 1; table <= 4; ++table) clips.push_back(SoundCatalog::TableTrackClip(table));
    // Then the effects, so that the first toast or coin of a level does not
    // stop its frame for the milliseconds of synthesising the clip.
    for (const Sounds& entry : sounds)
        if (entry.pitch == 1.0f || !(entry.pitch > 0.0f)) clips.push_back(BaseClip(entry));
    SoundCatalog::Prefetch(clips);
}

// The first entry wins when names repeat. The pointer leads into the vector, so it must not be
// kept while `sounds` can grow or shrink.
Sounds* MusicAndSoundsController::FindEffect(const std::string& name) {
    for (Sounds& entry : sounds)
        if (entry.name == name) return &entry;
    return nullptr;
}

const Sounds* MusicAndSoundsController::FindEffect(const std::string& name) const {
    for (const Sounds& entry : sounds)
        if (entry.name == name) return &entry;
    return nullptr;
}

void MusicAndSoundsController::Play(const std::string& name) {
    Sounds* entry = FindEffect(name);
    // Looked up before the switch is read, so an unknown name is logged even with sound off.
    if (!entry) {
        NotFound(name);
        return;
    }
    if (!IsSoundOn()) return;
    engine::AudioDevice& device = engine::Audio::Device();
    EnsureClip(*entry);
    // One source per entry: a second play starts the sound again.
    if (entry->source > 0) device.Stop(entry->source);
    const std::string clip = ClipNameFor(*entry);
    // Overwrites the only record of the old channel, which is why that one is stopped first: a
    // loop left running could no longer be reached by Stop.
    entry->source = entry->loop ? device.PlayLooping(clip, entry->volume) : device.Play(clip, entry->volume);
    // The negative value stays in the entry; Stop, MuteSound and IsPlaying act only on positive
    // channels, so a failed play is harmless to them.
    if (entry->source < 0) engine::Log::Write("Sound: " + name + " could not be played (clip \"" + clip + "\")");
}

void MusicAndSoundsController::Stop(const std::string& name) {
    Sounds* entry = FindEffect(name);
    if (!entry) {
        NotFound(name);
        return;
    }
    if (entry->source > 0) engine::Audio::Device().Stop(entry->source);
    entry->source = -1;
}

void MusicAndSoundsController::PlayBackGroundMusic(const std::string& name) {
    const Sounds* match = nullptr;
    for (const Sounds& track : backGroundMusic)
        if (track.name == name) {
            match = &track;
            break;
        }
    engine::AudioDevice& device = engine::Audio::Device();
    if (!match) {
        // An unknown track name silences the music rather than leaving the previous screen's track
        // running.
        device.StopMusic();
        NotFound(name);
        return;
    }
    // Tracks are compared by clip, not by name: moving from table 2 to table 3 keeps the name
    // "TableBgSound" but changes the clip, so the melody changes too.
    const std::string clip = ClipNameFor(*match);
    if (!IsMusicOn()) {
        // Every other track stops; the matching one is not started.
        if (device.CurrentMusic() != clip) device.StopMusic();
        return;
    }
    EnsureClip(*match);
    device.SetMusic(clip, match->loop, match->volume);
}

void MusicAndSoundsController::StopMusic() { engine::Audio::Device().StopMusic(); }

void MusicAndSoundsController::MuteSound() {
    // Acts only once the switch is off, so SetSoundOn(false) has to come before this call.
    // Switching sound on again resumes nothing, loops included.
    if (IsSoundOn()) return;
    engine::AudioDevice& device = engine::Audio::Device();
    for (Sounds& entry : sounds) {
        if (entry.source > 0) device.Stop(entry.source);
        entry.source = -1;
    }
}

void MusicAndSoundsController::MuteMusic() {
    // The same order holds here: SetMusicOn(false) first. After switching back on, a track starts
    // only with the next PlayBackGroundMusic.
    if (IsMusicOn()) return;
    StopMusic();
}

bool MusicAndSoundsController::IsSoundOn() { return GameKeys::SoundState(); }
bool MusicAndSoundsController::IsMusicOn() { return GameKeys::MusicState(); }
void MusicAndSoundsController::SetSoundOn(bool on) { GameKeys::SoundState(on ? 1 : 0); }
void MusicAndSoundsController::SetMusicOn(bool on) { GameKeys::MusicState(on ? 1 : 0); }

bool MusicAndSoundsController::IsPlaying(const std::string& name) const {
    const Sounds* entry = FindEffect(name);
    // The channel number stays in the entry after a sound ends by itself, so the device has to be
    // asked. An unknown name answers false without a log line.
    return entry && entry->source > 0 && engine::Audio::Device().IsPlaying(entry->source);
}

std::string MusicAndSoundsController::CurrentMusic() const { return engine::Audio::Device().CurrentMusic(); }

void MusicAndSoundsController::PlayIfAny(const std::string& name) {
    if (instance) instance->Play(name);
}

void MusicAndSoundsController::StopIfAny(const std::string& name) {
    if (instance) instance->Stop(name);
}
