/*
 * Imitates an audio device without making sound: it records requests and counts down the time
 * clips have left. Channels and music end only through Advance, a stop call or, for music, a
 * SetMusic that names an unknown clip.
 */
#include "engine/platform/SilentAudio.h"

#include <algorithm>

namespace engine {
namespace {
float ClampVolume(float v) { return std::clamp(v, 0.0f, 1.0f); }
}  // namespace

bool SilentAudio::LoadClip(const std::string& name, AudioClip clip) {
    // An empty music_ means no music, so no clip may have an empty name.
    if (name.empty()) return false;
    clips_[name] = std::move(clip);
    return true;
}

bool SilentAudio::HasClip(const std::string& name) const { return clips_.count(name) > 0; }

// An unknown clip is still recorded, but with channel -1, and nothing starts.
int SilentAudio::Start(const std::string& clipName, float volume, bool looping) {
    volume = ClampVolume(volume);
    auto clip = clips_.find(clipName);
    int channel = -1;
    if (clip != clips_.end()) {
        channel = nextChannel_++;
        channels_[channel] = Channel{clipName, clip->second.Duration(), looping};
    }
    requests_.push_back({looping ? Kind::PlayLooping : Kind::Play, clipName, volume, channel});
    return channel;
}

int SilentAudio::Play(const std::string& clipName, float volume) {
    return Start(clipName, volume, false);
}

int SilentAudio::PlayLooping(const std::string& clipName, float volume) {
    return Start(clipName, volume, true);
}

bool SilentAudio::IsPlaying(int channel) const { return channels_.count(channel) > 0; }

void SilentAudio::Stop(int channel) {
    // Recorded even when the channel has already ended; the erase then does nothing.
    requests_.push_back({Kind::Stop, "", 0.0f, channel});
    channels_.erase(channel);
}

void SilentAudio::StopAll() {
    requests_.push_back({Kind::StopAll, "", 0.0f, -1});
    channels_.clear();
}

void SilentAudio::SetMusic(const std::string& clipName, bool looping, float volume) {
    requests_.push_back({Kind::SetMusic, clipName, ClampVolume(volume), -1});
    auto clip = clips_.find(clipName);
    if (clip == clips_.end()) {
        // Asking for an unknown clip silences the music that was playing.
        music_.clear();
        return;
    }
    if (music_ == clipName) {
        // The remaining time is kept, so a clip that stops looping plays out from there.
        musicLooping_ = looping;
        return;  // already playing: keep running
    }
    music_ = clipName;
    musicLooping_ = looping;
    musicRemaining_ = clip->second.Duration();
}

void SilentAudio::StopMusic() {
    requests_.push_back({Kind::StopMusic, "", 0.0f, -1});
    music_.clear();
}

// A 2 s clip advanced by 1.5 and then 0.5 reaches 0 and its channel is removed. Looping clips
// don't count down.
void SilentAudio::Advance(double seconds) {
    if (seconds <= 0.0) return;
    for (auto it = channels_.begin(); it != channels_.end();) {
        Channel& c = it->second;
        if (!c.looping) {
            c.remaining -= seconds;
            if (c.remaining <= 0.0) {
                // erase returns the next entry, so the loop must not step again.
                it = channels_.erase(it);
                continue;
            }
        }
        ++it;
    }
    if (!music_.empty() && !musicLooping_) {
        musicRemaining_ -= seconds;
        if (musicRemaining_ <= 0.0) music_.clear();
    }
}

// Lists requests, so unknown clips appear too; music doesn't.
std::vector<std::string> SilentAudio::PlayedClips() const {
    std::vector<std::string> names;
    for (const Request& r : requests_)
        if (r.kind == Kind::Play || r.kind == Kind::PlayLooping) names.push_back(r.clip);
    return names;
}

}  // namespace engine
