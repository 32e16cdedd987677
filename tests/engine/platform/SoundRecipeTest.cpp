/*
 * Checks the path from a sound recipe to bytes: a recipe is built in code or read from JSON,
 * Synthesize turns its notes into 16-bit samples, and ToWav wraps samples in a WAV header. Sound
 * is judged by measurement: sign changes stand for pitch, and the largest absolute sample for
 * loudness. Tests that need an undisturbed level replace the note's envelope with a flat one
 * before synthesizing. Notes follow one another unless they carry their own start time.
 */
#include "engine/platform/SoundRecipe.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <nlohmann/json.hpp>

#include "PlatformTestSupport.h"

using engine::SoundRecipe;
using Wave = SoundRecipe::Wave;

namespace {
// Counts sign changes between neighbours in the half-open range from..to, cut to the vector's
// length. Zero counts as positive, so silence adds none. A plain wave gives two per period.
int SignChanges(const std::vector<int16_t>& s, size_t from, size_t to) {
    int changes = 0;
    for (size_t i = from + 1; i < to && i < s.size(); ++i)
        if ((s[i - 1] < 0) != (s[i] < 0)) ++changes;
    return changes;
}
int Peak(const std::vector<int16_t>& s) {
    int peak = 0;
    // Widened to int first, since 32768, the absolute value of -32768, does not fit in int16_t.
    for (int16_t v : s) peak = std::max(peak, std::abs(static_cast<int>(v)));
    return peak;
}
// No attack, decay or release and a sustain of 1, so the note keeps its full level from first
// sample to last.
SoundRecipe::Envelope Flat() { return {0.0f, 0.0f, 1.0f, 0.0f}; }
SoundRecipe::Note NoteOf(Wave wave, float fromHz, float toHz, float duration, float volume = 1.0f) {
    SoundRecipe::Note note;
    note.wave = wave;
    note.startHz = fromHz;
    note.endHz = toHz;
    note.duration = duration;
    note.volume = volume;
    return note;
}
}  // namespace

class SoundRecipeTest : public platform_test::PlatformTest {};

TEST_F(SoundRecipeTest, SameRecipeSameSamples) {
    SoundRecipe recipe = SoundRecipe::Sweep(Wave::Square, 300, 900, 0.3f, 0.7f);
    recipe.Then(NoteOf(Wave::Noise, 0, 0, 0.1f, 0.5f));
    auto a = recipe.Synthesize();
    auto b = recipe.Synthesize();
    EXPECT_EQ(a, b);
    // 0.3 s and 0.1 s at 44100 Hz: 13230 + 4410 = 17640 samples.
    EXPECT_EQ(a.size(), 17640u);
    // The seed matters here only because the recipe ends in a noise note.
    recipe.noiseSeed = 2;
    EXPECT_NE(recipe.Synthesize(), a);
}

TEST_F(SoundRecipeTest, WavesHaveTheirPitch) {
    // 441 Hz at 44100 Hz is exactly 100 samples a period: two sign changes each.
    for (Wave wave : {Wave::Sine, Wave::Square, Wave::Triangle, Wave::Sawtooth}) {
        SoundRecipe recipe = SoundRecipe::Tone(wave, 441, 1.0f);
        recipe.notes[0].envelope = Flat();
        auto samples = recipe.Synthesize();
        ASSERT_EQ(samples.size(), 44100u);
        // 441 periods with two changes each make 882; the margin of 2 covers changes lost or
        // gained at the ends.
        EXPECT_NEAR(SignChanges(samples, 0, samples.size()), 882, 2) << static_cast<int>(wave);
        EXPECT_GT(Peak(samples), 30000) << static_cast<int>(wave);
    }
}

TEST_F(SoundRecipeTest, ARisingSweepGetsHigher) {
    SoundRecipe recipe = SoundRecipe::Sweep(Wave::Sine, 200, 2000, 1.0f);
    auto s = recipe.Synthesize();
    // With a straight-line sweep the first quarter averages 425 Hz and the last 1775 Hz, about
    // four times as many changes, so a factor of three leaves some room.
    EXPECT_LT(SignChanges(s, 0, s.size() / 4) * 3, SignChanges(s, 3 * s.size() / 4, s.size()));
}

TEST_F(SoundRecipeTest, EnvelopeStartsAndEndsQuietAndHonoursSustain) {
    SoundRecipe recipe = SoundRecipe::Tone(Wave::Square, 440, 0.5f);
    // Attack and decay end at 0.1 s and the release begins at 0.4 s, so the window measured below
    // lies well inside the sustain.
    recipe.notes[0].envelope = {0.05f, 0.05f, 0.5f, 0.1f};
    auto s = recipe.Synthesize();
    EXPECT_LT(std::abs(s.front()), 200);
    EXPECT_LT(std::abs(s.back()), 200);
    // Middle of the sustain: a square wave at half level.
    std::vector<int16_t> middle(s.begin() + 8820, s.begin() + 13230);  // 0.2 s .. 0.3 s
    EXPECT_NEAR(Peak(middle), 16384, 50);
}

TEST_F(SoundRecipeTest, EnvelopeLongerThanTheNoteIsSqueezedNotCutOff) {
    SoundRecipe recipe = SoundRecipe::Tone(Wave::Square, 440, 0.1f);
    // The three timed stages ask for 3 s in a note of 0.1 s and have to shrink to fit.
    recipe.notes[0].envelope = {1.0f, 1.0f, 0.5f, 1.0f};
    auto s = recipe.Synthesize();
    EXPECT_EQ(s.size(), 4410u);
    EXPECT_LT(std::abs(s.back()), 200);
    // Cut off instead of squeezed, the 1 s attack would get only a tenth of the way up, to about
    // 3277.
    EXPECT_GT(Peak(s), 20000);
}

TEST_F(SoundRecipeTest, NotesFollowEachOtherOrOverlapAndTheMixIsClipped) {
    SoundRecipe sequence = SoundRecipe::Tone(Wave::Sine, 440, 0.1f);
    SoundRecipe::Note second = NoteOf(Wave::Sine, 660, 660, 0.2f);
    second.gap = 0.05f;
    sequence.Then(second);
    // 0.1 s, a gap of 0.05 s and 0.2 s add up to 0.35 s.
    EXPECT_NEAR(sequence.Duration(), 0.35, 1e-6);
    // The first note ends at sample 4410 and the second starts at 6615; the loop stays a few
    // samples inside both.
    auto s = sequence.Synthesize();
    // The gap is silent.
    for (size_t i = 4420; i < 6600; ++i) ASSERT_EQ(s[i], 0) << i;

    SoundRecipe chord = SoundRecipe::Tone(Wave::Square, 440, 0.2f, 1.0f);
    chord.notes[0].envelope = Flat();
    SoundRecipe::Note same = chord.notes[0];
    // An explicit start of 0 lays this note over the first instead of after it, so the duration
    // stays 0.2 s.
    same.start = 0.0f;
    chord.Then(same);
    EXPECT_NEAR(chord.Duration(), 0.2, 1e-6);
    auto loud = chord.Synthesize();
    EXPECT_EQ(Peak(loud), 32767);  // clipped, not wrapped round
    // Sample 10 is in the first, positive half of the wave. Two full-scale values sum to 65534,
    // which would wrap to -2 in 16 bits.
    EXPECT_GT(loud[10], 0);
}

TEST_F(SoundRecipeTest, NoiseIsSeededAndAPitchMakesItCoarser) {
    SoundRecipe fine = SoundRecipe::NoiseBurst(0.5f);
    fine.notes[0].envelope = Flat();
    SoundRecipe coarse = SoundRecipe::NoiseBurst(0.5f, 1.0f, 100.0f);
    coarse.notes[0].envelope = Flat();
    auto f = fine.Synthesize(), c = coarse.Synthesize();
    // The pitch of 100 Hz must make the noise change sign far less often; a factor of five leaves
    // room for chance.
    EXPECT_GT(SignChanges(f, 0, f.size()), 5 * SignChanges(c, 0, c.size()));
    EXPECT_GT(Peak(f), 20000);
}

TEST_F(SoundRecipeTest, NonsenseValuesGiveSilenceOrNothingButNeverCrash) {
    SoundRecipe empty;
    EXPECT_TRUE(empty.Synthesize().empty());
    // A sample rate of zero gives no samples.
    EXPECT_TRUE(SoundRecipe::Tone(Wave::Sine, 440, 1).Synthesize(0).empty());
    SoundRecipe weird = SoundRecipe::Tone(Wave::Sine, std::nanf(""), 0.1f, std::nanf(""));
    weird.Then(NoteOf(Wave::Square, -50, 1e9f, -1.0f));
    weird.Then(NoteOf(Wave::Triangle, 440, 440, 1e9f));  // capped at a minute
    auto s = weird.Synthesize();
    // The limit holds for the whole recipe: the first note's 0.1 s and the capped note together
    // may not pass 60 s.
    EXPECT_LE(s.size(), 60u * 44100u);
}

TEST_F(SoundRecipeTest, ReadsRecipesFromJson) {
    auto json = nlohmann::json::parse(R"({
        "volume": 0.5, "seed": 9,
        "notes": [{"wave": "square", "hz": 660, "toHz": 880, "duration": 0.1, "duty": 0.25,
                   "attack": 0.01, "decay": 0.02, "sustain": 0.6, "release": 0.03},
                  {"wave": "noise", "duration": 0.05, "start": 0.02}]})");
    SoundRecipe recipe;
    std::string error;
    ASSERT_TRUE(SoundRecipe::FromJson(json, recipe, error)) << error;
    EXPECT_EQ(recipe.volume, 0.5f);
    EXPECT_EQ(recipe.noiseSeed, 9u);
    ASSERT_EQ(recipe.notes.size(), 2u);
    EXPECT_EQ(recipe.notes[0].wave, Wave::Square);
    EXPECT_EQ(recipe.notes[0].startHz, 660.0f);
    EXPECT_EQ(recipe.notes[0].endHz, 880.0f);
    EXPECT_EQ(recipe.notes[0].duty, 0.25f);
    EXPECT_FLOAT_EQ(recipe.notes[0].envelope.sustain, 0.6f);
    EXPECT_EQ(recipe.notes[1].wave, Wave::Noise);
    // The noise note gives no "hz", which reads as 0.
    EXPECT_EQ(recipe.notes[1].startHz, 0.0f);
    EXPECT_FLOAT_EQ(recipe.notes[1].start, 0.02f);
    // The noise starts at 0.02 s and ends at 0.07 s, inside the first note, so the total remains
    // 0.1 s.
    EXPECT_NEAR(recipe.Duration(), 0.1, 1e-6);
}

TEST_F(SoundRecipeTest, RejectsBadJsonWithAReasonAndKeepsTheTarget) {
    struct Case {
        const char* json;
        // A fragment the error must contain. For a bad note it can include the position counted
        // from zero, as in "notes[1].sustain", where the empty first note is accepted.
        const char* reasonPart;
    };
    const Case cases[] = {
        {R"([1, 2])", "object"},
        {R"({})", "notes"},
        {R"({"notes": []})", "notes"},
        {R"({"notes": [5]})", "notes[0]"},
        {R"({"notes": [{"wave": "organ"}]})", "wave"},
        {R"({"notes": [{"wave": 3}]})", "wave"},
        {R"({"notes": [{"hz": "high"}]})", "hz"},
        {R"({"notes": [{"hz": -1}]})", "hz"},
        {R"({"notes": [{"duration": 1e9}]})", "duration"},
        {R"({"notes": [{}, {"sustain": 2}]})", "notes[1].sustain"},
        {R"({"volume": "loud", "notes": [{}]})", "volume"},
        {R"({"seed": -3, "notes": [{}]})", "seed"},
        {R"({"seed": 1.5, "notes": [{}]})", "seed"},
    };
    for (const Case& c : cases) {
        // The recognisable 123 Hz note shows afterwards that a failed read left the target as it
        // was.
        SoundRecipe recipe = SoundRecipe::Tone(Wave::Sine, 123, 0.5f);
        std::string error;
        EXPECT_FALSE(SoundRecipe::FromJson(nlohmann::json::parse(c.json), recipe, error)) << c.json;
        EXPECT_NE(error.find(c.reasonPart), std::string::npos) << c.json << " -> " << error;
        ASSERT_EQ(recipe.notes.size(), 1u);
        EXPECT_EQ(recipe.notes[0].startHz, 123.0f);
    }
}

TEST_F(SoundRecipeTest, WavHeaderDescribesMonoSixteenBitSamples) {
    std::vector<int16_t> samples{0, 1000, -1000, 32767, -32768};
    auto wav = SoundRecipe::ToWav(samples, 22050);
    // 44 bytes of header, then five samples of two bytes.
    ASSERT_EQ(wav.size(), 44u + 10u);
    auto u32 = [&](size_t at) {
        // WAV numbers are little-endian, so the lowest byte comes first whatever the machine's own
        // order.
        return static_cast<uint32_t>(wav[at] | wav[at + 1] << 8 | wav[at + 2] << 16 | wav[at + 3] << 24);
    };
    auto u16 = [&](size_t at) { return static_cast<uint16_t>(wav[at] | wav[at + 1] << 8); };
    EXPECT_EQ(std::memcmp(wav.data(), "RIFF", 4), 0);
    // The RIFF size leaves out the first 8 bytes of the file: 44 - 8 = 36, plus the 10 bytes of
    // samples.
    EXPECT_EQ(u32(4), 36u + 10u);
    EXPECT_EQ(std::memcmp(wav.data() + 8, "WAVEfmt ", 8), 0);
    EXPECT_EQ(u16(20), 1);  // PCM
    EXPECT_EQ(u16(22), 1);  // mono
    EXPECT_EQ(u32(24), 22050u);
    // Bytes per second, 22050 samples times 2 bytes; it only happens to equal a common sample
    // rate.
    EXPECT_EQ(u32(28), 44100u);
    EXPECT_EQ(u16(34), 16);
    EXPECT_EQ(std::memcmp(wav.data() + 36, "data", 4), 0);
    EXPECT_EQ(u32(40), 10u);
    for (size_t i = 0; i < samples.size(); ++i)
        EXPECT_EQ(static_cast<int16_t>(u16(44 + 2 * i)), samples[i]);
}
