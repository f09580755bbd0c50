// The instruments of short sound effects.

#include <algorithm>

#include "tools/assetgen/sound/Synth.h"

namespace assetgen {
namespace {

/// Notes in turn; "C4+E4" is a chord and "-" a rest. The last one is held.
void notes(Track& track) {
    const Words steps = splitWords(track.args.text("notes"));
    const double step = track.args.number("step");
    for (size_t i = 0; i < steps.size(); ++i) {
        if (steps[i] == "-") continue;
        // Only the last step gets the hold: "C4 - E4" with the defaults plays C4 at 0 for 0.09 s
        // and E4 at 0.18 s for 0.2 s.
        const double seconds = i + 1 == steps.size() ? track.args.number("hold") : step;
        for (const std::string& name : split(steps[i], '+')) {
            track.add(i * step, synth::note(track.args.text("voice"), synth::pitchOf(name), seconds), 0.5);
        }
    }
}

// Turns percent into a share, 15 into 0.15, and keeps it off 0 and 1, since the swell divides by
// the peak and by what is left after it.
double peakOf(const Track& track) {
    return std::clamp(track.args.number("peak") / 100, 0.01, 0.95);
}

void sweep(Track& track) {
    const Arguments& args = track.args;
    track.add(0, synth::glide(args.number("from"), args.number("to"), args.number("length"), peakOf(track)), 0.5);
}

void whoosh(Track& track) {
    const Arguments& args = track.args;
    track.add(0,
              synth::noise(track.random, args.number("from"), args.number("to"), args.number("length"), peakOf(track)));
}

void thud(Track& track) {
    const double hertz = track.args.number("pitch"), length = track.args.number("length");
    // At the default pitch of 90 the tone falls from 144 to 45 Hz, under a burst of noise from
    // 1080 to 180 Hz that lasts half as long.
    track.add(0, synth::glide(hertz * 1.6, hertz * 0.5, length, 0.015));
    track.add(0, synth::noise(track.random, hertz * 12, hertz * 2, length * 0.5, 0.02), 0.6);
}

void crackle(Track& track) {
    const double length = track.args.number("length");
    for (int left = track.args.count("count"); left > 0; --left) {
        // The draws come from one random series, so changing their order changes the sound. Later
        // crackles are quieter, from 1 down to 0.3.
        const double share = track.random.unit(), hertz = track.args.number("pitch") * track.random.between(0.5, 1.6);
        track.add(share * length, synth::noise(track.random, hertz, hertz * 0.7, 0.035, 0.05), 1 - 0.7 * share);
    }
}

/// A spray of pentatonic notes: magic with bells, coins with metal.
void shimmer(Track& track) {
    constexpr int PENTATONIC[] = {0, 2, 4, 7, 9, 12, 14, 16};
    const int root = synth::pitchOf(track.args.text("root")), count = track.args.count("count");
    for (int i = 0; i < count; ++i) {
        // Each note strays at most 0.6 of its slot, so the notes stay in order: with 10 notes, the
        // one at i = 3 starts between 0.30 and 0.36 of the length.
        const double share = (i + track.random.unit() * 0.6) / count;
        track.add(share * track.args.number("length"),
                  synth::note(track.args.text("voice"), root + PENTATONIC[track.random.below(8)], 0.04),
                  0.24 - 0.13 * share);
    }
}

}  // namespace

Instruments effectInstruments() {
    return {
        {"notes", "notes voice=bell step=0.09 hold=0.2", notes},
        {"sweep", "from=300 to=900 length=0.3 peak=15", sweep},
        {"whoosh", "from=400 to=2400 length=0.3 peak=45", whoosh},
        {"thud", "pitch=90 length=0.25", thud},
        {"crackle", "length=0.4 pitch=2500 count=18", crackle},
        {"shimmer", "root=C6 length=0.5 voice=bell count=10", shimmer},
    };
}

}  // namespace assetgen
