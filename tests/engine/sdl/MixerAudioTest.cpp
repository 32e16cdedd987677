/*
 * Plays generated clips through the SDL_mixer device and checks its bookkeeping of ids, volumes,
 * stored bytes and music. The fixture picks SDL's dummy driver before it opens the mixer, then
 * loads two clips that the tests play by name. Playing returns a positive id, or -1 on failure,
 * and that id is used to query or stop the sound. The WAV header test needs no device, and the
 * install test picks a driver that cannot open.
 */
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/platform/Audio.h"
#include "engine/platform/Log.h"
#include "engine/platform/SilentAudio.h"
#include "engine/sdl/MixerAudio.h"
#include "support/EngineTestWorld.h"

using engine::AudioClip;
using engine::MixerAudio;

namespace {

// Builds a sawtooth that climbs from -10000 to 9800 in steps of 200 and repeats every 100 samples,
// well inside the 16-bit range. Neighbouring samples differ, so a shifted or swapped one is
// noticed.
AudioClip Tone(double seconds, int channels = 1) {
    AudioClip clip;
    clip.channels = channels;
    // The frame count is cut to a whole number before it is multiplied by the channels, so the
    // last frame is complete.
    clip.samples.resize(static_cast<size_t>(seconds * clip.sampleRate) * channels);
    for (size_t i = 0; i < clip.samples.size(); ++i) clip.samples[i] = static_cast<int16_t>((i % 100) * 200 - 10000);
    return clip;
}

// Sets an environment variable for the life of the object.
class ScopedEnv {
public:
    // Keeps only the pointer to the name, so the name must outlive the object, as a string literal
    // does.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) {
            // Copied at once, because the pointer from getenv may no longer be valid after setenv.
            old_ = old;
            had_ = true;
        }
        setenv(name, value, 1);
    }
    ~ScopedEnv() {
        // The flag tells a variable that was empty from one that was not set, which has to be
        // removed again.
        if (had_) setenv(name_, old_.c_str(), 1);
        else unsetenv(name_);
    }

private:
    const char* name_;
    std::string old_;
    bool had_ = false;
};

// The dummy driver mixes in real time with no sound card, so channels
// behave as they would on a real one, without a sound.
class MixerAudioTest : public testsupport::EngineTestWorld {
protected:
    void SetUp() override {
        std::string error;
        // A fatal failure in SetUp makes the test framework skip the test body, so no test runs on
        // a closed mixer.
        ASSERT_TRUE(mixer.Open(error)) << error;
        ASSERT_TRUE(mixer.LoadClip("click", Tone(0.05)));
        ASSERT_TRUE(mixer.LoadClip("loop", Tone(0.5, 2)));
    }
    // Must stay above the mixer: members are built in order and destroyed in reverse, so the
    // driver is chosen before the mixer exists and restored after it is gone.
    ScopedEnv driver{"SDL_AUDIODRIVER", "dummy"};
    MixerAudio mixer;
};

}  // namespace

// Open succeeded in SetUp and the other tests play sounds with this driver, so a false here does
// not mean that playing fails.
TEST_F(MixerAudioTest, NobodyHearsTheDummyDriver) { EXPECT_FALSE(mixer.IsAvailable()); }

TEST_F(MixerAudioTest, ChannelIdsAreNeverReused) {
    const int first = mixer.PlayLooping("loop");
    ASSERT_GT(first, 0);
    EXPECT_TRUE(mixer.IsPlaying(first));
    mixer.Stop(first);
    EXPECT_FALSE(mixer.IsPlaying(first));
    const int second = mixer.PlayLooping("loop");
    EXPECT_GT(second, first);
    mixer.Stop(first);  // the old id must not stop the new sound on the same mixer channel
    EXPECT_TRUE(mixer.IsPlaying(second));
    mixer.StopAll();
    EXPECT_FALSE(mixer.IsPlaying(second));
}

TEST_F(MixerAudioTest, UnknownClipsAndEmptyClipsPlayNothing) {
    EXPECT_EQ(mixer.Play("nothing"), -1);
    EXPECT_EQ(mixer.PlayLooping("nothing"), -1);
    // A rejected clip must not be registered under its name either, which the next check confirms.
    EXPECT_FALSE(mixer.LoadClip("empty", AudioClip{}));
    EXPECT_FALSE(mixer.HasClip("empty"));
    EXPECT_TRUE(mixer.HasClip("click"));
    mixer.Stop(12345);  // unknown: nothing happens
    // -1 is what a failed play returns, so callers may pass it on without checking it first.
    EXPECT_FALSE(mixer.IsPlaying(-1));
}

TEST_F(MixerAudioTest, VolumeIsClampedIntoRange) {
    // SDL_mixer's full volume is 128, so 0.5 gives 64 and 2.0 is cut to 128. The lower clamp
    // matters too, because SDL_mixer takes a negative volume as a request to read the current one
    // and would leave it unchanged.
    const struct {
        float volume;
        int mixer;
    } cases[] = {{1.0f, 128}, {0.5f, 64}, {2.0f, 128}, {-1.0f, 0}, {0.0f, 0}};
    for (const auto& c : cases) {
        // Looping keeps the sound alive until its volume has been read.
        const int id = mixer.PlayLooping("loop", c.volume);
        EXPECT_EQ(mixer.MixerVolume(id), c.mixer) << c.volume;
        mixer.Stop(id);
    }
}

TEST_F(MixerAudioTest, OneShotSoundsEndOnTheirOwn) {
    const int id = mixer.Play("click");
    ASSERT_GT(id, 0);
    // Waits at most 200 x 10 ms = 2 s for a 0.05 s clip and leaves as soon as it ends, so a slow
    // machine does not fail the test.
    for (int i = 0; i < 200 && mixer.IsPlaying(id); ++i) SDL_Delay(10);
    EXPECT_FALSE(mixer.IsPlaying(id));
}

TEST_F(MixerAudioTest, MusicIsOneTrackAtATime) {
    mixer.SetMusic("loop");
    EXPECT_EQ(mixer.CurrentMusic(), "loop");
    mixer.SetMusic("loop", true, 0.3f);  // the same track: keeps running
    EXPECT_EQ(mixer.CurrentMusic(), "loop");
    mixer.SetMusic("click", false);
    EXPECT_EQ(mixer.CurrentMusic(), "click");
    for (int i = 0; i < 200 && !mixer.CurrentMusic().empty(); ++i) SDL_Delay(10);
    EXPECT_EQ(mixer.CurrentMusic(), "") << "a track played once ends";
    mixer.SetMusic("loop");
    mixer.StopMusic();
    EXPECT_EQ(mixer.CurrentMusic(), "");
    mixer.SetMusic("unknown");
    EXPECT_EQ(mixer.CurrentMusic(), "");
    // Sound effects never take the music's channel.
    mixer.SetMusic("loop");
    // Looping sounds never free their channels, so the next request finds none and has to fail
    // instead of taking over the music's channel.
    for (int i = 0; i < MixerAudio::kChannels; ++i) EXPECT_GT(mixer.PlayLooping("loop"), 0);
    EXPECT_EQ(mixer.PlayLooping("loop"), -1) << "every effect channel is busy";
    EXPECT_EQ(mixer.CurrentMusic(), "loop");
}

TEST_F(MixerAudioTest, ReloadingAClipStopsWhatPlaysTheOldOne) {
    const int id = mixer.PlayLooping("loop");
    ASSERT_TRUE(mixer.IsPlaying(id));
    // A mixer channel reads directly from its clip's buffer, so a sound must not go on once that
    // buffer is replaced.
    ASSERT_TRUE(mixer.LoadClip("loop", Tone(0.2)));
    EXPECT_FALSE(mixer.IsPlaying(id));
    EXPECT_GT(mixer.Play("loop"), id);
}

TEST_F(MixerAudioTest, ClipsAreKeptInTheCardsFormatAtExactlyTheirLength) {
    int rate = 0, channels = 0;
    Uint16 format = 0;
    // Asks for the format the device really opened with, so the sizes below hold whatever rate,
    // sample type and channel count that is.
    ASSERT_NE(Mix_QuerySpec(&rate, &format, &channels), 0);
    // For example, two channels of 16 bits make 2 x 2 = 4 bytes per frame.
    const size_t bytesPerFrame = static_cast<size_t>(channels) * (SDL_AUDIO_BITSIZE(format) / 8);
    struct Case {
        const char* what;
        int clipRate;
        int clipChannels;
    };
    const Case cases[] = {
        {"mono at the card's rate", rate, 1},
        {"stereo at the card's rate", rate, 2},
        {"mono at half the card's rate", rate / 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AudioClip clip = Tone(0.25, c.clipChannels);
        // Only relabels the samples; their number stays the same. At half the rate the clip lasts
        // twice as long and needs two output frames for each of its own.
        clip.sampleRate = c.clipRate;
        const size_t frames = clip.samples.size() / static_cast<size_t>(c.clipChannels);
        // The fixture's clips are already counted, so only the difference belongs to this one.
        const size_t before = mixer.ClipBytes();
        ASSERT_TRUE(mixer.LoadClip(c.what, clip));
        const Mix_Chunk* chunk = mixer.Chunk(c.what);
        ASSERT_NE(chunk, nullptr);
        EXPECT_EQ(mixer.ClipBytes() - before, chunk->alen) << "no conversion slack is kept";
        const double expected = static_cast<double>(frames) * rate / c.clipRate * static_cast<double>(bytesPerFrame);
        // The 1% tolerance leaves room for the resampler to come out a few frames longer or
        // shorter.
        EXPECT_NEAR(static_cast<double>(chunk->alen), expected, expected * 0.01);
        // With another rate or sample type the values are converted, so an exact comparison makes
        // sense only here.
        if (c.clipRate == rate && format == AUDIO_S16SYS) {
            // Straight copies: every speaker gets the clip's own samples.
            const auto* out = reinterpret_cast<const int16_t*>(chunk->abuf);
            for (size_t f : {size_t{0}, size_t{1}, frames / 2, frames - 1})
                for (int ch = 0; ch < channels; ++ch)
                    EXPECT_EQ(out[f * static_cast<size_t>(channels) + static_cast<size_t>(ch)],
                              clip.samples[f * static_cast<size_t>(c.clipChannels) +
                                           static_cast<size_t>(c.clipChannels == 1 ? 0 : ch)])
                        << "frame " << f << " channel " << ch;
        }
    }
    // Loading a name again replaces its samples instead of adding to them.
    const size_t all = mixer.ClipBytes();
    // The same mono tone as before under this name; if the old samples were kept, the total would
    // grow by their size.
    ASSERT_TRUE(mixer.LoadClip("mono at the card's rate", Tone(0.25)));
    EXPECT_EQ(mixer.ClipBytes(), all);
    EXPECT_GT(mixer.Play("stereo at the card's rate"), 0);
}

TEST(MixerAudioWavTest, HeaderDescribesTheSamples) {
    AudioClip clip = Tone(0.01, 2);
    clip.sampleRate = 22050;
    const std::vector<uint8_t> wav = MixerAudio::ToWav(clip);
    // WAV fields are little-endian, so they are put together byte by byte and the result does not
    // depend on the machine's own byte order.
    auto u16 = [&](size_t at) { return wav[at] | (wav[at + 1] << 8); };
    auto u32 = [&](size_t at) { return static_cast<uint32_t>(u16(at) | (u16(at + 2) << 16)); };
    ASSERT_EQ(wav.size(), 44 + clip.samples.size() * 2);
    EXPECT_EQ(std::string(wav.begin(), wav.begin() + 4), "RIFF");
    // The RIFF size leaves out the first 8 bytes, which are the tag and the size field itself.
    EXPECT_EQ(u32(4), wav.size() - 8);
    EXPECT_EQ(u16(22), 2);          // channels
    EXPECT_EQ(u32(24), 22050u);     // rate
    // 2 channels x 2 bytes = 4 bytes per frame.
    EXPECT_EQ(u32(28), 22050u * 4); // bytes per second
    EXPECT_EQ(u16(34), 16);         // bits
    EXPECT_EQ(u32(40), clip.samples.size() * 2);
    // The bytes read back as the unsigned value 55536; the cast turns it into -10000, the tone's
    // first sample.
    EXPECT_EQ(static_cast<int16_t>(u16(44)), clip.samples[0]);
}

TEST(MixerAudioInstallTest, WithoutASoundDeviceTheGameStaysSilentAndSaysSoOnce) {
    ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
    // The installed device is shared by the whole program, so one left by an earlier test is
    // cleared first.
    engine::Audio::Reset();
    // Has to exist before Install runs, or the message would be missed.
    engine::Log::Capture log;
    EXPECT_FALSE(MixerAudio::Install());
    EXPECT_NE(engine::Audio::Silent(), nullptr);
    EXPECT_EQ(log.Count(), 1u);
    EXPECT_TRUE(log.Contains("silently"));
    // The game asks for sounds as usual and nothing breaks.
    EXPECT_EQ(engine::Audio::Device().Play("click"), -1);
}
