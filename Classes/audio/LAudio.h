#pragma once

#include "Classes/audio/AudioEffects.h"

#include <string>

/// The game's one way to sound. It follows the player's two switches, `LMemory::musicOn` and `LMemory::effectOn`.
class LAudio {
public:
    static constexpr int NOT_PLAYED = -1;

    /// Loops the track. Asking for the one last asked for does nothing, even after `stopAllMusic`.
    static void playMusic(AudioMusic_t track);
    static void pauseMusic();
    static void resumeMusic();
    static void stopAllMusic();

    /// Returns an id for `stopEffect`, or NOT_PLAYED.
    static int playEffect(AudioEffect_t effect, bool loop = false);
    /// By the name in a skill's animation data, where "NONE" is silence.
    static void playSkillEffect(const std::string& name);
    static void stopEffect(int id);
    static void stopAllEffect();
    /// No effect starts until they are resumed.
    static void pauseEffect();
    static void resumeEffect();

    static void pauseAll();
    static void resumeAll();
    static void end();
    static bool isCanPlay();

private:
    static inline AudioMusic_t _curMusicType = AudioMusic_t::None;
};

/// While set, every operation of `LAudio` does nothing.
extern bool g_skip_play;
