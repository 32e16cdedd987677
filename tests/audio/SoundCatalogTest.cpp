/*
 * Checks that the sound catalogue turns each name the game uses into a proper 16-bit clip. A list
 * of names written out by hand is the yardstick: the tests ask the catalogue for the clip of a
 * name and measure its length, loudness and clipping, or compare the catalogue's own name lists
 * with it. The tracks of tables 2 to 4 are not in that list, so the tests that need them add the
 * names through TableTrackClip. The catalogue is called through static functions, with no object
 * that a test could set up afresh.
 */
#include "audio/SoundCatalog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>

#include "economy/GameConstentController.h"
#include "engine/platform/SilentAudio.h"

namespace {

using GCC = GameConstentController;

// Every sound constant the game has, written out here rather than taken from
// the catalogue, so a name the catalogue forgot is caught.
const std::vector<std::string>& GameSoundNames() {
    // Built on the first call, so the list does not depend on the order in which source files set
    // up their globals. It may hold the same text twice, which is why several tests copy it into a
    // set first.
    static const std::vector<std::string> names = {
        GCC::ButtonClickSound, GCC::FemaleWaitingSound, GCC::CoinsThroughSound, GCC::OpeningMianPage,
        GCC::ItemCookedSound, GCC::PlacePlateSound, GCC::MapBGSound, GCC::CakeOrPiePlaceSound,
        GCC::FryingCompleteSound, GCC::Pop_HideSound, GCC::SaladMixSound, GCC::ItemRecieveSound,
        GCC::Pop_ShowSound, GCC::MachinePresSound, GCC::SpiningSound, GCC::Activate_Booster,
        GCC::OrderServingSound, GCC::SpinStopSound, GCC::ItemTapSound, GCC::ComboActiveSound,
        GCC::ToasterStartSound, GCC::TableBgSound, GCC::ItemPickSound, GCC::ToasterStopSound,
        GCC::LevelCompletedSound, GCC::ItemUnlockSound, GCC::ItemBurnSound, GCC::LevelFailedSound,
        GCC::JuiceMakingSound, GCC::openOrderBoxSound, GCC::CoinsAddSound, GCC::TrashItemSound,
        GCC::loadOrder, GCC::CoinsSubtractSound, GCC::WrongItemPickSound, GCC::UserAllOrderIsCompletd,
        GCC::UpgradeItemSound, GCC::SteamerSound, GCC::GettingCoins, GCC::GrillingSound,
        GCC::PouringSound, GCC::GettingDishes, GCC::FrySound, GCC::OvenDoorOpenSound,
        GCC::GettingHearts, GCC::CustomerEneterSound, GCC::OvenDoorCloseSound, GCC::Combo3,
        GCC::CustomerLeaveSound, GCC::OvenSound, GCC::Combo4, GCC::ClockSound,
        GCC::SaucePouringSound, GCC::Combo5, GCC::MaleWaitingSound, GCC::ItemThrowSound,
        GCC::level, GCC::MaleHappySound, GCC::ItemPlaceSound, GCC::keycollect,
        GCC::MaleAngrySound, GCC::FryingItemSound, GCC::New_Table_Unlcok, GCC::FemaleHappySound,
        GCC::ItemBoilingSound, GCC::FemaleAngrySound, GCC::levelButtonAppearSound, GCC::TitleBGSound,
    };
    return names;
}

// Share of samples at full scale, from 0 to 1. An empty clip gives 0 rather than a division by
// zero.
double ClippedShare(const std::vector<int16_t>& samples) {
    if (samples.empty()) return 0.0;
    // -32767 counts as clipped as well as -32768, so a mixer that clamps to the same size on both
    // sides is caught too.
    const auto clipped = std::count_if(samples.begin(), samples.end(), [](int16_t s) { return s >= 32767 || s <= -32767; });
    return static_cast<double>(clipped) / static_cast<double>(samples.size());
}

int Peak(const std::vector<int16_t>& samples) {
    int peak = 0;
    // Widening to int first lets -32768 give 32768, which an int16_t cannot hold.
    for (int16_t s : samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    return peak;
}

TEST(SoundCatalog, EveryGameSoundHasAnAudibleClipOfSensibleLength) {
    // This counts entries, not different texts, so two constants with equal text count as two. A
    // new constant needs both a line in the list and a higher number here.
    ASSERT_EQ(GameSoundNames().size(), 68u);  // the game's 67 and the title track
    for (const std::string& name : GameSoundNames()) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(SoundCatalog::Has(name));
        const engine::AudioClip clip = SoundCatalog::Clip(name);
        EXPECT_EQ(clip.channels, 1);
        EXPECT_EQ(clip.sampleRate, engine::SoundRecipe::kSampleRate);
        // The upper limit below is 40 seconds for a looping track and 2.5 for the rest. The
        // pouring stream loops but is an effect, so it is held to 2.5 as well.
        EXPECT_GT(clip.Duration(), 0.02);
        // Effects are short; only the tracks run long.
        EXPECT_LT(clip.Duration(), SoundCatalog::IsLooping(name) && name != GCC::PouringSound ? 40.0 : 2.5);
        // 3000 is about 9 percent of full scale, and one sample above it is enough.
        EXPECT_GT(Peak(clip.samples), 3000) << "too quiet to hear";
        // In a clip of 5000 samples, 4 at full scale pass (0.0008) and 5 fail (0.001 is not below
        // the limit).
        EXPECT_LT(ClippedShare(clip.samples), 0.001) << "mixed louder than the samples can hold";
    }
}

TEST(SoundCatalog, NoTwoSoundsShareTheSameSamples) {
    // Names that are the same text (the booster activation reuses the popup
    // sound) are one sound; every other pair must sound different.
    std::set<std::string> distinct(GameSoundNames().begin(), GameSoundNames().end());
    for (int table = 2; table <= 4; ++table) distinct.insert(SoundCatalog::TableTrackClip(table));
    std::set<std::vector<int16_t>> seen;
    for (const std::string& name : distinct) {
        SCOPED_TRACE(name);
        // The set refuses a vector equal to one it holds, so this fails only when length and every
        // sample match. Two names that both gave an empty clip would fail here too.
        EXPECT_TRUE(seen.insert(SoundCatalog::Clip(name).samples).second) << "same samples as another sound";
    }
}

TEST(SoundCatalog, EffectAndTrackListsCoverEveryNameOnce) {
    std::set<std::string> listed;
    // A refused insert means the name was listed before, either twice in one list or in both the
    // effects and the tracks.
    for (const auto& n : SoundCatalog::EffectNames()) EXPECT_TRUE(listed.insert(n).second) << n;
    for (const auto& n : SoundCatalog::TrackNames()) EXPECT_TRUE(listed.insert(n).second) << n;
    const std::set<std::string> expected(GameSoundNames().begin(), GameSoundNames().end());
    // Equality works both ways: it finds a name that neither list has and a listed name the game
    // does not use. The extra tracks of tables 2 to 4 therefore must stay out of TrackNames.
    EXPECT_EQ(listed, expected);
}

TEST(SoundCatalog, LoopingSoundsAreThePouringStreamAndTheTracks) {
    for (const std::string& name : GameSoundNames()) {
        const bool expected = name == GCC::PouringSound || name == GCC::MapBGSound || name == GCC::TableBgSound ||
                              name == GCC::TitleBGSound;
        EXPECT_EQ(SoundCatalog::IsLooping(name), expected) << name;
    }
}

TEST(SoundCatalog, EachTableHasItsOwnTrack) {
    struct Case {
        int table;
        std::string clip;
    };
    // Table 1 uses the name without a number, and tables outside 1 to 4, such as 0 and 9, fall
    // back to it.
    const Case cases[] = {
        {0, "TableBgSound"},  {1, "TableBgSound"},  {2, "TableBgSound2"},
        {3, "TableBgSound3"}, {4, "TableBgSound4"}, {9, "TableBgSound"},
    };
    for (const Case& c : cases) EXPECT_EQ(SoundCatalog::TableTrackClip(c.table), c.clip) << c.table;
}

TEST(SoundCatalog, TracksEndOnAWholeBeatSoTheLoopKeepsTime) {
    // Lengths in beats at each track's tempo: the map strolls 32 beats at 100
    // per minute, the breakfast house 16 at 124, the title 32 at 96.
    struct Case {
        std::string clip;
        double seconds;
    };
    // The lengths come to 19.2, about 7.742 and 20 seconds. The tolerance of a millisecond leaves
    // room for rounding to whole samples.
    const Case cases[] = {{"MapBGSound", 32 * 60.0 / 100.0},
                          {"TableBgSound", 16 * 60.0 / 124.0},
                          {"TitleBGSound", 32 * 60.0 / 96.0}};
    for (const Case& c : cases) EXPECT_NEAR(SoundCatalog::Clip(c.clip).Duration(), c.seconds, 0.001) << c.clip;
}

TEST(SoundCatalog, APitchAboveOnePlaysFasterAndAnUnknownNameHasNoSamples) {
    const engine::AudioClip normal = SoundCatalog::Clip(GCC::ItemCookedSound);
    const engine::AudioClip higher = SoundCatalog::Clip(GCC::ItemCookedSound, 2.0f);
    // Pitch works as playback speed: at 2.0 the clip is half as long, not merely higher.
    EXPECT_NEAR(higher.Duration(), normal.Duration() / 2.0, 0.001);
    EXPECT_FALSE(SoundCatalog::Recipe("NoSuchSound").has_value());
    EXPECT_TRUE(SoundCatalog::Clip("NoSuchSound").samples.empty());
}

TEST(SoundCatalog, ClipsMadeInTheBackgroundAreTheRecipesSamples) {
    // The unknown name is in the list on purpose: the background work has to get past it, and it
    // must still have no samples at the end.
    SoundCatalog::Prefetch({GCC::MapBGSound, SoundCatalog::TableTrackClip(4), "NoSuchSound"});
    for (const std::string& name : {GCC::MapBGSound, SoundCatalog::TableTrackClip(4)}) {
        SCOPED_TRACE(name);
        // Clip is asked right after Prefetch, however far the background work has come. The
        // right-hand side synthesises afresh, so this also needs a recipe to give identical
        // samples on every run.
        EXPECT_EQ(SoundCatalog::Clip(name).samples, SoundCatalog::Recipe(name)->Synthesize());
    }
    EXPECT_TRUE(SoundCatalog::Clip("NoSuchSound").samples.empty());
}

TEST(SoundCatalog, SynthesiseAllMakesEveryClipTheCatalogueKnows) {
    SoundCatalog::SynthesiseAll();
    // Taken before any clip is asked for below. A clip that SynthesiseAll had left out would be
    // made by the Clip call and raise the total.
    const size_t made = SoundCatalog::SynthesisedBytes();
    for (const std::string& name : SoundCatalog::AllClipNames()) EXPECT_FALSE(SoundCatalog::Clip(name).samples.empty());
    EXPECT_EQ(SoundCatalog::SynthesisedBytes(), made) << "nothing was left to make";
    std::set<std::string> expected(GameSoundNames().begin(), GameSoundNames().end());
    for (int table = 2; table <= 4; ++table) expected.insert(SoundCatalog::TableTrackClip(table));
    // Begin and end come from two separate calls, so AllClipNames has to return a reference to one
    // lasting list, not a fresh copy each time.
    EXPECT_EQ(std::set<std::string>(SoundCatalog::AllClipNames().begin(), SoundCatalog::AllClipNames().end()), expected);
}

TEST(SoundCatalog, EnsureLoadedPutsAClipOnTheDeviceOnceAndRefusesUnknownNames) {
    engine::SilentAudio device;
    EXPECT_TRUE(SoundCatalog::EnsureLoaded(device, GCC::CoinsAddSound, GCC::CoinsAddSound));
    EXPECT_TRUE(device.HasClip(GCC::CoinsAddSound));
    // A refusal has to show in the result and also leave nothing on the device under that name.
    EXPECT_FALSE(SoundCatalog::EnsureLoaded(device, "NoSuchSound", "NoSuchSound"));
    EXPECT_FALSE(device.HasClip("NoSuchSound"));
}

}  // namespace
