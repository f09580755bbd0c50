#pragma once

/// The sound effects of the program that uses the toolkit; it names them and knows their files.
enum class AudioEffect_t : int;

namespace mlib {

inline constexpr AudioEffect_t NO_SOUND{-1};

/// Plays an effect once. The program defines it.
void play_sound(AudioEffect_t effect);

}  // namespace mlib
