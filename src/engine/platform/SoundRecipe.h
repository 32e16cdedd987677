#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

// A synthesised sound: a list of notes turned into mono 16-bit samples.
// The same recipe always gives the same samples (noise comes from a seeded
// generator of our own), so sounds need no files and tests can compare them.
class SoundRecipe {
public:
    static constexpr int kSampleRate = 44100;

    enum class Wave { Sine, Square, Triangle, Sawtooth, Noise };

    // Loudness over a note, in seconds and a 0..1 sustain level. When attack,
    // decay and release do not fit into the note they are shortened in
    // proportion; the release always ends at the note's end, so notes never
    // click off.
    struct Envelope {
        float attack = 0.005f;
        float decay = 0.05f;
        float sustain = 0.8f;
        float release = 0.05f;
    };

    struct Note {
        Wave wave = Wave::Sine;
        float startHz = 440.0f;
        float endHz = 440.0f;  // a sweep when different from startHz
        float duration = 0.2f;
        float volume = 1.0f;
        float duty = 0.5f;  // square wave: share of the period spent high
        Envelope envelope;
        // Seconds from the start of the sound; negative means right after the
        // previous note (plus `gap`). Overlapping notes are mixed.
        float start = -1.0f;
        float gap = 0.0f;
    };

    std::vector<Note> notes;
    float volume = 1.0f;
    uint64_t noiseSeed = 1;

    static SoundRecipe Tone(Wave wave, float hz, float duration, float volume = 1.0f);
    static SoundRecipe Sweep(Wave wave, float fromHz, float toHz, float duration,
                             float volume = 1.0f);
    // White noise; `hz` > 0 holds each random value for one period of that
    // frequency, which gives a lower, rougher rumble.
    static SoundRecipe NoiseBurst(float duration, float volume = 1.0f, float hz = 0.0f);

    SoundRecipe& Then(const Note& note);

    // Length in seconds, the end of the last note.
    double Duration() const;
    std::vector<int16_t> Synthesize(int sampleRate = kSampleRate) const;

    // Reads a recipe from JSON:
    //   {"volume": 0.8, "seed": 3, "notes": [{"wave": "square", "hz": 660,
    //    "toHz": 880, "duration": 0.1, "volume": 1, "duty": 0.5,
    //    "attack": 0.01, "decay": 0.05, "sustain": 0.7, "release": 0.05,
    //    "start": 0, "gap": 0}]}
    // Every note field is optional. False with `error` set (and `out`
    // untouched) for a wrong type, an unknown wave, or a value out of range.
    static bool FromJson(const nlohmann::json& json, SoundRecipe& out, std::string& error);

    // A mono 16-bit PCM WAV file holding `samples`, for devices that load files.
    static std::vector<uint8_t> ToWav(const std::vector<int16_t>& samples,
                                      int sampleRate = kSampleRate);
};

}  // namespace engine
