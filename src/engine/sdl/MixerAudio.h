#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/AudioDevice.h"

struct Mix_Chunk;

namespace engine {

// Sound through SDL_mixer. Clips arrive as 16-bit samples and are kept in
// exactly the sound card's format, at exactly their length: a mono clip on
// a 16-bit stereo card of the same rate is copied into both channels here;
// any other card gets the clip as WAV data that the mixer converts, and the
// result is copied into a buffer of its own size (the mixer's conversion
// buffer is several times larger). Music is a clip on a channel of its own.
//
// Open() starts the audio subsystem and the mixer; when there is no sound
// card it fails, and Install() then keeps the silent device and says so
// once in the log, so the game carries on without sound.
class MixerAudio : public AudioDevice {
public:
    static constexpr int kChannels = 16;  // sound effects at once, music not counted

    MixerAudio() = default;
    ~MixerAudio() override;
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;

    // False with `error` set when the sound card (or the mixer) cannot open.
    bool Open(std::string& error);
    // Opens a mixer device and makes it the app's audio device; on failure
    // logs one line and leaves the silent device. True when sound is on.
    static bool Install();

    bool IsAvailable() const override;
    bool LoadClip(const std::string& name, AudioClip clip) override;
    bool HasClip(const std::string& name) const override;
    int Play(const std::string& clipName, float volume = 1.0f) override;
    int PlayLooping(const std::string& clipName, float volume = 1.0f) override;
    bool IsPlaying(int channel) const override;
    void Stop(int channel) override;
    void StopAll() override;
    void SetMusic(const std::string& clipName, bool looping = true, float volume = 1.0f) override;
    void StopMusic() override;
    std::string CurrentMusic() const override;

    // The mixer volume (0..128) of the channel behind an id; -1 when none.
    int MixerVolume(int channel) const;
    // Bytes of sound held by the loaded clips.
    size_t ClipBytes() const;
    // The mixer's copy of a clip, null when none (for tests and tools).
    const Mix_Chunk* Chunk(const std::string& name) const;

    // A WAV file (16-bit PCM) holding the clip's samples.
    static std::vector<uint8_t> ToWav(const AudioClip& clip);

private:
    struct ChunkDeleter {
        void operator()(Mix_Chunk* chunk) const;
    };
    // The chunk plays straight from `data`; it goes first (the mixer stops
    // every channel playing it), then the samples.
    struct Loaded {
        std::vector<uint8_t> data;
        std::unique_ptr<Mix_Chunk, ChunkDeleter> chunk;
    };
    // The clip in the card's format, empty when it cannot be converted.
    std::vector<uint8_t> Convert(const AudioClip& clip) const;
    int Start(const std::string& clipName, float volume, int loops);
    // The mixer channel behind an id, or -1 once it has finished or been reused.
    int MixerChannel(int id) const;

    bool open_ = false;
    bool audioStarted_ = false;
    std::map<std::string, Loaded> clips_;
    int cardRate_ = 0;
    uint16_t cardFormat_ = 0;
    int cardChannels_ = 0;
    std::vector<int> channelIds_;  // id playing on each mixer channel, 0 when none
    int nextId_ = 1;
    std::string music_;
    bool musicLooping_ = true;
};

}  // namespace engine
