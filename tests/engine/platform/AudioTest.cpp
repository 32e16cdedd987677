/*
 * Drives the silent audio device through one-shots, loops and music, then checks how the global
 * Audio service swaps devices. Clips are plain silence of a known length, and time moves only
 * through Advance, so the end of a sound can be worked out exactly. The device also keeps a list
 * of the requests it received, which lets a test see what was asked for even when nothing could be
 * played.
 */
#include "engine/platform/Audio.h"

#include <gtest/gtest.h>

#include "PlatformTestSupport.h"
#include "engine/platform/SilentAudio.h"

using engine::Audio;
using engine::AudioClip;
using engine::SilentAudio;

namespace {
// A clip `seconds` long.
AudioClip ClipOf(double seconds) {
    AudioClip clip;
    // Length times sample rate gives the number of samples, with any fraction cut off. The sample
    // values don't matter, as only the length is tested.
    clip.samples.assign(static_cast<size_t>(seconds * clip.sampleRate), 0);
    return clip;
}
}  // namespace

class SilentAudioTest : public platform_test::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        audio.LoadClip("ButtonClickSound", ClipOf(0.5));
        audio.LoadClip("MapBGSound", ClipOf(2.0));
    }
    SilentAudio audio;
};

TEST_F(SilentAudioTest, OneShotsRunForTheirLengthAndLoopsUntilStopped) {
    int click = audio.Play("ButtonClickSound", 0.8f);
    int loop = audio.PlayLooping("ButtonClickSound");
    ASSERT_GT(click, 0);
    ASSERT_GT(loop, 0);
    EXPECT_NE(click, loop);
    // The clip lasts 0.5 s, so the one-shot still runs at 0.4 s and is over at 0.6 s. The loop
    // outlasts the 100 s below, 200 times its length.
    audio.Advance(0.4);
    EXPECT_TRUE(audio.IsPlaying(click));
    audio.Advance(0.2);
    EXPECT_FALSE(audio.IsPlaying(click));
    audio.Advance(100);
    EXPECT_TRUE(audio.IsPlaying(loop));
    audio.Stop(loop);
    EXPECT_FALSE(audio.IsPlaying(loop));
    EXPECT_EQ(audio.PlayingCount(), 0);
}

TEST_F(SilentAudioTest, UnknownClipsGiveNoChannelButAreRecorded) {
    EXPECT_EQ(audio.Play("Nope"), -1);
    EXPECT_EQ(audio.PlayLooping("Nope"), -1);
    EXPECT_FALSE(audio.IsPlaying(-1));
    // Failed requests are listed too, so a wrong clip name can be found from the record.
    EXPECT_EQ(audio.PlayedClips(), (std::vector<std::string>{"Nope", "Nope"}));
    EXPECT_FALSE(audio.LoadClip("", ClipOf(1)));
}

TEST_F(SilentAudioTest, ChannelIdsAreNeverReusedSoAStaleStopIsHarmless) {
    int first = audio.Play("ButtonClickSound");
    audio.Advance(1.0);  // finished
    int second = audio.Play("ButtonClickSound");
    EXPECT_NE(first, second);
    // This id belongs to a sound that has ended. If its number had been given out again, the call
    // would silence the second sound.
    audio.Stop(first);
    EXPECT_TRUE(audio.IsPlaying(second));
    // An id that was never given out is ignored in the same way.
    audio.Stop(12345);
    EXPECT_TRUE(audio.IsPlaying(second));
    audio.StopAll();
    EXPECT_FALSE(audio.IsPlaying(second));
}

TEST_F(SilentAudioTest, RecordsEveryRequestWithClampedVolume) {
    // Volumes are held between 0 and 1 before they are recorded: 3 becomes 1 and -1 becomes 0.
    int channel = audio.Play("ButtonClickSound", 3.0f);
    audio.Play("ButtonClickSound", -1.0f);
    audio.Stop(channel);
    audio.SetMusic("MapBGSound", true, 0.5f);
    audio.StopMusic();
    audio.StopAll();
    using Kind = SilentAudio::Kind;
    const auto& r = audio.Requests();
    // One entry for each of the six calls above, in call order. The clips loaded in SetUp add
    // none.
    ASSERT_EQ(r.size(), 6u);
    EXPECT_EQ(r[0].kind, Kind::Play);
    EXPECT_EQ(r[0].volume, 1.0f);
    EXPECT_EQ(r[0].channel, channel);
    EXPECT_EQ(r[1].volume, 0.0f);
    EXPECT_EQ(r[2].kind, Kind::Stop);
    EXPECT_EQ(r[2].channel, channel);
    EXPECT_EQ(r[3].kind, Kind::SetMusic);
    EXPECT_EQ(r[3].clip, "MapBGSound");
    EXPECT_EQ(r[3].volume, 0.5f);
    EXPECT_EQ(r[4].kind, Kind::StopMusic);
    EXPECT_EQ(r[5].kind, Kind::StopAll);
    audio.ClearRequests();
    EXPECT_TRUE(audio.Requests().empty());
}

TEST_F(SilentAudioTest, MusicIsOneTrackAndTheSameTrackKeepsRunning) {
    audio.SetMusic("MapBGSound", false);
    EXPECT_EQ(audio.CurrentMusic(), "MapBGSound");
    audio.Advance(1.5);
    audio.SetMusic("MapBGSound", false);  // no restart: 0.5 s are left
    // 1.5 s and 0.6 s make 2.1 s, just past the 2 s track. Had the second SetMusic restarted it,
    // 1.4 s would still be left.
    audio.Advance(0.6);
    EXPECT_EQ(audio.CurrentMusic(), "");

    audio.SetMusic("MapBGSound");  // looping
    // Five times the length of the track, so it can only still be current because it loops.
    audio.Advance(10);
    EXPECT_EQ(audio.CurrentMusic(), "MapBGSound");
    audio.SetMusic("TableBgSound");  // unknown: the old track stops too
    EXPECT_EQ(audio.CurrentMusic(), "");
    audio.SetMusic("MapBGSound");
    audio.StopMusic();
    EXPECT_EQ(audio.CurrentMusic(), "");
}

class AudioServiceTest : public platform_test::PlatformTest {};

namespace {
// Differs from the silent device only in reporting itself as available, which is how the test
// tells which of the two is in use.
class CountingDevice : public SilentAudio {
public:
    bool IsAvailable() const override { return true; }
};
}  // namespace

TEST_F(AudioServiceTest, StartsSilentAndTakesAnotherDevice) {
    ASSERT_NE(Audio::Silent(), nullptr);
    EXPECT_FALSE(Audio::Device().IsAvailable());
    Audio::Device().LoadClip("a", ClipOf(1));
    Audio::Device().Play("a");
    // Shows that Device() and Silent() lead to the same object while no other device is set.
    EXPECT_EQ(Audio::Silent()->PlayedClips(), std::vector<std::string>{"a"});

    Audio::SetDevice(std::make_unique<CountingDevice>());
    EXPECT_TRUE(Audio::Device().IsAvailable());
    // Clips belong to the device they were loaded into. After a switch they have to be loaded
    // again.
    EXPECT_FALSE(Audio::Device().HasClip("a"));

    // Null brings back a silent device, so Device() can still be called. Its request list is empty
    // although a clip was played earlier, so it is a fresh one, and a pointer taken from Silent()
    // before the switch should not be kept.
    Audio::SetDevice(nullptr);
    ASSERT_NE(Audio::Silent(), nullptr);
    EXPECT_FALSE(Audio::Device().IsAvailable());
    EXPECT_TRUE(Audio::Silent()->Requests().empty());
}
