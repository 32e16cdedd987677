/*
 * Plays effects and music through the sound player and checks which requests reach a silent audio
 * device, by kind and in order. Frames and Seconds move the world on, so loops, waits and the ends
 * of clips can be tested without hearing anything. The sound and music switches only decide what
 * may start; stopping what already runs is a separate mute call, which the tests make themselves.
 * The last tests cover SoundPlayTime, which plays one clip after a wait.
 */
#include "audio/MusicAndSoundsController.h"

#include <algorithm>

#include "audio/SoundPlayTime.h"
#include "engine/platform/Log.h"
#include "ui/ShellTestWorld.h"

namespace shelltest {
namespace {

using Kind = engine::SilentAudio::Kind;
using GCC = GameConstentController;

// Gives each test one sound player and an empty request list, so the requests it sees are its own.
class MusicAndSoundsControllerTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        player = MakeSoundPlayer();
        // Drops whatever the player's start asked of the device, so counts and indexes begin at 0.
        Audio().ClearRequests();
    }
    // Counts the requests of one kind since the list was last cleared.
    int CountOf(Kind kind) const {
        const auto& r = engine::Audio::Silent()->Requests();
        return static_cast<int>(std::count_if(r.begin(), r.end(), [&](const auto& q) { return q.kind == kind; }));
    }

    // Belongs to the world, so it must not be used once its object has been destroyed.
    MusicAndSoundsController* player = nullptr;
};

TEST_F(MusicAndSoundsControllerTest, RegistersItselfSurvivesSceneChangesAndADuplicateRemovesItself) {
    ASSERT_EQ(MusicAndSoundsController::instance, player);
    EXPECT_TRUE(player->Owner()->IsPersistent());

    // This scene brings a player of its own, which makes a duplicate as soon as the scene is
    // loaded.
    world->RegisterScene("Other", [](engine::Scene&) {
        engine::Engine::Current().CreateObject("MusicAndSoundsController")->AddComponent<MusicAndSoundsController>();
    });
    world->LoadSceneNow("Other");
    Frames(2);
    EXPECT_EQ(MusicAndSoundsController::instance, player);
    // One child under the persistent root: the duplicate did not stay there beside the first
    // player.
    EXPECT_EQ(world->PersistentRoot().ChildCount(), 1u);
    // The duplicate's object is gone from the scene it came with.
    EXPECT_EQ(world->Find("MusicAndSoundsController"), player->Owner());

    // The surviving player still works after the scene change, and one click gives exactly one
    // play.
    player->Play(GCC::ButtonClickSound);
    EXPECT_EQ(Audio().PlayedClips(), std::vector<std::string>{GCC::ButtonClickSound});
}

TEST_F(MusicAndSoundsControllerTest, PlaysAKnownEffectByItsNameFromTheStart) {
    player->Play(GCC::CoinsAddSound);
    ASSERT_EQ(Audio().PlayedClips(), std::vector<std::string>{GCC::CoinsAddSound});
    const int first = Audio().Requests().back().channel;
    // A channel above 0 shows that the device gave the play a channel.
    EXPECT_GT(first, 0);
    EXPECT_TRUE(player->IsPlaying(GCC::CoinsAddSound));

    // Playing it again stops the first play and starts over.
    player->Play(GCC::CoinsAddSound);
    const auto& requests = Audio().Requests();
    // Play, Stop, Play: the second call stops the first channel before it starts anew, which
    // leaves one sound running.
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[1].kind, Kind::Stop);
    EXPECT_EQ(requests[1].channel, first);
    EXPECT_EQ(requests[2].kind, Kind::Play);
    EXPECT_EQ(Audio().PlayingCount(), 1);

    // Long enough for the clip to run out by itself, after which it no longer counts as playing.
    Seconds(3.0f);
    EXPECT_FALSE(player->IsPlaying(GCC::CoinsAddSound));
}

TEST_F(MusicAndSoundsControllerTest, AnUnknownNameLogsAndPlaysNothing) {
    engine::Log::Capture log;
    player->Play("Kazoo");
    player->Stop("Kazoo");
    EXPECT_TRUE(Audio().Requests().empty());
    // Play and Stop log the same line for a name they cannot find, and neither reaches the device.
    const std::vector<std::string> expected = {"Sound: Kazoo not found", "Sound: Kazoo not found"};
    EXPECT_EQ(log.Lines(), expected);
}

TEST_F(MusicAndSoundsControllerTest, SwitchedOffEffectsPlayNothingButARunningOneStopsOnlyWhenMuted) {
    player->Play(GCC::PouringSound);
    ASSERT_TRUE(player->IsPlaying(GCC::PouringSound));

    MusicAndSoundsController::SetSoundOn(false);
    // Removes the pouring request made above, so the list shows only what is asked for with sound
    // off.
    Audio().ClearRequests();
    for (const std::string& name : {GCC::ButtonClickSound, GCC::ItemBurnSound, GCC::Combo5})
        player->Play(name);
    EXPECT_TRUE(Audio().PlayedClips().empty());
    EXPECT_TRUE(player->IsPlaying(GCC::PouringSound)) << "still pouring until the toggle mutes";

    // This call stops the running effect; SetSoundOn(false) only kept new ones from starting.
    player->MuteSound();
    EXPECT_FALSE(player->IsPlaying(GCC::PouringSound));
    EXPECT_EQ(Audio().PlayingCount(), 0);

    MusicAndSoundsController::SetSoundOn(true);
    player->Play(GCC::ButtonClickSound);
    EXPECT_EQ(Audio().PlayedClips(), std::vector<std::string>{GCC::ButtonClickSound});
}

// MuteSound goes by the sound switch: while that is on, it stops nothing.
TEST_F(MusicAndSoundsControllerTest, MuteSoundLeavesEffectsAloneWhileSoundIsOn) {
    player->Play(GCC::PouringSound);
    player->MuteSound();
    EXPECT_TRUE(player->IsPlaying(GCC::PouringSound));
}

TEST_F(MusicAndSoundsControllerTest, ThePouringSoundLoopsUntilStopped) {
    player->Play(GCC::PouringSound);
    ASSERT_FALSE(Audio().Requests().empty());
    EXPECT_EQ(Audio().Requests().back().kind, Kind::PlayLooping);
    // Time alone does not end a loop; it takes the Stop below.
    Seconds(10.0f);
    EXPECT_TRUE(player->IsPlaying(GCC::PouringSound));

    player->Stop(GCC::PouringSound);
    EXPECT_FALSE(player->IsPlaying(GCC::PouringSound));
    EXPECT_EQ(Audio().PlayingCount(), 0);
    // Stopping what is not playing is harmless.
    player->Stop(GCC::PouringSound);
}

TEST_F(MusicAndSoundsControllerTest, OneTrackPlaysAtATimeAndTheSameTrackKeepsRunning) {
    player->PlayBackGroundMusic(GCC::MapBGSound);
    EXPECT_EQ(player->CurrentMusic(), GCC::MapBGSound);

    // The same track name stands for a different clip at each table; table 1 gives the clip
    // "TableBgSound".
    GCC::liveRestaurantName = 1;
    player->PlayBackGroundMusic(GCC::TableBgSound);
    EXPECT_EQ(player->CurrentMusic(), "TableBgSound");

    const size_t before = Audio().Requests().size();
    player->PlayBackGroundMusic(GCC::TableBgSound);
    EXPECT_EQ(player->CurrentMusic(), "TableBgSound");
    EXPECT_EQ(CountOf(Kind::StopMusic), 0) << "asking again does not restart the track";
    // The repeat still sends the device one request, but no stop is among them, so the track runs
    // on.
    EXPECT_EQ(Audio().Requests().size(), before + 1);

    player->StopMusic();
    EXPECT_EQ(player->CurrentMusic(), "");
}

TEST_F(MusicAndSoundsControllerTest, TheTableTrackIsTheMelodyOfTheTableBeingPlayed) {
    struct Case {
        int table;
        std::string clip;
    };
    const Case cases[] = {{1, "TableBgSound"}, {2, "TableBgSound2"}, {3, "TableBgSound3"}, {4, "TableBgSound4"}};
    for (const Case& c : cases) {
        // The name passed in stays the same and this number picks the clip: 1 gives the bare name,
        // 2 to 4 add the number to it.
        GCC::liveRestaurantName = c.table;
        player->PlayBackGroundMusic(GCC::TableBgSound);
        EXPECT_EQ(player->CurrentMusic(), c.clip) << c.table;
    }
}

TEST_F(MusicAndSoundsControllerTest, SwitchedOffMusicStartsNoTrackAndMuteStopsTheRunningOne) {
    player->PlayBackGroundMusic(GCC::MapBGSound);
    MusicAndSoundsController::SetMusicOn(false);

    // Still running until the toggle mutes it.
    player->PlayBackGroundMusic(GCC::MapBGSound);
    EXPECT_EQ(player->CurrentMusic(), GCC::MapBGSound);
    // Another track stops the map's and does not start itself.
    player->PlayBackGroundMusic(GCC::TableBgSound);
    EXPECT_EQ(player->CurrentMusic(), "");
    // Only the first call, made with music on, got as far as setting a track; the two made after
    // the switch did not.
    EXPECT_EQ(CountOf(Kind::SetMusic), 1);

    // With nothing running any more, even the map's own track stays silent while music is off.
    player->PlayBackGroundMusic(GCC::MapBGSound);
    EXPECT_EQ(player->CurrentMusic(), "");

    // Music runs again from here, which gives MuteMusic something to stop.
    MusicAndSoundsController::SetMusicOn(true);
    player->PlayBackGroundMusic(GCC::MapBGSound);
    MusicAndSoundsController::SetMusicOn(false);
    player->MuteMusic();
    EXPECT_EQ(player->CurrentMusic(), "");
}

TEST_F(MusicAndSoundsControllerTest, AnUnknownTrackStopsTheMusicAndLogs) {
    player->PlayBackGroundMusic(GCC::MapBGSound);
    engine::Log::Capture log;
    // The old track is stopped even though nothing can take its place, so a wrong name ends in
    // silence.
    player->PlayBackGroundMusic("Polka");
    EXPECT_EQ(player->CurrentMusic(), "");
    EXPECT_TRUE(log.Contains("Sound: Polka not found"));
}

TEST_F(MusicAndSoundsControllerTest, AReplacedAudioDeviceGetsItsClipsWhenFirstAsked) {
    // The mixer may open after the player has started.
    engine::Audio::SetDevice(std::make_unique<engine::SilentAudio>());
    // The fresh device lacks this clip, so the play below has to hand it over first.
    ASSERT_FALSE(Audio().HasClip(GCC::ItemCookedSound));
    player->Play(GCC::ItemCookedSound);
    player->PlayBackGroundMusic(GCC::MapBGSound);
    EXPECT_EQ(Audio().PlayedClips(), std::vector<std::string>{GCC::ItemCookedSound});
    // The channel shows that the play went through, not just that it was asked for.
    EXPECT_GT(Audio().Requests().front().channel, 0);
    EXPECT_EQ(player->CurrentMusic(), GCC::MapBGSound);
}

TEST_F(MusicAndSoundsControllerTest, AnEffectGoesOnTheDeviceWhenFirstPlayedNotWhenThePlayerStarts) {
    // Memory holds only the sounds the player has heard.
    for (const std::string& name : {GCC::ItemCookedSound, GCC::Combo5, GCC::LevelCompletedSound})
        EXPECT_FALSE(Audio().HasClip(name)) << name;
    // Playing one effect puts that clip on the device and leaves the other one off it.
    player->Play(GCC::Combo5);
    EXPECT_TRUE(Audio().HasClip(GCC::Combo5));
    EXPECT_FALSE(Audio().HasClip(GCC::ItemCookedSound));
    EXPECT_EQ(Audio().PlayedClips(), std::vector<std::string>{GCC::Combo5});
}

TEST_F(MusicAndSoundsControllerTest, AnEntryWhoseClipTheCatalogueLacksIsLoggedWhenThePlayerStarts) {
    // The fixture's player has to be gone first, or the new one would remove itself as a
    // duplicate.
    world->Destroy(player->Owner());
    Frames(1);
    ASSERT_EQ(MusicAndSoundsController::instance, nullptr);
    engine::Log::Capture log;
    {
        engine::HookBatch batch;  // the lists are set before the player starts, as a scene sets them
        auto* second = world->CreateObject("Player")->AddComponent<MusicAndSoundsController>();
        Sounds kazoo;
        kazoo.name = "Fanfare";
        kazoo.clip = "Kazoo";
        Sounds ding;
        ding.name = "Ding";
        ding.clip = GCC::ItemCookedSound;
        second->sounds = {kazoo, ding};
    }
    // The batch has closed, so the player has started and looked through its entries. Only the one
    // with an unknown clip is logged, with both its name and its clip.
    EXPECT_EQ(log.Lines(), std::vector<std::string>{"Sound: Fanfare has no clip \"Kazoo\""});
    // A bad entry does not keep a good one from playing. "Ding" is the entry's name, while the
    // device is asked for its clip.
    MusicAndSoundsController::instance->Play("Ding");
    EXPECT_EQ(Audio().PlayedClips(), std::vector<std::string>{GCC::ItemCookedSound});
}

TEST_F(MusicAndSoundsControllerTest, EntriesSetInTheSceneKeepTheirVolumeAndPitch) {
    engine::SceneObject* object = world->CreateObject("Second");
    // A second player is a duplicate: it goes away without touching the lists.
    object->AddComponent<MusicAndSoundsController>();
    Frames(1);
    ASSERT_EQ(MusicAndSoundsController::instance, player);

    Sounds quiet;
    quiet.name = "QuietDing";
    quiet.clip = GCC::ItemCookedSound;
    quiet.volume = 0.25f;
    quiet.pitch = 1.5f;
    // Added while the player is already running; Play finds it by name without any further call.
    player->sounds.push_back(quiet);
    player->Play("QuietDing");
    ASSERT_EQ(Audio().Requests().size(), 1u);
    // The pitch becomes part of the clip name as a percentage: 1.5 * 100 = 150 gives "@150". The
    // volume travels as a value of its own in the request.
    EXPECT_EQ(Audio().Requests()[0].clip, GCC::ItemCookedSound + "@150");
    EXPECT_FLOAT_EQ(Audio().Requests()[0].volume, 0.25f);
    EXPECT_GT(Audio().Requests()[0].channel, 0);
}

TEST_F(MusicAndSoundsControllerTest, PlayIfAnyDoesNothingWithoutAPlayer) {
    MusicAndSoundsController::PlayIfAny(GCC::ButtonClickSound);
    // One play so far, made while a player exists; the count must still be 1 after the calls
    // without one.
    EXPECT_EQ(Audio().PlayedClips().size(), 1u);
    world->Destroy(player->Owner());
    Frames(1);
    EXPECT_EQ(MusicAndSoundsController::instance, nullptr);
    MusicAndSoundsController::PlayIfAny(GCC::ButtonClickSound);
    MusicAndSoundsController::StopIfAny(GCC::PouringSound);
    EXPECT_EQ(Audio().PlayedClips().size(), 1u);
}

class SoundPlayTimeTest : public ShellTest {};

TEST_F(SoundPlayTimeTest, PlaysItsClipOnceAfterTheWaitInRealTime) {
    engine::SceneObject* object = world->CreateObject("Jingle");
    auto* jingle = object->AddComponent<SoundPlayTime>();
    jingle->waitTime = 1.0f;
    jingle->sound01 = GCC::New_Table_Unlcok;
    world->SetTimeScale(0.0f);  // a paused game still hears it
    // 0.9 seconds fall short of the wait of 1; the next 0.2 make 1.1 and pass it, although the
    // time scale is 0.
    Seconds(0.9f);
    EXPECT_TRUE(Audio().PlayedClips().empty());
    Seconds(0.2f);
    EXPECT_EQ(Audio().PlayedClips(), std::vector<std::string>{GCC::New_Table_Unlcok});
    EXPECT_GT(jingle->audioSource, 0);
    // Three more seconds show that the clip is not played again.
    Seconds(3.0f);
    EXPECT_EQ(Audio().PlayedClips().size(), 1u);
}

TEST_F(SoundPlayTimeTest, StaysSilentWhenSoundIsOffAndLogsAnUnknownClip) {
    MusicAndSoundsController::SetSoundOn(false);
    auto* muted = world->CreateObject("Muted")->AddComponent<SoundPlayTime>();
    muted->sound01 = GCC::Combo3;
    // This is past the default wait, as the log line for the second object confirms, so the
    // silence comes from the switch and not from the clock.
    Seconds(1.5f);
    EXPECT_TRUE(Audio().PlayedClips().empty());

    MusicAndSoundsController::SetSoundOn(true);
    engine::Log::Capture log;
    // The clip name is set after the component has been added, and that is early enough for it to
    // be used.
    world->CreateObject("Unknown")->AddComponent<SoundPlayTime>()->sound01 = "Trombone";
    Seconds(1.5f);
    EXPECT_TRUE(Audio().PlayedClips().empty());
    EXPECT_TRUE(log.Contains("Sound: Trombone not found"));
}

}  // namespace
}  // namespace shelltest
