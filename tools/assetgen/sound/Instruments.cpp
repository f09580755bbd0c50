/*
 * Plays a recipe's layers into one buffer of samples and encodes such a buffer as MP3. renderSound
 * hands the layer tree to playLayers, which gives each instrument it finds a Track, and Track::add
 * mixes clips into the shared buffer. Echo, loop folding, levelling and trimming then work on the
 * whole buffer, so their order matters.
 */
#include "tools/assetgen/sound/Instruments.h"

#include <lame/lame.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <mutex>

namespace assetgen {
namespace {

constexpr double MAX_SECONDS = 180;

// Start and gain carry down the tree: a child counts its time from its parent's start, and a vol
// of 50 inside another 50 plays at 0.25.
void playLayers(Samples& samples, const std::vector<Layer>& layers, const Arguments& song, const Palette& palette,
                double start, double gain) {
    for (const Layer& layer : layers) {
        const Arguments args(layer.values, palette);
        const double layerStart = start + args.number("at"), layerGain = gain * args.number("vol", 0, 100) / 100;
        for (int i = 0; i < args.number("repeat", 0, 1); ++i) {
            const double time = layerStart + i * args.number("repeat", 1, 0.1);
            // The seed comes from the recipe, so a sound renders alike each time, while adding i
            // varies the repeats. Layers with the same name need different seeds to differ.
            Random random(hashOf(layer.name + args.text("seed") + song.text("chords")) + i);
            Track track(samples, args, song, random, time, layerGain);
            // A name without an instrument plays nothing itself but still places its children, so
            // it can serve as a group.
            if (const Instrument* instrument = findInstrument(layer.name)) instrument->play(track);
            playLayers(samples, layer.children, song, palette, time, layerGain);
        }
    }
}

/// A small hall: damped feedback delays whose lengths share no factor.
void addEcho(Samples& samples, double amount) {
    constexpr float FEEDBACK = 0.72f, DAMPING = 0.4f;
    const size_t dryLength = samples.size();
    Samples wet(dryLength + SAMPLE_RATE * 3 / 2);
    for (size_t delay : {1031, 1223, 1427, 1637, 1949, 2281}) {
        Samples line(delay);
        float damped = 0;
        for (size_t i = 0; i < wet.size(); ++i) {
            // The slot still holds what was written `delay` samples ago, so it must be read before
            // it is refilled; 1031 samples are about 32 ms.
            float& slot = line[i % delay];
            wet[i] += slot;
            damped += (slot - damped) * (1 - DAMPING);
            slot = (i < dryLength ? samples[i] : 0) + damped * FEEDBACK;
        }
    }
    samples.resize(wet.size());
    for (size_t i = 0; i < wet.size(); ++i) samples[i] += wet[i] * amount / 4;
}

/// Lays whatever rings on after the end over the beginning.
void foldIntoLoop(Samples& samples, size_t length) {
    // A sample 5 past the end lands on sample 5, and a tail longer than the loop wraps round
    // again. The length must be above 0.
    for (size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
    samples.resize(length);
}

void level(Samples& samples, double peak) {
    float loudest = 0;
    for (float sample : samples) loudest = std::max(loudest, std::abs(sample));
    if (loudest == 0) throw Error("the sound is silent");
    for (float& sample : samples) sample *= peak / loudest;
}

void trimSilence(Samples& samples) {
    constexpr float INAUDIBLE = 0.002f;
    while (samples.size() > 1 && std::abs(samples.back()) < INAUDIBLE) samples.pop_back();
}

}  // namespace

void Track::add(double time, const Samples& clip, double volume) {
    // Only the start is limited, so a clip may ring on past the limit.
    if (start + time < 0 || start + time > MAX_SECONDS) throw Error("a sound starts outside its track");
    const auto offset = static_cast<size_t>((start + time) * SAMPLE_RATE);
    samples.resize(std::max(samples.size(), offset + clip.size()));
    for (size_t i = 0; i < clip.size(); ++i) samples[offset + i] += clip[i] * volume * gain;
}

const Instruments& allInstruments() {
    static const Instruments instruments = [] {
        Instruments all = effectInstruments();
        for (const Instrument& instrument : musicInstruments()) all.push_back(instrument);
        return all;
    }();
    return instruments;
}

const Instrument* findInstrument(const std::string& name) {
    for (const Instrument& instrument : allInstruments()) {
        if (name == instrument.name) return &instrument;
    }
    return nullptr;
}

const Signature& soundModifiers() {
    static const Signature modifiers("at vol repeat seed");
    return modifiers;
}

Samples renderSound(const Recipe& recipe, const Palette& palette) {
    const Arguments song(recipe.options, palette);
    const bool isMusic = recipe.fileName().starts_with("bgm_");
    Samples samples;
    playLayers(samples, recipe.layers, song, palette, 0, 1);
    addEcho(samples, song.number("echo") / 100);
    // Four chords at 120 bpm give 8 bars of 8 eighths at 0.25 s, so 16 s or 512000 samples. The
    // echo must come first for its tail to wrap too.
    if (isMusic) foldIntoLoop(samples, static_cast<size_t>(loopSeconds(song) * SAMPLE_RATE));
    // Echo and folding change the peak, so levelling follows them; trimming compares with a fixed
    // threshold and so needs the levelled sound.
    level(samples, std::clamp(song.number("volume") / 100, 0.0, 0.95));
    if (!isMusic) trimSilence(samples);
    return samples;
}

std::string toMp3(const Samples& samples) {
    constexpr int KILOBITS = 80, FAST_QUALITY = 7, SPARE_BYTES = 16384;
    // The encoder fills shared tables when it starts.
    static std::mutex encoderMutex;
    const std::lock_guard lock(encoderMutex);
    const std::unique_ptr<lame_global_flags, decltype(&lame_close)> encoder(lame_init(), lame_close);
    lame_t lame = encoder.get();
    lame_set_num_channels(lame, 1);
    lame_set_mode(lame, MONO);
    lame_set_in_samplerate(lame, SAMPLE_RATE);
    lame_set_out_samplerate(lame, SAMPLE_RATE);
    lame_set_brate(lame, KILOBITS);
    lame_set_quality(lame, FAST_QUALITY);
    if (lame_init_params(lame) < 0) throw Error("the MP3 encoder does not start");

    // One byte a sample is ample: 80 kilobits a second are 10000 bytes for 32000 samples.
    std::vector<unsigned char> bytes(samples.size() + SPARE_BYTES);
    const int room = static_cast<int>(bytes.size());
    const int body = lame_encode_buffer_ieee_float(lame, samples.data(), samples.data(),
                                                   static_cast<int>(samples.size()), bytes.data(), room);
    // A negative body is passed on as the tail, so one check covers both calls.
    const int tail = body < 0 ? body : lame_encode_flush(lame, bytes.data() + body, room - body);
    if (tail < 0) throw Error("the MP3 encoder failed");
    // The first frame tells the player how much padding to drop, so that a loop has no gap.
    lame_get_lametag_frame(lame, bytes.data(), bytes.size());
    return {bytes.begin(), bytes.begin() + body + tail};
}

}  // namespace assetgen
