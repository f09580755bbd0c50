#pragma once

#include <string>
#include <vector>

#include "tools/assetgen/recipe/Arguments.h"
#include "tools/assetgen/recipe/Text.h"

namespace assetgen {

constexpr int SAMPLE_RATE = 32000;
using Samples = std::vector<float>;

/// What an instrument plays into: the sound so far, its layer's arguments and the options of the whole recipe.
class Track {
public:
    Track(Samples& samples, const Arguments& args, const Arguments& song, Random& random, double start, double gain)
        : args(args), song(song), random(random), samples(samples), start(start), gain(gain) {}

    const Arguments& args;
    const Arguments& song;
    Random& random;

    /// Mixes in a clip, `time` seconds after the layer's start.
    void add(double time, const Samples& clip, double volume = 1);

private:
    Samples& samples;
    double start;
    double gain;
};

/// A word of the recipe language that makes a sound.
struct Instrument {
    const char* name;
    const char* parameters;  ///< see Signature
    void (*play)(Track&);
};
using Instruments = std::vector<Instrument>;

Instruments effectInstruments();
Instruments musicInstruments();

const Instruments& allInstruments();
const Instrument* findInstrument(const std::string& name);
const Signature& soundModifiers();

/// The length of the music loop that a recipe's tempo and chords give.
double loopSeconds(const Arguments& song);

/// Plays a recipe: levelled, with its echo, and for music ("bgm_*") folded into a seamless loop.
Samples renderSound(const Recipe& recipe, const Palette& palette);
std::string toMp3(const Samples& samples);

}  // namespace assetgen
