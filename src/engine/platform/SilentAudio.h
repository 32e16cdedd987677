#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/platform/AudioDevice.h"

namespace engine {

// An audio device with no output: it keeps the clips and channels as a real
// device would and records every request, so tests can check what the game
// asked to hear. One-shot sounds end when Advance() has passed their length;
// looping ones run until stopped.
class SilentAudio : public AudioDevice {
public:
    enum class Kind { Play, PlayLooping, Stop, StopAll, SetMusic, StopMusic };
    struct Request {
        Kind kind;
        std::string clip;  // empty for Stop/StopAll/StopMusic
        float volume = 0.0f;
        int channel = -1;  // the channel given or returned; -1 when none
    };

    bool IsAvailable() const override { return false; }
    bool LoadClip(const std::string& name, AudioClip clip) override;
    bool HasClip(const std::string& name) const override;
    int Play(const std::string& clipName, float volume = 1.0f) override;
    int PlayLooping(const std::string& clipName, float volume = 1.0f) override;
    bool IsPlaying(int channel) const override;
    void Stop(int channel) override;
    void StopAll() override;
    void SetMusic(const std::string& clipName, bool looping = true, float volume = 1.0f) override;
    void StopMusic() override;
    std::string CurrentMusic() const override { return music_; }

    // Lets one-shot sounds run out; a headless loop calls it with each frame's
    // real time.
    void Advance(double seconds);

    const std::vector<Request>& Requests() const { return requests_; }
    void ClearRequests() { requests_.clear(); }
    // Clip names of the Play and PlayLooping requests, in order.
    std::vector<std::string> PlayedClips() const;
    int PlayingCount() const { return static_cast<int>(channels_.size()); }

private:
    struct Channel {
        std::string clip;
        double remaining = 0.0;  // seconds left of a one-shot
        bool looping = false;
    };
    int Start(const std::string& clipName, float volume, bool looping);

    std::map<std::string, AudioClip> clips_;
    std::map<int, Channel> channels_;
    std::vector<Request> requests_;
    std::string music_;
    bool musicLooping_ = true;
    double musicRemaining_ = 0.0;
    int nextChannel_ = 1;
};

}  // namespace engine
