/*
 * Turns a list of notes into 16-bit samples, reads such lists from JSON and wraps finished samples
 * as a WAV file. Synthesize() mixes the notes into one float buffer whose length comes from
 * Duration(); both walk the list in the same order through NoteStart(), so they agree on where a
 * note lies. A sample is a wave or noise value times the note's volume and envelope, and it is
 * clipped and rounded only after the notes are summed. FromJson() checks ranges, yet the synthesis
 * clamps again because notes can also be filled in directly.
 */
#include "engine/platform/SoundRecipe.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/platform/RandomGenerator.h"

namespace engine {
namespace {

constexpr double kTwoPi = 6.283185307179586476925;
// Longest sound a recipe may describe; keeps a damaged recipe from asking for
// gigabytes of samples.
constexpr double kMaxSeconds = 60.0;
constexpr float kMaxHz = 20000.0f;

// A start of 0 or more is absolute and ignores the gap; a negative one follows the previous note.
// After a note ending at 0.2 s, a gap of 0.1 gives 0.3 s.
double NoteStart(const SoundRecipe::Note& note, double previousEnd) {
    return note.start >= 0.0f ? note.start : previousEnd + std::max(0.0f, note.gap);
}

// Needs t from 0 up to duration. The branches guard the divisions: t < a can hold only when a is
// above 0, and the decay line is reached only when d is. With the default envelope a 0.2 s note
// starts its release at 0.15 s, so at 0.175 s the level is 0.8 * 0.025 / 0.05 = 0.4.
float EnvelopeAt(const SoundRecipe::Envelope& env, double t, double duration) {
    double a = std::max(0.0f, env.attack), d = std::max(0.0f, env.decay),
           r = std::max(0.0f, env.release);
    double total = a + d + r;
    if (total > duration && total > 0.0) {
        // An attack of 0.1, a decay of 0.1 and a release of 0.2 s in a 0.2 s note give k = 0.5, so
        // the stages become 0.05, 0.05 and 0.1 s and no sustain is left.
        double k = duration / total;
        a *= k;
        d *= k;
        r *= k;
    }
    double sustain = std::clamp(env.sustain, 0.0f, 1.0f);
    if (t < a) return static_cast<float>(t / a);
    if (t < a + d) return static_cast<float>(1.0 - (1.0 - sustain) * (t - a) / d);
    double releaseStart = duration - r;
    if (t < releaseStart) return static_cast<float>(sustain);
    // The release starts from the level reached at its start, which is below
    // the sustain level when it cuts into the attack or the decay.
    double level = sustain;
    if (releaseStart < a)
        level = a > 0.0 ? releaseStart / a : 1.0;
    else if (releaseStart < a + d)
        level = 1.0 - (1.0 - sustain) * (releaseStart - a) / d;
    return r > 0.0 ? static_cast<float>(level * std::max(0.0, duration - t) / r) : 0.0f;
}

float WaveAt(SoundRecipe::Wave wave, double phase, float duty) {
    // phase in cycles, 0..1
    switch (wave) {
        case SoundRecipe::Wave::Sine: return static_cast<float>(std::sin(kTwoPi * phase));
        case SoundRecipe::Wave::Square: return phase < std::clamp(duty, 0.01f, 0.99f) ? 1.0f : -1.0f;
        case SoundRecipe::Wave::Triangle:
            return static_cast<float>(phase < 0.5 ? 4.0 * phase - 1.0 : 3.0 - 4.0 * phase);
        case SoundRecipe::Wave::Sawtooth: return static_cast<float>(2.0 * phase - 1.0);
        case SoundRecipe::Wave::Noise: return 0.0f;  // handled by the caller
    }
    return 0.0f;
}

}  // namespace

SoundRecipe SoundRecipe::Tone(Wave wave, float hz, float duration, float volume) {
    return Sweep(wave, hz, hz, duration, volume);
}

SoundRecipe SoundRecipe::Sweep(Wave wave, float fromHz, float toHz, float duration, float volume) {
    SoundRecipe recipe;
    Note note;
    note.wave = wave;
    note.startHz = fromHz;
    note.endHz = toHz;
    note.duration = duration;
    note.volume = volume;
    recipe.notes.push_back(note);
    return recipe;
}

SoundRecipe SoundRecipe::NoiseBurst(float duration, float volume, float hz) {
    return Tone(Wave::Noise, hz, duration, volume);
}

SoundRecipe& SoundRecipe::Then(const Note& note) {
    notes.push_back(note);
    return *this;
}

double SoundRecipe::Duration() const {
    // previousEnd follows list order while end keeps the latest finish. A 1 s note at 0 followed
    // by a 0.1 s note at 0.2 gives end = 1.0, yet a third note without a start begins at 0.3.
    double end = 0.0, previousEnd = 0.0;
    for (const Note& note : notes) {
        double start = NoteStart(note, previousEnd);
        previousEnd = start + std::max(0.0f, note.duration);
        end = std::max(end, previousEnd);
    }
    return std::min(end, kMaxSeconds);
}

std::vector<int16_t> SoundRecipe::Synthesize(int sampleRate) const {
    if (sampleRate <= 0) return {};
    // Rounded to whole samples the same way as each note below, so a 0.1 s
    // note is exactly 4410 samples and not one more from float error.
    auto total = static_cast<size_t>(std::llround(Duration() * sampleRate));
    std::vector<float> mix(total, 0.0f);
    // One generator serves the whole recipe, so the values a noise note gets depend on the noise
    // notes before it in the list.
    RandomGenerator noise(noiseSeed);

    double previousEnd = 0.0;
    for (const Note& note : notes) {
        double start = NoteStart(note, previousEnd);
        double duration = std::max(0.0f, note.duration);
        previousEnd = start + duration;
        auto first = static_cast<size_t>(std::llround(start * sampleRate));
        auto count = static_cast<size_t>(std::llround(duration * sampleRate));
        if (first >= total || count == 0) continue;
        // Start and length are rounded apart, so their sum can pass the total: 1.5 and 1.5 samples
        // round to 2 and 2, but the total is 3. The cut also ends notes at the length limit.
        count = std::min(count, total - first);

        double phase = 0.0;
        float held = 0.0f;
        for (size_t i = 0; i < count; ++i) {
            double t = static_cast<double>(i) / sampleRate;
            double progress = duration > 0.0 ? t / duration : 0.0;
            double hz = note.startHz + (note.endHz - note.startHz) * progress;
            hz = std::isfinite(hz) ? std::clamp(hz, 0.0, static_cast<double>(kMaxHz)) : 0.0;
            float value;
            if (note.wave == Wave::Noise) {
                // Without a pitch every sample is fresh noise; with one, a new
                // value starts each period.
                bool fresh = hz <= 0.0 || i == 0 || phase + hz / sampleRate >= 1.0;
                if (fresh) held = noise.Value() * 2.0f - 1.0f;
                value = held;
            } else {
                value = WaveAt(note.wave, phase, note.duty);
            }
            // The phase is summed step by step, not computed as hz * t, so a sweep changes pitch
            // without jumps in the wave. Dropping whole cycles keeps it in the 0..1 range WaveAt()
            // needs.
            phase += hz / sampleRate;
            phase -= std::floor(phase);
            mix[first + i] += value * note.volume * EnvelopeAt(note.envelope, t, duration);
        }
    }

    std::vector<int16_t> samples(total);
    for (size_t i = 0; i < total; ++i) {
        // The recipe volume comes before the clamp, so it can bring down a loud mix: two notes
        // adding up to 2.0 reach 1.0 unclipped at volume 0.5.
        float v = mix[i] * volume;
        v = std::isfinite(v) ? std::clamp(v, -1.0f, 1.0f) : 0.0f;
        samples[i] = static_cast<int16_t>(std::lround(v * 32767.0f));
    }
    return samples;
}

bool SoundRecipe::FromJson(const nlohmann::json& json, SoundRecipe& out, std::string& error) {
    if (!json.is_object()) {
        error = "a sound recipe must be a JSON object";
        return false;
    }
    // A missing key leaves the default in value and counts as success. The range test is written
    // as a negation so that NaN fails it too.
    auto number = [&](const nlohmann::json& obj, const char* key, float& value, float lo,
                      float hi, const std::string& where) {
        auto it = obj.find(key);
        if (it == obj.end()) return true;
        if (!it->is_number()) {
            error = where + key + " must be a number";
            return false;
        }
        double v = it->get<double>();
        if (!(v >= lo && v <= hi)) {
            error = where + key + " must be between " + std::to_string(lo) + " and " +
                    std::to_string(hi);
            return false;
        }
        value = static_cast<float>(v);
        return true;
    };

    SoundRecipe recipe;
    if (!number(json, "volume", recipe.volume, 0.0f, 4.0f, "")) return false;
    if (auto seed = json.find("seed"); seed != json.end()) {
        if (!seed->is_number_unsigned()) {
            error = "seed must be a whole number of 0 or more";
            return false;
        }
        recipe.noiseSeed = seed->get<uint64_t>();
    }
    auto notes = json.find("notes");
    if (notes == json.end() || !notes->is_array() || notes->empty()) {
        error = "notes must be a non-empty array";
        return false;
    }
    for (size_t i = 0; i < notes->size(); ++i) {
        const nlohmann::json& n = (*notes)[i];
        std::string where = "notes[" + std::to_string(i) + "].";
        if (!n.is_object()) {
            error = "notes[" + std::to_string(i) + "] must be an object";
            return false;
        }
        Note note;
        if (auto wave = n.find("wave"); wave != n.end()) {
            std::string name = wave->is_string() ? wave->get<std::string>() : "";
            if (name == "sine") note.wave = Wave::Sine;
            else if (name == "square") note.wave = Wave::Square;
            else if (name == "triangle") note.wave = Wave::Triangle;
            else if (name == "sawtooth") note.wave = Wave::Sawtooth;
            else if (name == "noise") note.wave = Wave::Noise;
            else {
                error = where + "wave must be sine, square, triangle, sawtooth or noise";
                return false;
            }
        }
        // Has to come before hz is read: noise without hz then gets a fresh value per sample
        // instead of holding each for a 440 Hz period.
        if (note.wave == Wave::Noise) note.startHz = 0.0f;
        if (!number(n, "hz", note.startHz, 0.0f, kMaxHz, where)) return false;
        // Copied after hz is read and before toHz, so a note with hz alone stays steady; 660 would
        // otherwise slide to the default 440.
        note.endHz = note.startHz;
        // The chain stops at the first bad field, so error names that one. A negative start is
        // refused here; leaving the key out is how a note follows the previous one.
        if (!number(n, "toHz", note.endHz, 0.0f, kMaxHz, where) ||
            !number(n, "duration", note.duration, 0.0f, static_cast<float>(kMaxSeconds), where) ||
            !number(n, "volume", note.volume, 0.0f, 4.0f, where) ||
            !number(n, "duty", note.duty, 0.01f, 0.99f, where) ||
            !number(n, "attack", note.envelope.attack, 0.0f, 60.0f, where) ||
            !number(n, "decay", note.envelope.decay, 0.0f, 60.0f, where) ||
            !number(n, "sustain", note.envelope.sustain, 0.0f, 1.0f, where) ||
            !number(n, "release", note.envelope.release, 0.0f, 60.0f, where) ||
            !number(n, "start", note.start, 0.0f, static_cast<float>(kMaxSeconds), where) ||
            !number(n, "gap", note.gap, 0.0f, static_cast<float>(kMaxSeconds), where))
            return false;
        recipe.notes.push_back(note);
    }
    out = std::move(recipe);
    return true;
}

std::vector<uint8_t> SoundRecipe::ToWav(const std::vector<int16_t>& samples, int sampleRate) {
    const auto dataSize = static_cast<uint32_t>(samples.size() * 2);
    const auto rate = static_cast<uint32_t>(sampleRate > 0 ? sampleRate : kSampleRate);
    // Sized up front: the 44-byte header, then the samples.
    std::vector<uint8_t> bytes(44 + static_cast<std::size_t>(dataSize));
    std::size_t at = 0;
    auto put = [&](uint32_t v, int size) {
        // Lowest byte first on any machine: 44100 is 0xAC44 and is written as 44 AC 00 00.
        for (int i = 0; i < size; ++i) bytes[at++] = static_cast<uint8_t>(v >> (8 * i));
    };
    auto tag = [&](const char* t) {
        for (int i = 0; i < 4; ++i) bytes[at++] = static_cast<uint8_t>(t[i]);
    };
    tag("RIFF");
    // The size counts what follows this field: 4 bytes of WAVE, 24 of the fmt chunk, 8 of the data
    // chunk's head, then the samples.
    put(36 + dataSize, 4);
    tag("WAVE");
    tag("fmt ");
    put(16, 4);
    put(1, 2);  // PCM
    put(1, 2);  // mono
    put(rate, 4);
    put(rate * 2, 4);
    put(2, 2);   // bytes per frame
    put(16, 2);  // bits per sample
    tag("data");
    put(dataSize, 4);
    for (int16_t s : samples) put(static_cast<uint16_t>(s), 2);
    return bytes;
}

}  // namespace engine
