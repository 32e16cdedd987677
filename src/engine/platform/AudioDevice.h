#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// Sound data handed to a device: signed 16-bit samples, interleaved when
// there is more than one channel.
struct AudioClip {
    std::vector<int16_t> samples;
    int sampleRate = 44100;
    int channels = 1;

    double Duration() const {
        if (sampleRate <= 0 || channels <= 0) return 0.0;
        return static_cast<double>(samples.size()) / channels / sampleRate;
    }
};

// What the game can ask of the sound output. One implementation plays through
// the SDL mixer, another (SilentAudio) only records the requests.
//
// Contract for every implementation:
//  - clips are known by name; loading a name again replaces the clip;
//  - Play/PlayLooping return a channel id > 0, or -1 when the clip is unknown
//    or nothing can be played (the caller logs, the device does not);
//  - a channel id is never reused during a run, so stopping an old id never
//    stops a newer sound;
//  - Stop of an unknown or finished channel does nothing;
//  - volume is 0..1 and is clamped into that range;
//  - music is one track at a time; SetMusic replaces the current track, and
//    setting the track that is already playing leaves it running.
//  - everything is called from the main thread.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    // True when sound actually comes out of the machine.
    virtual bool IsAvailable() const = 0;

    virtual bool LoadClip(const std::string& name, AudioClip clip) = 0;
    virtual bool HasClip(const std::string& name) const = 0;

    virtual int Play(const std::string& clipName, float volume = 1.0f) = 0;
    virtual int PlayLooping(const std::string& clipName, float volume = 1.0f) = 0;
    virtual bool IsPlaying(int channel) const = 0;
    virtual void Stop(int channel) = 0;
    virtual void StopAll() = 0;

    virtual void SetMusic(const std::string& clipName, bool looping = true, float volume = 1.0f) = 0;
    virtual void StopMusic() = 0;
    // Name of the track playing, empty when none.
    virtual std::string CurrentMusic() const = 0;
};

}  // namespace engine
