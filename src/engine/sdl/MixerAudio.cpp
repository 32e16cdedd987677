/*
 * Plays clips through SDL_mixer. LoadClip() stores each clip already in the sound card's format,
 * and Start() plays it on a free mixer channel and hands out an id, not the channel number.
 * channelIds_ links the two, and MixerChannel() turns an id back into a channel for the stop and
 * query methods. Music has a channel of its own outside this scheme, tracked by name. Open() has
 * to succeed first; until then loading and playing fail and stop calls do nothing.
 */
#include "engine/sdl/MixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/platform/Audio.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {
// Has to stay 0: Mix_ReserveChannels(1) sets aside the first channel.
constexpr int kMusicChannel = 0;  // reserved: sound effects never take it
// Maps 0..1 to the mixer's 0..128, so 0.5 gives 64; louder values are cut to 128.
int MixVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }
// Little-endian fields written in place (the file is sized up front).
void Put16(std::vector<uint8_t>& out, size_t at, uint32_t v) {
    out[at] = static_cast<uint8_t>(v & 0xFF);
    out[at + 1] = static_cast<uint8_t>((v >> 8) & 0xFF);
}
void Put32(std::vector<uint8_t>& out, size_t at, uint32_t v) {
    Put16(out, at, v & 0xFFFF);
    Put16(out, at + 2, v >> 16);
}
}  // namespace

void MixerAudio::ChunkDeleter::operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }

// Order matters: sounds are halted before their samples go, and the chunks are freed while the
// mixer is still open.
MixerAudio::~MixerAudio() {
    if (open_) {
        Mix_HaltChannel(-1);
        clips_.clear();
        Mix_CloseAudio();
    }
    if (audioStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool MixerAudio::Open(std::string& error) {
    if (open_) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = std::string("no audio system: ") + SDL_GetError();
        return false;
    }
    audioStarted_ = true;
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        error = std::string("no sound device: ") + Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        audioStarted_ = false;
        return false;
    }
    open_ = true;
    // The card may have opened with another format than requested. Zeros after a failed query keep
    // Convert() off its direct copy path.
    if (Mix_QuerySpec(&cardRate_, &cardFormat_, &cardChannels_) == 0) cardRate_ = cardChannels_ = 0;
    Mix_AllocateChannels(kChannels + 1);
    Mix_ReserveChannels(1);
    // One slot per mixer channel, music included; 0 marks a slot with no sound id.
    channelIds_.assign(kChannels + 1, 0);
    return true;
}

bool MixerAudio::Install() {
    auto device = std::make_unique<MixerAudio>();
    std::string error;
    if (!device->Open(error)) {
        Log::Write("Sound is off: " + error + "; the game runs silently");
        return false;
    }
    Audio::SetDevice(std::move(device));
    return true;
}

bool MixerAudio::IsAvailable() const {
    if (!open_) return false;
    // The dummy and disk drivers accept sound but nobody hears it.
    const char* driver = SDL_GetCurrentAudioDriver();
    return driver && std::strcmp(driver, "dummy") != 0 && std::strcmp(driver, "disk") != 0;
}

std::vector<uint8_t> MixerAudio::ToWav(const AudioClip& clip) {
    const uint32_t channels = static_cast<uint32_t>(std::max(1, clip.channels));
    const uint32_t rate = static_cast<uint32_t>(std::max(1, clip.sampleRate));
    const uint32_t dataBytes = static_cast<uint32_t>(clip.samples.size() * 2);
    std::vector<uint8_t> out(44 + static_cast<size_t>(dataBytes));
    std::memcpy(out.data(), "RIFF", 4);
    Put32(out, 4, 36 + dataBytes);
    std::memcpy(out.data() + 8, "WAVEfmt ", 8);
    Put32(out, 16, 16);
    Put16(out, 20, 1);  // PCM
    Put16(out, 22, channels);
    Put32(out, 24, rate);
    Put32(out, 28, rate * channels * 2);
    Put16(out, 32, channels * 2);
    Put16(out, 34, 16);
    std::memcpy(out.data() + 36, "data", 4);
    Put32(out, 40, dataBytes);
    for (size_t i = 0; i < clip.samples.size(); ++i) Put16(out, 44 + i * 2, static_cast<uint16_t>(clip.samples[i]));
    return out;
}

// Needs clip.channels above 0, which LoadClip() checks. An empty result means failure or no whole
// frame.
std::vector<uint8_t> MixerAudio::Convert(const AudioClip& clip) const {
    // Counts whole frames: 5 samples of a stereo clip make 2, and the direct copy drops the odd
    // one.
    const size_t frames = clip.samples.size() / static_cast<size_t>(clip.channels);
    if (frames == 0) return {};
    if (cardFormat_ == AUDIO_S16SYS && cardRate_ == clip.sampleRate && cardChannels_ > 0 &&
        (clip.channels == 1 || clip.channels == cardChannels_)) {
        // The usual case: only the channels may differ, and a mono clip
        // sounds the same from every speaker.
        std::vector<uint8_t> out(frames * static_cast<size_t>(cardChannels_) * sizeof(int16_t));
        int16_t* to = reinterpret_cast<int16_t*>(out.data());
        if (clip.channels == cardChannels_) {
            std::memcpy(to, clip.samples.data(), out.size());
        } else {
            for (size_t f = 0; f < frames; ++f)
                for (int c = 0; c < cardChannels_; ++c) *to++ = clip.samples[f];
        }
        return out;
    }
    const std::vector<uint8_t> wav = ToWav(clip);
    // rw reads from wav, which has to live until the load is done; the 1 makes the load close rw.
    SDL_RWops* rw = SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size()));
    Mix_Chunk* converted = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
    if (!converted) return {};
    std::vector<uint8_t> out(converted->abuf, converted->abuf + converted->alen);
    Mix_FreeChunk(converted);
    return out;
}

bool MixerAudio::LoadClip(const std::string& name, AudioClip clip) {
    if (!open_ || clip.samples.empty() || clip.sampleRate <= 0 || clip.channels <= 0) return false;
    Loaded loaded;
    // The new clip is complete before the old one is touched, so a failed load leaves the old one
    // playable.
    loaded.data = Convert(clip);
    if (loaded.data.empty()) return false;
    // The chunk only points at the samples: freeing it leaves them to us.
    loaded.chunk.reset(Mix_QuickLoad_RAW(loaded.data.data(), static_cast<Uint32>(loaded.data.size())));
    if (!loaded.chunk) return false;
    auto it = clips_.find(name);
    if (it != clips_.end()) {
        // Channels still playing the old clip must let go of it first.
        for (int ch = 0; ch <= kChannels; ++ch)
            if (Mix_GetChunk(ch) == it->second.chunk.get() && Mix_Playing(ch)) {
                Mix_HaltChannel(ch);
                channelIds_[static_cast<size_t>(ch)] = 0;
                // Replaced music falls silent; SetMusic() has to be called again to hear the new
                // clip.
                if (ch == kMusicChannel) music_.clear();
            }
        it->second.chunk.reset();
        // Moving the sample vector keeps its buffer in place, so the chunk's pointer into it stays
        // valid.
        it->second = std::move(loaded);
    } else {
        clips_.emplace(name, std::move(loaded));
    }
    return true;
}

size_t MixerAudio::ClipBytes() const {
    size_t bytes = 0;
    for (const auto& [name, loaded] : clips_) bytes += loaded.data.size();
    return bytes;
}

const Mix_Chunk* MixerAudio::Chunk(const std::string& name) const {
    auto it = clips_.find(name);
    return it == clips_.end() ? nullptr : it->second.chunk.get();
}

bool MixerAudio::HasClip(const std::string& name) const { return clips_.count(name) > 0; }

int MixerAudio::Start(const std::string& clipName, float volume, int loops) {
    auto it = clips_.find(clipName);
    if (!open_ || it == clips_.end()) return -1;
    // Channel -1 asks for a free one outside the reserved music channel. The volume is set
    // afterwards because the channel is known only then, and it would otherwise keep the volume of
    // the sound before.
    const int ch = Mix_PlayChannel(-1, it->second.chunk.get(), loops);
    if (ch < 0) return -1;  // every channel busy
    Mix_Volume(ch, MixVolume(volume));
    const int id = nextId_++;
    channelIds_[static_cast<size_t>(ch)] = id;
    return id;
}

int MixerAudio::Play(const std::string& clipName, float volume) { return Start(clipName, volume, 0); }
int MixerAudio::PlayLooping(const std::string& clipName, float volume) { return Start(clipName, volume, -1); }

// A finished sound leaves its id in the slot, so Mix_Playing() decides. Once the slot is reused
// the old id is gone: if id 5 ended and id 9 took its channel, Stop(5) finds nothing and id 9
// plays on.
int MixerAudio::MixerChannel(int id) const {
    if (!open_ || id <= 0) return -1;
    for (int ch = 1; ch <= kChannels; ++ch)
        if (channelIds_[static_cast<size_t>(ch)] == id) return Mix_Playing(ch) ? ch : -1;
    return -1;
}

bool MixerAudio::IsPlaying(int channel) const { return MixerChannel(channel) >= 0; }

void MixerAudio::Stop(int channel) {
    const int ch = MixerChannel(channel);
    if (ch < 0) return;
    Mix_HaltChannel(ch);
    channelIds_[static_cast<size_t>(ch)] = 0;
}

void MixerAudio::StopAll() {
    if (!open_) return;
    // Starts at 1, so the music plays on.
    for (int ch = 1; ch <= kChannels; ++ch) {
        Mix_HaltChannel(ch);
        channelIds_[static_cast<size_t>(ch)] = 0;
    }
}

int MixerAudio::MixerVolume(int channel) const {
    const int ch = MixerChannel(channel);
    return ch < 0 ? -1 : Mix_Volume(ch, -1);
}

void MixerAudio::SetMusic(const std::string& clipName, bool looping, float volume) {
    if (!open_) return;
    // The same track still playing goes on from where it is, with only its volume changed; the
    // looping argument has no effect then. A track that has run out is not current any more and
    // starts again.
    if (clipName == CurrentMusic() && !clipName.empty()) {
        Mix_Volume(kMusicChannel, MixVolume(volume));
        return;
    }
    auto it = clips_.find(clipName);
    // The old track stops even when the new name is unknown, which leaves no music.
    Mix_HaltChannel(kMusicChannel);
    music_.clear();
    if (it == clips_.end()) return;
    if (Mix_PlayChannel(kMusicChannel, it->second.chunk.get(), looping ? -1 : 0) < 0) return;
    Mix_Volume(kMusicChannel, MixVolume(volume));
    music_ = clipName;
    musicLooping_ = looping;
}

void MixerAudio::StopMusic() {
    if (!open_) return;
    Mix_HaltChannel(kMusicChannel);
    music_.clear();
}

std::string MixerAudio::CurrentMusic() const {
    // A track played once is over when its channel falls quiet.
    if (!open_ || music_.empty() || !Mix_Playing(kMusicChannel)) return {};
    return music_;
}

}  // namespace engine
