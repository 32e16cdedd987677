/*
 * Builds the game's sounds from code: small functions compose notes into a recipe, a table maps
 * sound names to those functions, and a process-wide store keeps the synthesised samples. A
 * request for a clip looks up the name, takes the samples from the store, and the store calls back
 * into the table when it has to make them. Pitch changes are applied by resampling the finished
 * samples, not by altering the recipe. The table has to exist before the store does, and because
 * the store may synthesise on its background thread, the recipe functions work on local data and
 * read shared constants.
 */
#include "audio/SoundCatalog.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

#include "audio/SoundClipStore.h"
#include "model/GameKeys.h"

using engine::SoundRecipe;
using Wave = SoundRecipe::Wave;
using Note = SoundRecipe::Note;
using Envelope = SoundRecipe::Envelope;
using Names = GameKeys;

namespace {

// The title, the map and the tables' tracks (the tables' carry their number).
bool IsTrack(const std::string& name) {
    // The rfind at position 0 is a prefix test, so a table name with any suffix passes, even one
    // that has no recipe.
    return name == Names::TitleBGSound || name == Names::MapBGSound || name.rfind(Names::TableBgSound, 0) == 0;
}

// Equal temperament around note 69 at 440 Hz: 12 semitones up doubles the frequency, so 81 gives
// 880 Hz and 57 gives 220 Hz. Note 0 would come out near 8 Hz, which is why rests have to be
// skipped before they get here.
float Midi(int note) { return 440.0f * std::pow(2.0f, (note - 69) / 12.0f); }

// Attack, decay and release are times in seconds, while sustain is a level relative to the note's
// volume. Mixing up the order still compiles, since all four are plain floats.
Envelope Env(float attack, float decay, float sustain, float release) {
    Envelope e;
    e.attack = attack;
    e.decay = decay;
    e.sustain = sustain;
    e.release = release;
    return e;
}

// Percussive: fast attack, falls away to nothing.
const Envelope kPluck = Env(0.002f, 0.08f, 0.25f, 0.08f);
// The long release lets a struck note ring, which suits chimes, coins and glass.
const Envelope kBell = Env(0.002f, 0.15f, 0.35f, 0.35f);
// Holds near full level with gentle edges, for voices and steady tones. It is also what N uses
// when no envelope is given.
const Envelope kSoft = Env(0.02f, 0.05f, 0.8f, 0.06f);
// Very short stages, so that ticks and grains of 10 to 30 ms still have a shape.
const Envelope kClick = Env(0.001f, 0.01f, 0.3f, 0.01f);

// Shorthand for filling in a Note. A negative toHz means no glide, so the end pitch equals the
// start pitch. A negative start stands for "not given" and is handed on unchanged; the recipes
// here pass a start of zero or more, so notes can overlap freely.
Note N(Wave wave, float hz, float duration, float volume, float start = -1.0f, Envelope env = kSoft,
       float toHz = -1.0f) {
    Note n;
    n.wave = wave;
    n.startHz = hz;
    n.endHz = toHz < 0.0f ? hz : toHz;
    n.duration = duration;
    n.volume = volume;
    n.start = start;
    n.envelope = env;
    return n;
}

// One note after another at `step` seconds each, starting at `start`.
void Arpeggio(SoundRecipe& r, Wave wave, std::initializer_list<int> notes, float step, float length, float volume,
              float start, Envelope env = kPluck) {
    // The spacing comes from step and the sounding time from length, independently, so notes
    // overlap when length is larger. With a step of 0.05 and a length of 0.3, five notes start
    // within 0.2 s and end up ringing together as a chord.
    float t = start;
    for (int m : notes) {
        r.Then(N(wave, Midi(m), length, volume, t, env));
        t += step;
    }
}

// Short noise grains at fixed moments: sizzles, crackles, rustles.
void Grains(SoundRecipe& r, float from, float to, float every, float grain, float volume, float hz, float jitter) {
    int i = 0;
    // The range is half open and may be empty: when `from` is not below `to`, no grains are added.
    // `every` must be positive or the loop would not end.
    for (float t = from; t < to; t += every, ++i) {
        // A fixed wobble keeps the grains irregular without randomness.
        const float wobble = jitter * std::sin(static_cast<float>(i) * 2.39996f);
        // The loudness varies between 0.6 and 1.0 of the volume, with a different rate from the
        // timing wobble so that the two do not move in step.
        const float level = volume * (0.6f + 0.4f * std::fabs(std::sin(static_cast<float>(i) * 1.7f)));
        // The clamp matters because a negative start is the "not given" value in N, so a wobble
        // near time zero must not reach it.
        r.Then(N(Wave::Noise, hz, grain, level, std::max(0.0f, t + wobble), kClick));
    }
}

// A recipe with no notes yet, which the callers then add to. The volume scales the whole sound, on
// top of the volumes of the single notes. The seed goes with the noise notes; recipes of plain
// tones can leave it at its default.
SoundRecipe Empty(float volume = 1.0f, uint64_t seed = 1) {
    SoundRecipe r;
    r.volume = volume;
    r.noiseSeed = seed;
    return r;
}

// ---- the effects -------------------------------------------------------

SoundRecipe Click() {
    SoundRecipe r = Empty(0.7f, 2);
    r.Then(N(Wave::Square, 1800.0f, 0.03f, 0.6f, 0.0f, kClick, 1100.0f));
    r.Then(N(Wave::Noise, 0.0f, 0.012f, 0.3f, 0.0f, kClick));
    return r;
}

// One sine gliding between two pitches. The direction carries the meaning: picking an item rises
// from 600 to 1000 Hz, tapping one falls from 900 to 700 Hz.
SoundRecipe Blip(float fromHz, float toHz, float duration, float volume) {
    SoundRecipe r = Empty(volume);
    r.Then(N(Wave::Sine, fromHz, duration, 1.0f, 0.0f, kPluck, toHz));
    return r;
}

SoundRecipe PopShow() {
    SoundRecipe r = Empty(0.8f);
    // The glide lasts 0.08 s and the first chime enters at 0.07 s, so the two join without a gap.
    r.Then(N(Wave::Sine, 320.0f, 0.08f, 1.0f, 0.0f, Env(0.002f, 0.03f, 0.7f, 0.03f), 980.0f));
    r.Then(N(Wave::Triangle, Midi(84), 0.12f, 0.5f, 0.07f, kBell));
    r.Then(N(Wave::Triangle, Midi(88), 0.16f, 0.4f, 0.11f, kBell));
    return r;
}

SoundRecipe PopHide() {
    SoundRecipe r = Empty(0.7f);
    r.Then(N(Wave::Sine, 900.0f, 0.12f, 1.0f, 0.0f, Env(0.002f, 0.03f, 0.7f, 0.05f), 280.0f));
    return r;
}

// Adds overtones to a base note: 12 semitones up is twice the frequency and 19 up is very nearly
// three times. The higher ones are quieter and shorter, as in a real bell. For a length of 0.7 s
// they last 0.42 s and 0.28 s.
SoundRecipe Ding(int midi, float length, float volume) {
    SoundRecipe r = Empty(volume);
    r.Then(N(Wave::Sine, Midi(midi), length, 1.0f, 0.0f, kBell));
    r.Then(N(Wave::Sine, Midi(midi + 12), length * 0.6f, 0.3f, 0.0f, kBell));
    r.Then(N(Wave::Sine, Midi(midi + 19), length * 0.4f, 0.15f, 0.0f, kBell));
    return r;
}

// Extends a finished Ding with a second strike 0.16 s later, a major third higher. For note 84 the
// second strike is 88 with its octave at 100. The first one is still ringing, so they blend.
SoundRecipe DoubleDing(int midi) {
    SoundRecipe r = Ding(midi, 0.35f, 0.55f);
    r.Then(N(Wave::Sine, Midi(midi + 4), 0.5f, 1.0f, 0.16f, kBell));
    r.Then(N(Wave::Sine, Midi(midi + 16), 0.3f, 0.3f, 0.16f, kBell));
    return r;
}

// The same two notes in opposite order: 83 to 88 when coins come in, 88 to 83 when they go out.
// The second starts at 0.07 s, just as the first ends.
SoundRecipe Coin(bool up) {
    SoundRecipe r = Empty(0.55f);
    const int first = up ? 83 : 88;
    const int second = up ? 88 : 83;
    r.Then(N(Wave::Square, Midi(first), 0.07f, 1.0f, 0.0f, Env(0.001f, 0.02f, 0.8f, 0.01f)));
    r.Then(N(Wave::Square, Midi(second), 0.3f, 1.0f, 0.07f, kBell));
    return r;
}

// Each coin is a short note and a ringing one 0.05 s later. Odd coins sit two semitones higher, so
// the pairs alternate between 83/88 and 85/90. Four coins at a step of 0.08 s start the last one
// at 0.24 s and finish at 0.47 s.
SoundRecipe Coins(int count, float step) {
    SoundRecipe r = Empty(0.45f);
    for (int i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) * step;
        r.Then(N(Wave::Square, Midi(83 + (i % 2) * 2), 0.05f, 0.9f, t, Env(0.001f, 0.02f, 0.8f, 0.01f)));
        r.Then(N(Wave::Square, Midi(88 + (i % 2) * 2), 0.18f, 0.9f, t + 0.05f, kBell));
    }
    return r;
}

SoundRecipe Tingle() {
    SoundRecipe r = Empty(0.5f);
    const int notes[] = {96, 100, 103, 98, 101};
    for (int i = 0; i < 5; ++i) r.Then(N(Wave::Sine, Midi(notes[i]), 0.2f, 0.8f, 0.035f * i, kBell));
    return r;
}

// A continuous bed of noise with grains on top. The grains stop 0.05 s before the end so the bed
// can fade out alone; 0.9 s gives 19 of them. A length of 0.07 s or less leaves just the bed.
SoundRecipe Sizzle(float seconds, float volume, uint64_t seed) {
    SoundRecipe r = Empty(volume, seed);
    r.Then(N(Wave::Noise, 0.0f, seconds, 0.35f, 0.0f, Env(0.05f, 0.1f, 0.8f, 0.15f)));
    Grains(r, 0.02f, seconds - 0.05f, 0.045f, 0.012f, 0.6f, 0.0f, 0.015f);
    return r;
}

SoundRecipe ToasterStart() {
    SoundRecipe r = Sizzle(0.7f, 0.6f, 5);
    // the lever going down
    r.Then(N(Wave::Square, 240.0f, 0.05f, 0.8f, 0.0f, kClick, 120.0f));
    r.Then(N(Wave::Noise, 900.0f, 0.03f, 0.6f, 0.0f, kClick));
    return r;
}

SoundRecipe ToasterStop() {
    SoundRecipe r = Empty(0.7f, 6);
    // the spring and the toast popping up
    r.Then(N(Wave::Sine, 420.0f, 0.12f, 1.0f, 0.0f, kPluck, 1100.0f));
    r.Then(N(Wave::Noise, 1200.0f, 0.03f, 0.5f, 0.0f, kClick));
    r.Then(N(Wave::Sine, Midi(86), 0.3f, 0.4f, 0.08f, kBell));
    return r;
}

SoundRecipe Crackle() {
    SoundRecipe r = Empty(0.75f, 9);
    r.Then(N(Wave::Noise, 180.0f, 0.7f, 0.35f, 0.0f, Env(0.01f, 0.2f, 0.5f, 0.3f)));
    Grains(r, 0.0f, 0.65f, 0.035f, 0.006f, 1.0f, 0.0f, 0.02f);
    // a low "whump" of the smoke
    r.Then(N(Wave::Sine, 140.0f, 0.3f, 0.6f, 0.0f, kPluck, 60.0f));
    return r;
}

// The angry flag wins if both are set, and neither set means waiting. The length given is that of
// the main voice, not of the sound: the angry tail begins at 0.9 of it and lasts half of it, so
// 0.45 s becomes 0.63 s in total.
SoundRecipe Voice(float hz, bool happy, bool angry, float seconds) {
    SoundRecipe r = Empty(0.6f, 11);
    if (angry) {
        // a grumble: two rough low voices falling, with a rumble
        r.Then(N(Wave::Sawtooth, hz, seconds, 0.8f, 0.0f, kSoft, hz * 0.72f));
        // Detuned by one percent so that it beats slowly against the sawtooth, which gives the
        // roughness.
        r.Then(N(Wave::Square, hz * 1.01f, seconds, 0.3f, 0.0f, kSoft, hz * 0.7f));
        r.Then(N(Wave::Noise, hz * 0.5f, seconds, 0.25f, 0.0f, kSoft));
        r.Then(N(Wave::Sawtooth, hz * 0.9f, seconds * 0.5f, 0.6f, seconds * 0.9f, kSoft, hz * 0.6f));
    } else if (happy) {
        // a rising "yay" and a small chime
        r.Then(N(Wave::Triangle, hz, seconds, 0.9f, 0.0f, kSoft, hz * 1.6f));
        r.Then(N(Wave::Sine, hz * 2.0f, seconds, 0.3f, 0.0f, kSoft, hz * 3.2f));
        Arpeggio(r, Wave::Sine, {84, 88, 91}, 0.07f, 0.25f, 0.35f, seconds * 0.7f, kBell);
    } else {
        // waiting: a short "hmm" that rises and falls
        r.Then(N(Wave::Triangle, hz, seconds * 0.5f, 0.8f, 0.0f, kSoft, hz * 1.15f));
        // Begins at the pitch the first half ended on, so the two read as one voice. From 130 Hz
        // it goes up to 149.5 and down to 117.
        r.Then(N(Wave::Triangle, hz * 1.15f, seconds * 0.5f, 0.8f, seconds * 0.5f, kSoft, hz * 0.9f));
    }
    return r;
}

SoundRecipe Thud(float fromHz, float toHz, float seconds, float volume, uint64_t seed) {
    SoundRecipe r = Empty(volume, seed);
    r.Then(N(Wave::Sine, fromHz, seconds, 1.0f, 0.0f, kPluck, toHz));
    // The noise is the moment of contact. The min keeps it from outlasting the falling tone when a
    // very short thud is asked for.
    r.Then(N(Wave::Noise, 600.0f, std::min(0.04f, seconds), 0.4f, 0.0f, kClick));
    return r;
}

SoundRecipe Whoosh(float fromHz, float toHz, float seconds, float volume, uint64_t seed) {
    SoundRecipe r = Empty(volume, seed);
    // Attack and release are fractions of the length, so the swell keeps its shape for any
    // duration.
    r.Then(N(Wave::Noise, fromHz, seconds, 0.8f, 0.0f, Env(seconds * 0.4f, 0.05f, 0.6f, seconds * 0.4f), toHz));
    return r;
}

SoundRecipe Serve() {
    SoundRecipe r = Whoosh(1500.0f, 6000.0f, 0.18f, 0.6f, 13);
    // The bell enters at 0.12 s, before the 0.18 s whoosh is over, so the sound arrives as the
    // dish does.
    r.Then(N(Wave::Sine, Midi(91), 0.4f, 0.8f, 0.12f, kBell));
    r.Then(N(Wave::Sine, Midi(103), 0.25f, 0.2f, 0.12f, kBell));
    return r;
}

// A run of notes leading into a held chord. The run's notes last 1.2 steps, so neighbours overlap
// slightly and sound joined. For {72, 76, 79} at 0.1 s the run starts at 0, 0.1 and 0.2 s and the
// chord at 0.3 s.
SoundRecipe Fanfare(std::initializer_list<int> notes, float step, int finalNote, float finalLength, float volume) {
    SoundRecipe r = Empty(volume);
    Arpeggio(r, Wave::Square, notes, step, step * 1.2f, 0.5f, 0.0f, Env(0.003f, 0.04f, 0.7f, 0.03f));
    const float end = step * static_cast<float>(notes.size());
    r.Then(N(Wave::Square, Midi(finalNote), finalLength, 0.5f, end, Env(0.005f, 0.1f, 0.6f, 0.2f)));
    // The chord is the final note, its octave below and the note five semitones below, which is
    // the fifth of the same key. A final 84 therefore sounds with 72 and 79.
    r.Then(N(Wave::Triangle, Midi(finalNote - 12), finalLength, 0.6f, end, Env(0.005f, 0.1f, 0.6f, 0.2f)));
    r.Then(N(Wave::Square, Midi(finalNote - 5), finalLength, 0.3f, end, Env(0.005f, 0.1f, 0.6f, 0.2f)));
    return r;
}

// The count may be at most five, because it indexes the five entries of steps; the table asks for
// 3, 4 and 5.
SoundRecipe Combo(int count) {
    // Each combo step climbs higher and lasts longer than the one before.
    SoundRecipe r = Empty(0.55f);
    // Starts two semitones higher per extra dish: 72 for three, 74 for four, 76 for five.
    const int base = 72 + (count - 3) * 2;
    const int steps[] = {0, 4, 7, 12, 16};
    for (int i = 0; i < count; ++i)
        r.Then(N(Wave::Square, Midi(base + steps[i]), 0.09f, 0.6f, 0.07f * i, Env(0.002f, 0.03f, 0.7f, 0.03f)));
    // The closing major triad starts right after the run and also grows with the count. Three
    // gives a start of 0.21 s and a length of 0.5 s; five gives 0.35 s and 0.6 s.
    const float end = 0.07f * count;
    r.Then(N(Wave::Triangle, Midi(base + 12), 0.35f + 0.05f * count, 0.7f, end, kBell));
    r.Then(N(Wave::Triangle, Midi(base + 16), 0.35f + 0.05f * count, 0.5f, end, kBell));
    r.Then(N(Wave::Triangle, Midi(base + 19), 0.35f + 0.05f * count, 0.4f, end, kBell));
    return r;
}

SoundRecipe Failed() {
    SoundRecipe r = Empty(0.5f);
    const int notes[] = {67, 66, 65};
    for (int i = 0; i < 3; ++i)
        r.Then(N(Wave::Sawtooth, Midi(notes[i]), 0.28f, 0.6f, 0.3f * i, Env(0.01f, 0.05f, 0.7f, 0.08f)));
    // Starts where a fourth 0.3 s note would, continues the semitone descent to 64 and then sags
    // to 62. The sine under it lies two octaves below.
    r.Then(N(Wave::Sawtooth, Midi(64), 0.9f, 0.6f, 0.9f, Env(0.01f, 0.2f, 0.6f, 0.4f), Midi(62)));
    r.Then(N(Wave::Sine, Midi(40), 0.9f, 0.6f, 0.9f, Env(0.01f, 0.2f, 0.6f, 0.4f)));
    return r;
}

SoundRecipe Clock() {
    SoundRecipe r = Empty(0.7f, 17);
    // Alternates a bright and a dull tick every quarter second. The sine at half the frequency
    // gives the noise some body.
    for (int i = 0; i < 4; ++i) {
        const float hz = (i % 2 == 0) ? 2400.0f : 1700.0f;
        r.Then(N(Wave::Noise, hz, 0.02f, 0.8f, 0.25f * i, kClick));
        r.Then(N(Wave::Sine, hz * 0.5f, 0.03f, 0.5f, 0.25f * i, kClick));
    }
    return r;
}

SoundRecipe Buzz() {
    SoundRecipe r = Empty(0.45f);
    r.Then(N(Wave::Square, 150.0f, 0.12f, 1.0f, 0.0f, Env(0.003f, 0.02f, 0.9f, 0.02f)));
    // Begins 0.04 s after the first buzz ends, so that two separate pulses are heard.
    r.Then(N(Wave::Square, 140.0f, 0.16f, 1.0f, 0.16f, Env(0.003f, 0.02f, 0.9f, 0.04f)));
    return r;
}

SoundRecipe Hiss(float seconds, float volume, uint64_t seed) {
    SoundRecipe r = Empty(volume, seed);
    r.Then(N(Wave::Noise, 0.0f, seconds, 0.7f, 0.0f, Env(seconds * 0.3f, 0.1f, 0.7f, seconds * 0.3f)));
    return r;
}

SoundRecipe Pouring() {
    // A loop: steady stream with gurgles; no fade at the ends, so it repeats
    // without a gap.
    SoundRecipe r = Empty(0.5f, 19);
    // No decay and full sustain keep the level constant; the 4 ms edges only prevent a click at
    // the seam.
    const Envelope flat = Env(0.004f, 0.0f, 1.0f, 0.004f);
    r.Then(N(Wave::Noise, 3500.0f, 1.2f, 0.35f, 0.0f, flat));
    // The last gurgle ends at 1.09 s, inside the 1.2 s stream. One that ran past it would lengthen
    // the clip and leave a hole in the noise on each repeat. The loop below needs the six entries.
    const float gurgles[] = {0.05f, 0.27f, 0.41f, 0.63f, 0.84f, 1.02f};
    for (int i = 0; i < 6; ++i) {
        const float hz = 380.0f + 60.0f * static_cast<float>(i % 3);
        r.Then(N(Wave::Sine, hz, 0.07f, 0.35f, gurgles[i], kPluck, hz * 1.6f));
    }
    return r;
}

SoundRecipe Gloop() {
    SoundRecipe r = Empty(0.6f, 23);
    const float starts[] = {0.0f, 0.12f, 0.28f};
    // The blobs start at 260, 300 and 340 Hz but all rise to 520 Hz, so the later ones bend less.
    for (int i = 0; i < 3; ++i) r.Then(N(Wave::Sine, 260.0f + 40.0f * i, 0.1f, 0.8f, starts[i], kPluck, 520.0f));
    r.Then(N(Wave::Noise, 2500.0f, 0.4f, 0.15f, 0.0f, kSoft));
    return r;
}

SoundRecipe Bubbles() {
    SoundRecipe r = Empty(0.55f, 29);
    const float starts[] = {0.0f, 0.09f, 0.15f, 0.27f, 0.33f, 0.46f, 0.55f, 0.62f};
    for (int i = 0; i < 8; ++i) {
        // The pitches run through 300, 390, 480 and 570 Hz and then start over, and each bubble
        // rises an octave while it sounds.
        const float hz = 300.0f + 90.0f * static_cast<float>((i * 5) % 4);
        r.Then(N(Wave::Sine, hz, 0.06f, 0.8f, starts[i], kPluck, hz * 2.0f));
    }
    return r;
}

SoundRecipe Whirr(float hz, float seconds) {
    SoundRecipe r = Empty(0.45f, 31);
    r.Then(N(Wave::Sawtooth, hz, seconds, 0.5f, 0.0f, Env(0.08f, 0.1f, 0.8f, 0.15f), hz * 1.2f));
    r.Then(N(Wave::Noise, 1200.0f, seconds, 0.35f, 0.0f, Env(0.08f, 0.1f, 0.8f, 0.15f)));
    return r;
}

SoundRecipe Creak(bool opening) {
    SoundRecipe r = Empty(0.5f, 37);
    if (opening) {
        r.Then(N(Wave::Sawtooth, 260.0f, 0.35f, 0.5f, 0.0f, kSoft, 460.0f));
        r.Then(N(Wave::Noise, 500.0f, 0.35f, 0.2f, 0.0f, kSoft));
    } else {
        r.Then(N(Wave::Sine, 160.0f, 0.15f, 1.0f, 0.0f, kPluck, 60.0f));
        r.Then(N(Wave::Noise, 900.0f, 0.04f, 0.6f, 0.0f, kClick));
        // The latch, a moment after the door's thud.
        r.Then(N(Wave::Square, 1400.0f, 0.02f, 0.3f, 0.12f, kClick));
    }
    return r;
}

SoundRecipe OvenHum() {
    SoundRecipe r = Empty(0.45f, 41);
    r.Then(N(Wave::Sine, 100.0f, 1.0f, 0.8f, 0.0f, Env(0.1f, 0.1f, 0.8f, 0.2f)));
    r.Then(N(Wave::Triangle, 200.0f, 1.0f, 0.2f, 0.0f, Env(0.1f, 0.1f, 0.8f, 0.2f)));
    r.Then(N(Wave::Noise, 400.0f, 1.0f, 0.15f, 0.0f, Env(0.1f, 0.1f, 0.8f, 0.2f)));
    return r;
}

SoundRecipe Rustle(float seconds, uint64_t seed) {
    SoundRecipe r = Empty(0.55f, seed);
    Grains(r, 0.0f, seconds, 0.03f, 0.025f, 0.7f, 5000.0f, 0.01f);
    return r;
}

SoundRecipe Trash() {
    SoundRecipe r = Rustle(0.25f, 43);
    // The drop into the bin starts at 0.22 s, while the last of the 0.25 s rustle is still
    // sounding.
    r.Then(N(Wave::Sine, 180.0f, 0.16f, 1.0f, 0.22f, kPluck, 70.0f));
    r.Then(N(Wave::Noise, 700.0f, 0.05f, 0.5f, 0.22f, kClick));
    return r;
}

// The overtones at 1.52 and 2.37 times the base are deliberately not whole multiples, which makes
// it sound like glass or china where Ding sounds like a tuned bell.
SoundRecipe Clink(float hz, float seconds) {
    SoundRecipe r = Empty(0.5f);
    r.Then(N(Wave::Sine, hz, seconds, 1.0f, 0.0f, kBell));
    r.Then(N(Wave::Sine, hz * 1.52f, seconds * 0.7f, 0.5f, 0.0f, kBell));
    r.Then(N(Wave::Sine, hz * 2.37f, seconds * 0.4f, 0.3f, 0.0f, kBell));
    return r;
}

// Uses one overtone instead of two, since several clinks overlap. The base pitch cycles through
// 1900, 2080 and 2260 Hz.
SoundRecipe Clinks(int count) {
    SoundRecipe r = Empty(0.5f);
    for (int i = 0; i < count; ++i) {
        const float hz = 1900.0f + 180.0f * static_cast<float>(i % 3);
        r.Then(N(Wave::Sine, hz, 0.25f, 0.8f, 0.11f * i, kBell));
        r.Then(N(Wave::Sine, hz * 1.52f, 0.15f, 0.4f, 0.11f * i, kBell));
    }
    return r;
}

SoundRecipe Spin() {
    // ticks that slow down
    SoundRecipe r = Empty(0.6f, 47);
    float t = 0.0f, gap = 0.05f;
    while (t < 1.3f) {
        r.Then(N(Wave::Square, 2200.0f, 0.012f, 0.6f, t, kClick));
        t += gap;
        // Every gap is 6 percent longer than the last, from 0.05 s to about 0.12 s. That makes 17
        // ticks, the last one near 1.28 s.
        gap *= 1.06f;
    }
    return r;
}

SoundRecipe SpinStop() {
    SoundRecipe r = Empty(0.6f, 53);
    // Same pitch and wave as the ticks of Spin, so it is heard as the final tick before the chime.
    r.Then(N(Wave::Square, 2200.0f, 0.015f, 0.7f, 0.0f, kClick));
    Arpeggio(r, Wave::Triangle, {79, 84, 88}, 0.06f, 0.3f, 0.6f, 0.05f, kBell);
    return r;
}

SoundRecipe Sparkle() {
    SoundRecipe r = Empty(0.5f);
    Arpeggio(r, Wave::Sine, {84, 88, 91, 96, 100}, 0.05f, 0.3f, 0.8f, 0.0f, kBell);
    return r;
}

SoundRecipe Upgrade() {
    SoundRecipe r = Empty(0.55f);
    r.Then(N(Wave::Triangle, 300.0f, 0.3f, 0.7f, 0.0f, kSoft, 1200.0f));
    // The bells come in just before the 0.3 s sweep reaches its top.
    r.Then(N(Wave::Sine, Midi(88), 0.5f, 0.8f, 0.28f, kBell));
    r.Then(N(Wave::Sine, Midi(95), 0.5f, 0.4f, 0.28f, kBell));
    return r;
}

SoundRecipe Keys() {
    SoundRecipe r = Empty(0.45f, 59);
    const int notes[] = {100, 96, 103, 98, 101, 96};
    for (int i = 0; i < 6; ++i) {
        r.Then(N(Wave::Sine, Midi(notes[i]), 0.12f, 0.8f, 0.045f * i, kBell));
        // A tiny burst of high noise on each note adds the metal edge of keys knocking together.
        r.Then(N(Wave::Noise, 8000.0f, 0.01f, 0.3f, 0.045f * i, kClick));
    }
    return r;
}

SoundRecipe Hearts() {
    SoundRecipe r = Empty(0.5f);
    Arpeggio(r, Wave::Sine, {76, 79, 83, 88}, 0.08f, 0.35f, 0.8f, 0.0f, kBell);
    return r;
}

// Arriving falls from 88 to 84, leaving from 84 to 79, so the second sound picks up where the
// first one ended.
SoundRecipe Doorbell(bool entering) {
    SoundRecipe r = Empty(0.55f);
    const int first = entering ? 88 : 84;
    const int second = entering ? 84 : 79;
    r.Then(N(Wave::Sine, Midi(first), 0.45f, 0.9f, 0.0f, kBell));
    r.Then(N(Wave::Sine, Midi(second), 0.6f, 0.9f, 0.18f, kBell));
    return r;
}

// ---- the tracks ----------------------------------------------------------

// A melody line: notes in MIDI numbers (0 is a rest) and their lengths in beats.
struct Step {
    int midi;
    float beats;
};

// Lays a voice over the whole track; returns its length in beats.
float Line(SoundRecipe& r, const std::vector<Step>& steps, float secondsPerBeat, Wave wave, float volume,
            float legato, Envelope env) {
    float beat = 0.0f;
    for (const Step& s : steps) {
        // A rest adds no note but still moves the beat forward, so what follows stays in time.
        if (s.midi > 0)
            r.Then(N(wave, Midi(s.midi), s.beats * secondsPerBeat * legato, volume, beat * secondsPerBeat, env));
        beat += s.beats;
    }
    return beat;
}

// Bass or chord roots, one per bar, repeated as two notes per bar.
std::vector<Step> Roots(const std::vector<int>& roots, float beatsPerBar) {
    std::vector<Step> steps;
    for (int root : roots) {
        steps.push_back({root, beatsPerBar / 2.0f});
        // The second half of the bar is a fifth above the root: 43 in a bar of four gives two
        // beats of 43 and two of 50. In a bar of three they last 1.5 beats each.
        steps.push_back({root + 7, beatsPerBar / 2.0f});
    }
    return steps;
}

// The tracks below fill this by position, so the order of the fields matters and a new one belongs
// at the end.
struct Track {
    float bpm;
    float beatsPerBar;
    Wave lead;
    float leadVolume;
    // Its beats must add up to the bars given by roots, as they do in each track below. A longer
    // melody would stretch the clip past its last bar, and a shorter one would leave the lead
    // silent before the loop.
    std::vector<Step> melody;
    // One entry per bar, so the count of entries also sets the length of the track.
    std::vector<int> roots;
};

// Stacks lead, bass and ticks on the same time axis starting at zero. The title has 8 bars of 4
// beats at 96 bpm, so a beat is 0.625 s and the loop 20 s.
SoundRecipe MakeTrack(const Track& t) {
    SoundRecipe r = Empty(0.4f);
    const float spb = 60.0f / t.bpm;
    const Envelope leadEnv = Env(0.01f, 0.08f, 0.6f, 0.06f);
    // The legato of 0.9 leaves a small gap after each note, so repeated pitches are heard as
    // separate notes.
    Line(r, t.melody, spb, t.lead, t.leadVolume, 0.9f, leadEnv);
    Line(r, Roots(t.roots, t.beatsPerBar), spb, Wave::Triangle, 0.55f, 0.85f, Env(0.01f, 0.1f, 0.6f, 0.08f));
    // a soft tick on every beat keeps the pulse
    const float total = t.beatsPerBar * static_cast<float>(t.roots.size());
    // Whole beats are exact in a float, so fmod really reaches zero on the first beat of a bar,
    // which gets twice the volume. In the waltz those are beats 0, 3, 6 and so on.
    for (float b = 0.0f; b < total; b += 1.0f)
        r.Then(N(Wave::Noise, 7000.0f, 0.02f, b == 0.0f || std::fmod(b, t.beatsPerBar) == 0.0f ? 0.12f : 0.06f,
                 b * spb, kClick));
    // A silent note over the whole length makes the clip exactly as long as
    // its bars, so the loop keeps the beat.
    r.Then(N(Wave::Sine, 0.0f, total * spb, 0.0f, 0.0f));
    return r;
}

SoundRecipe TitleTrack() {
    // A warm, unhurried welcome in G major: the kitchen opening its doors.
    return MakeTrack({96.0f, 4.0f, Wave::Triangle, 0.5f,
                      {{67, 1}, {71, 1}, {74, 2}, {72, 1}, {71, 1}, {69, 2},
                       {71, 1}, {72, 1}, {74, 1}, {79, 1}, {78, 2}, {74, 2},
                       {76, 1}, {74, 1}, {72, 1}, {71, 1}, {69, 1}, {71, 1}, {72, 2},
                       {71, 1}, {69, 1}, {66, 1}, {69, 1}, {67, 4}},
                      {43, 48, 43, 50, 52, 48, 50, 43}});
}

SoundRecipe MapTrack() {
    // An easy stroll in C major.
    return MakeTrack({100.0f, 4.0f, Wave::Triangle, 0.55f,
                      {{72, 1}, {76, 1}, {79, 1.5f}, {77, 0.5f}, {76, 1}, {74, 1}, {72, 2},
                       {69, 1}, {72, 1}, {77, 1.5f}, {76, 0.5f}, {74, 2}, {0, 2},
                       {67, 1}, {71, 1}, {74, 1.5f}, {72, 0.5f}, {71, 1}, {69, 1}, {67, 2},
                       {72, 1}, {74, 1}, {76, 1}, {74, 1}, {72, 4}},
                      {48, 48, 53, 53, 55, 55, 48, 48}});
}

SoundRecipe BreakfastTrack() {
    // Bouncy and bright, F major: the morning rush.
    return MakeTrack({124.0f, 4.0f, Wave::Square, 0.28f,
                      {{77, 0.5f}, {81, 0.5f}, {84, 1}, {81, 0.5f}, {77, 0.5f}, {79, 1},
                       {76, 0.5f}, {79, 0.5f}, {82, 1}, {79, 0.5f}, {76, 0.5f}, {77, 1},
                       {81, 0.5f}, {84, 0.5f}, {89, 1}, {86, 0.5f}, {84, 0.5f}, {82, 1},
                       {81, 0.5f}, {79, 0.5f}, {76, 1}, {77, 2}},
                      {53, 48, 53, 48}});
}

SoundRecipe BurgerTrack() {
    // Driving G mixolydian for the grill.
    return MakeTrack({132.0f, 4.0f, Wave::Sawtooth, 0.22f,
                      {{67, 0.5f}, {67, 0.5f}, {70, 0.5f}, {72, 1}, {74, 0.5f}, {72, 1},
                       {70, 0.5f}, {67, 0.5f}, {65, 1}, {67, 2},
                       {74, 0.5f}, {74, 0.5f}, {77, 0.5f}, {74, 1}, {72, 0.5f}, {70, 1},
                       {72, 0.5f}, {70, 0.5f}, {69, 1}, {67, 2}},
                      {43, 41, 43, 41}});
}

SoundRecipe DonutTrack() {
    // A sweet waltz in B flat.
    return MakeTrack({150.0f, 3.0f, Wave::Triangle, 0.5f,
                      {{70, 1}, {74, 1}, {77, 1}, {79, 2}, {77, 1}, {75, 1}, {74, 1}, {72, 1},
                       {70, 3}, {72, 1}, {75, 1}, {79, 1}, {77, 2}, {74, 1}, {72, 1}, {70, 1}, {69, 1}, {70, 3}},
                      {46, 51, 46, 53, 46, 51, 53, 46}});
}

SoundRecipe SeafoodTrack() {
    // Calm A minor, like a harbour evening.
    return MakeTrack({92.0f, 4.0f, Wave::Sine, 0.6f,
                      {{69, 1.5f}, {72, 0.5f}, {76, 2}, {74, 1}, {72, 1}, {71, 2},
                       {67, 1.5f}, {71, 0.5f}, {74, 2}, {72, 1}, {71, 1}, {69, 2}},
                      {45, 43, 41, 40}});
}

using RecipeMaker = std::function<SoundRecipe()>;

// The one place that ties names to sounds. Adding an entry makes it known to Has, Recipe and the
// lists of names built from the keys; a new looping effect also needs IsLooping. The makers run on
// lookup, not when the map is built. The map is never changed after it is built, so the background
// thread can read it alongside the main one.
const std::map<std::string, RecipeMaker>& Recipes() {
    static const std::map<std::string, RecipeMaker> recipes = {
        {Names::ButtonClickSound, [] { return Click(); }},
        {Names::OpeningMianPage, [] { return Fanfare({72, 76, 79}, 0.1f, 84, 0.6f, 0.5f); }},
        {Names::Pop_HideSound, [] { return PopHide(); }},
        {Names::Pop_ShowSound, [] { return PopShow(); }},
        {Names::ItemTapSound, [] { return Blip(900.0f, 700.0f, 0.05f, 0.6f); }},
        {Names::LevelCompletedSound, [] { return Fanfare({72, 76, 79, 84, 79, 84}, 0.12f, 88, 0.9f, 0.55f); }},
        {Names::LevelFailedSound, [] { return Failed(); }},
        {Names::CoinsAddSound, [] { return Coin(true); }},
        {Names::CoinsSubtractSound, [] { return Coin(false); }},
        {Names::UpgradeItemSound, [] { return Upgrade(); }},
        {Names::GrillingSound, [] { return Sizzle(0.9f, 0.6f, 61); }},
        {Names::FrySound, [] { return Sizzle(0.7f, 0.65f, 67); }},
        {Names::CustomerEneterSound, [] { return Doorbell(true); }},
        {Names::CustomerLeaveSound, [] { return Doorbell(false); }},
        {Names::ClockSound, [] { return Clock(); }},
        {Names::MaleWaitingSound, [] { return Voice(130.0f, false, false, 0.45f); }},
        {Names::MaleHappySound, [] { return Voice(150.0f, true, false, 0.3f); }},
        {Names::MaleAngrySound, [] { return Voice(110.0f, false, true, 0.45f); }},
        {Names::FemaleHappySound, [] { return Voice(280.0f, true, false, 0.3f); }},
        {Names::FemaleAngrySound, [] { return Voice(220.0f, false, true, 0.45f); }},
        {Names::FemaleWaitingSound, [] { return Voice(250.0f, false, false, 0.45f); }},
        {Names::ItemCookedSound, [] { return Ding(88, 0.7f, 0.7f); }},
        {Names::CakeOrPiePlaceSound, [] { return Thud(220.0f, 90.0f, 0.14f, 0.7f, 71); }},
        {Names::SaladMixSound, [] { return Rustle(0.5f, 73); }},
        {Names::MachinePresSound, [] { return Thud(160.0f, 110.0f, 0.08f, 0.7f, 79); }},
        {Names::OrderServingSound, [] { return Serve(); }},
        {Names::ComboActiveSound, [] { return Fanfare({79, 83, 86}, 0.06f, 91, 0.3f, 0.5f); }},
        {Names::ItemPickSound, [] { return Blip(600.0f, 1000.0f, 0.06f, 0.6f); }},
        {Names::ItemUnlockSound, [] { return Sparkle(); }},
        {Names::JuiceMakingSound, [] { return Whirr(180.0f, 0.9f); }},
        {Names::TrashItemSound, [] { return Trash(); }},
        {Names::WrongItemPickSound, [] { return Buzz(); }},
        {Names::SteamerSound, [] { return Hiss(0.8f, 0.5f, 83); }},
        {Names::PouringSound, [] { return Pouring(); }},
        {Names::OvenDoorOpenSound, [] { return Creak(true); }},
        {Names::OvenDoorCloseSound, [] { return Creak(false); }},
        {Names::OvenSound, [] { return OvenHum(); }},
        {Names::SaucePouringSound, [] { return Gloop(); }},
        {Names::ItemThrowSound, [] { return Whoosh(6000.0f, 1200.0f, 0.2f, 0.55f, 89); }},
        {Names::ItemPlaceSound, [] { return Thud(420.0f, 260.0f, 0.07f, 0.6f, 97); }},
        {Names::FryingItemSound, [] { return Sizzle(1.0f, 0.55f, 101); }},
        {Names::ItemBoilingSound, [] { return Bubbles(); }},
        {Names::levelButtonAppearSound, [] { return Blip(500.0f, 1300.0f, 0.09f, 0.6f); }},
        {Names::CoinsThroughSound, [] { return Tingle(); }},
        {Names::PlacePlateSound, [] { return Clink(2100.0f, 0.3f); }},
        {Names::FryingCompleteSound, [] { return DoubleDing(84); }},
        {Names::ItemRecieveSound, [] { return Fanfare({84}, 0.06f, 91, 0.2f, 0.4f); }},
        {Names::SpiningSound, [] { return Spin(); }},
        {Names::SpinStopSound, [] { return SpinStop(); }},
        {Names::ToasterStartSound, [] { return ToasterStart(); }},
        {Names::ToasterStopSound, [] { return ToasterStop(); }},
        {Names::ItemBurnSound, [] { return Crackle(); }},
        {Names::openOrderBoxSound, [] { return Blip(380.0f, 820.0f, 0.1f, 0.6f); }},
        {Names::loadOrder, [] { return Blip(700.0f, 900.0f, 0.05f, 0.45f); }},
        {Names::UserAllOrderIsCompletd, [] { return Fanfare({76, 79, 84}, 0.08f, 88, 0.4f, 0.5f); }},
        {Names::GettingCoins, [] { return Coins(4, 0.08f); }},
        {Names::GettingDishes, [] { return Clinks(3); }},
        {Names::GettingHearts, [] { return Hearts(); }},
        {Names::Combo3, [] { return Combo(3); }},
        {Names::Combo4, [] { return Combo(4); }},
        {Names::Combo5, [] { return Combo(5); }},
        {Names::level, [] { return Blip(660.0f, 1320.0f, 0.08f, 0.55f); }},
        {Names::keycollect, [] { return Keys(); }},
        {Names::New_Table_Unlcok, [] { return Fanfare({67, 72, 76, 79, 84, 88}, 0.11f, 91, 1.1f, 0.55f); }},
        // tracks
        {Names::MapBGSound, [] { return MapTrack(); }},
        {Names::TitleBGSound, [] { return TitleTrack(); }},
        {Names::TableBgSound, [] { return BreakfastTrack(); }},
        {Names::TableBgSound + "2", [] { return BurgerTrack(); }},
        {Names::TableBgSound + "3", [] { return DonutTrack(); }},
        {Names::TableBgSound + "4", [] { return SeafoodTrack(); }},
    };
    return recipes;
}

// Reads the input at steps of `pitch` and blends neighbouring samples. At pitch 2 the result is
// half as long; at 1.5, output sample 1 is the average of inputs 1 and 2.
std::vector<int16_t> Resample(const std::vector<int16_t>& in, float pitch) {
    // Written as a negated comparison so that NaN is caught together with zero and negative
    // pitches; they return the input unchanged.
    if (in.empty() || !(pitch > 0.0f) || pitch == 1.0f) return in;
    const auto length = static_cast<size_t>(static_cast<double>(in.size()) / pitch);
    std::vector<int16_t> out(length);
    for (size_t i = 0; i < length; ++i) {
        const double at = static_cast<double>(i) * pitch;
        const auto lo = static_cast<size_t>(at);
        // Below pitch 1 the last positions fall after the final sample. Four samples at pitch 0.5
        // give eight, the last read at 3.5, so the upper neighbour is held at index 3.
        const size_t hi = std::min(lo + 1, in.size() - 1);
        const double frac = at - static_cast<double>(lo);
        // A blend of two 16-bit values stays between them, so the cast cannot overflow.
        out[i] = static_cast<int16_t>(std::lround(in[lo] * (1.0 - frac) + in[hi] * frac));
    }
    return out;
}

// Samples synthesised so far, kept for the whole process so that every fresh
// audio device (each test, a mixer opened late) gets them without paying
// again. The recipes are made first, so they outlive the store and its
// background thread at exit.
SoundClipStore& Store() {
    // The lambda lets the recipes be built first within the same initialisation. Its result is
    // constructed directly in the static, without a copy or move.
    static SoundClipStore store = [] {
        Recipes();
        return SoundClipStore([](const std::string& name, float pitch) {
            // Goes to Recipe and not to Clip, because Clip asks this very store for its samples.
            // An unknown name yields an empty vector.
            auto recipe = SoundCatalog::Recipe(name);
            return recipe ? Resample(recipe->Synthesize(), pitch) : std::vector<int16_t>{};
        });
    }();
    return store;
}

}  // namespace

// Filtered from the table in key order. The pouring sound is listed here although it loops, since
// it is not a track.
const std::vector<std::string>& SoundCatalog::EffectNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> result;
        for (const auto& [name, maker] : Recipes())
            if (!IsTrack(name)) result.push_back(name);
        return result;
    }();
    return names;
}

// A list kept by hand: a new kind of track must be added here. The numbered table melodies are
// left out, as TableTrackClip chooses among them.
const std::vector<std::string>& SoundCatalog::TrackNames() {
    static const std::vector<std::string> names = {Names::TitleBGSound, Names::MapBGSound, Names::TableBgSound};
    return names;
}

std::string SoundCatalog::TableTrackClip(int tableNo) {
    if (tableNo <= 1) return Names::TableBgSound;
    const std::string clip = Names::TableBgSound + std::to_string(tableNo);
    // Table 3 gets its own clip, while table 9 falls back to the shared one, so the returned name
    // has a recipe in either case.
    return Recipes().count(clip) ? clip : Names::TableBgSound;
}

bool SoundCatalog::Has(const std::string& name) { return Recipes().count(name) != 0; }

// Judged by name alone, without checking that a recipe exists.
bool SoundCatalog::IsLooping(const std::string& name) {
    return name == Names::PouringSound || IsTrack(name);
}

std::optional<SoundRecipe> SoundCatalog::Recipe(const std::string& name) {
    auto it = Recipes().find(name);
    if (it == Recipes().end()) return std::nullopt;
    // Runs the maker anew on each call, so the caller gets a recipe of its own to change or
    // synthesise.
    return it->second();
}

engine::AudioClip SoundCatalog::Clip(const std::string& name, float pitch) {
    engine::AudioClip clip;
    clip.sampleRate = SoundRecipe::kSampleRate;
    clip.channels = 1;
    // Unknown names stop here and do not reach the store; the caller still gets a valid format
    // with no samples.
    if (!Has(name)) return clip;
    clip.samples = Store().Samples(name, pitch);
    return clip;
}

void SoundCatalog::Prefetch(const std::vector<std::string>& names) {
    std::vector<std::string> known;
    // Duplicates are passed on as they are, since the store does the skipping of clips already
    // made or asked for.
    for (const std::string& name : names)
        if (Has(name)) known.push_back(name);
    Store().Prefetch(known);
}

void SoundCatalog::SynthesiseAll() {
    // The returned samples are dropped; the call is made to fill the store.
    for (const std::string& name : AllClipNames()) Store().Samples(name);
}

size_t SoundCatalog::SynthesisedBytes() { return Store().Bytes(); }

const std::vector<std::string>& SoundCatalog::AllClipNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> result;
        for (const auto& [name, maker] : Recipes()) result.push_back(name);
        return result;
    }();
    return names;
}

bool SoundCatalog::EnsureLoaded(engine::AudioDevice& device, const std::string& soundName,
                                const std::string& clipName, float pitch) {
    // Checked first so that a loaded clip costs no synthesis. The match is on clipName alone: if
    // it was loaded with another sound or pitch, that version stays, so callers need a separate
    // clipName for each pitch of a sound.
    if (device.HasClip(clipName)) return true;
    if (!Has(soundName)) return false;
    // The result is the device's own, so false can also mean that loading failed.
    return device.LoadClip(clipName, Clip(soundName, pitch));
}
