/*
 * Computes single clips of sound, which the instruments then mix into their track. A note sums the
 * fading sines of a voice from the table, a glide follows one tone along a frequency path, and
 * noise sends random values through a moving filter. All three get their buffer from silence,
 * which checks the length; glide and noise also share the loudness curve and the frequency path.
 */
#include "tools/assetgen/sound/Synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace assetgen::synth {
namespace {

constexpr double TURN = 2 * std::numbers::pi;
constexpr double MAX_SECONDS = 20;

struct Partial {
    double ratio;
    double level;
    double decay;  ///< per second
};

// Attack and release are seconds. Vibrato is a share of the frequency, so 0.004 bends a note by
// 0.4 percent either way.
struct Voice {
    double attack;
    double release;
    double vibrato;
    std::vector<Partial> partials;
};

// Ratios just off a whole number beat against their neighbour: at 440 Hz, 1 and 1.004 drift apart
// 1.76 times a second.
const std::map<std::string, Voice> VOICES = {
    {"bell", {0.003, 0.7, 0, {{1, 1, 3.5}, {2, 0.35, 5}, {3.01, 0.16, 8}, {5.4, 0.07, 14}}}},
    {"harp", {0.004, 0.5, 0, {{1, 1, 3}, {2, 0.45, 5}, {3, 0.22, 8}, {4, 0.1, 12}, {5, 0.04, 16}}}},
    {"wood", {0.002, 0.1, 0, {{1, 1, 16}, {4, 0.25, 45}}}},
    {"metal", {0.001, 0.4, 0, {{1, 1, 7}, {1.59, 0.6, 10}, {2.76, 0.5, 14}, {4.07, 0.3, 22}}}},
    {"flute", {0.05, 0.14, 0.004, {{1, 1, 0.25}, {2, 0.22, 0.4}, {3, 0.09, 0.8}}}},
    {"horn", {0.035, 0.14, 0.002, {{1, 0.7, 0.4}, {2, 0.5, 0.6}, {3, 0.33, 0.9}, {4, 0.18, 1.4}, {5, 0.09, 2}}}},
    {"strings",
     {0.3, 0.5, 0.002, {{1, 0.5, 0}, {1.004, 0.4, 0}, {1.997, 0.25, 0}, {3.005, 0.13, 0.1}, {4, 0.05, 0.2}}}},
    {"choir", {0.4, 0.7, 0.005, {{1, 0.6, 0}, {0.996, 0.4, 0}, {2.003, 0.3, 0}, {3, 0.06, 0}}}},
    {"bass", {0.008, 0.1, 0, {{1, 1, 1.6}, {2, 0.5, 3}, {3, 0.2, 5}}}},
};

/// The sine of a number of turns, from a table: music sums tens of millions of them.
float sineOfTurns(double turns) {
    constexpr int SIZE = 16384;
    static const auto table = [] {
        std::array<float, SIZE> values{};
        for (int i = 0; i < SIZE; ++i) values[i] = static_cast<float>(std::sin(TURN * i / SIZE));
        return values;
    }();
    // The mask drops whole turns, which works only while SIZE is a power of two: 1.25 turns are
    // entry 20480, masked to 4096, a quarter turn.
    return table[static_cast<int64_t>(turns * SIZE) & (SIZE - 1)];
}

Samples silence(double seconds) {
    if (seconds <= 0 || seconds > MAX_SECONDS) throw Error("a sound lasts from 0 to 20 seconds");
    // The extra sample means a clip is never empty, so callers can divide by its size.
    return Samples(static_cast<size_t>(seconds * SAMPLE_RATE) + 1);
}

/// Rises to 1 at `peak` and falls to 0 at the end.
double swell(double share, double peak) {
    return share < peak ? std::pow(share / peak, 1.5) : std::pow((1 - share) / (1 - peak), 2.5);
}

double sweep(double from, double to, double share) {
    if (from <= 0 || to <= 0) throw Error("a frequency is above 0");
    // Equal times cover equal musical intervals: halfway from 300 to 1200 Hz is 600, not 750.
    return from * std::pow(to / from, share);
}

}  // namespace

int pitchOf(const std::string& note) {
    // The place of a letter in this string is its semitone above C, so A is 9. "Bb2" gives 11 - 1
    // + 12 * 3 = 46.
    const size_t step = note.empty() ? std::string::npos : std::string("C_D_EF_G_A_B").find(note[0]);
    if (step == std::string::npos || note.size() < 2) throw Error("'" + note + "' is not a note such as C4 or F#5");
    const int accidental = note[1] == '#' ? 1 : note[1] == 'b' ? -1 : 0;
    return static_cast<int>(step) + accidental + 12 * (static_cast<int>(toNumber(note.substr(accidental ? 2 : 1))) + 1);
}

Samples note(const std::string& voiceName, int pitch, double seconds) {
    constexpr double VIBRATO_HERTZ = 5.2;
    const auto found = VOICES.find(voiceName);
    if (found == VOICES.end()) throw Error("no voice '" + voiceName + "'");
    const Voice& voice = found->second;
    const double hertz = 440 * std::exp2((pitch - 69) / 12.0);
    Samples samples = silence(seconds + voice.release);
    for (const Partial& partial : voice.partials) {
        // Partials above 12800 Hz are left out, because those past half the sample rate would fold
        // back as false tones.
        if (hertz * partial.ratio > SAMPLE_RATE * 0.4) continue;
        const double fade = std::exp(-partial.decay / SAMPLE_RATE), step = hertz * partial.ratio / SAMPLE_RATE;
        double level = partial.level, phase = 0;
        for (size_t i = 0; i < samples.size(); ++i, level *= fade) {
            samples[i] += level * sineOfTurns(phase);
            phase += step * (1 + voice.vibrato * sineOfTurns(i * (VIBRATO_HERTZ / SAMPLE_RATE)));
        }
    }
    for (size_t i = 0; i < samples.size(); ++i) {
        // Stays at 1 while the note is held, then falls to 0 over the release, where the clip
        // ends. Squared, it is 0.25 halfway through.
        const double time = 1.0 * i / SAMPLE_RATE, held = std::clamp(1 - (time - seconds) / voice.release, 0.0, 1.0);
        samples[i] *= std::min(1.0, time / voice.attack) * held * held;
    }
    return samples;
}

Samples glide(double fromHertz, double toHertz, double seconds, double attack) {
    Samples samples = silence(seconds);
    double phase = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        const double share = 1.0 * i / samples.size();
        samples[i] = (sineOfTurns(phase) + 0.2 * sineOfTurns(2 * phase)) * swell(share, attack);
        // Adding up small steps keeps the wave unbroken while the frequency changes. The attack
        // above is a share of the length, not seconds: 0.01 of 0.35 s is 3.5 ms.
        phase += sweep(fromHertz, toHertz, share) / SAMPLE_RATE;
    }
    return samples;
}

Samples noise(Random& random, double fromHertz, double toHertz, double seconds, double peak) {
    constexpr double DAMPING = 0.7, MAX_TUNING = 1.1;
    Samples samples = silence(seconds);
    double low = 0, band = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        const double share = 1.0 * i / samples.size();
        // The cap, reached at about 5600 Hz, keeps the filter stable; with a much larger tuning
        // its two values would grow without end.
        const double tuning = std::min(MAX_TUNING, TURN * sweep(fromHertz, toHertz, share) / SAMPLE_RATE);
        low += tuning * band;
        band += tuning * (random.around(1) - low - DAMPING * band);
        // A low band lets less through; the division evens that out.
        samples[i] = 0.6 * band / std::sqrt(tuning) * swell(share, peak);
    }
    return samples;
}

}  // namespace assetgen::synth
