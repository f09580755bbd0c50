#pragma once

#include <string>

#include "tools/assetgen/sound/Instruments.h"

namespace assetgen::synth {

/// "C4", "F#5" or "Bb2" as a semitone number; A4 is 69.
int pitchOf(const std::string& note);

/// One note of a named voice ("bell", "flute", ...), held for `seconds` and then released.
Samples note(const std::string& voice, int pitch, double seconds);
/// A pure tone that glides from one frequency to another while it dies away.
Samples glide(double fromHertz, double toHertz, double seconds, double attack);
/// Noise through a band that moves from one frequency to another; it is loudest `peak` of the way through.
Samples noise(Random& random, double fromHertz, double toHertz, double seconds, double peak);

}  // namespace assetgen::synth
