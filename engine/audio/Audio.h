#pragma once

#include <functional>
#include <string>

/// One music channel and many short effects, by file name on the search paths. Rendering thread only.
/// Without a device everything works the same, in silence; a missing file is logged either way.
namespace engine::audio {

using EffectId = int;
inline constexpr EffectId NO_EFFECT = -1;

/// Opens the sound device; the host's business. Yields false when there is none.
bool openDevice();
/// Stops everything, drops the loaded sounds and closes the device.
void end();

/// Replaces the music and starts it, also when the previous one was paused.
void playMusic(const std::string& file, bool loop = true);
void pauseMusic();
void resumeMusic();
void stopMusic();
/// The file of the music that is playing or paused, else "".
const std::string& currentMusic();
bool isMusicPlaying();

/// Ids are never reused, so stopping an effect that has ended does nothing.
EffectId playEffect(const std::string& file, bool loop = false);
void pauseEffect(EffectId effect);
void resumeEffect(EffectId effect);
void stopEffect(EffectId effect);
void pauseAllEffects();
void resumeAllEffects();
void stopAllEffects();

/// Hears the file name of each music and effect that starts.
void setObserver(std::function<void(const std::string& file)> observer);

}  // namespace engine::audio
