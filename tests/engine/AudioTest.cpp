/*
 * Takes the music and effect calls through one round without an audio device and one with SDL's
 * dummy device, expecting the same answers from both.
 */
#include "engine/audio/Audio.h"
#include "engine/files/Files.h"

#include <gtest/gtest.h>
#include <cstdlib>

namespace engine::audio {
namespace {

/// A second of silence as 8-bit mono WAVE, under a name that claims another format, as the packaged sounds do.
std::string writeSound() {
    const char header[] =
        "RIFF\x64\x1f\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1f\0\0\x40\x1f\0\0\1\0\x08\0data\x40\x1f\0\0";
    const std::string path = files::writablePath() + "silence.mp3";
    // The header holds zeros, so its length comes from sizeof, less the closing null. 0x80 is the
    // middle of unsigned 8-bit samples, which is silence.
    files::writeAtomically(path, std::string(header, sizeof header - 1) + std::string(8000, '\x80'));
    return path;
}

TEST(Audio, BehavesAlikeWithAndWithoutADevice) {
    const std::string sound = writeSound();
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // The round without a device goes first, since openDevice is called only in the second.
    for (const bool withDevice : {false, true}) {
        SCOPED_TRACE(withDevice);
        ASSERT_TRUE(!withDevice || openDevice());

        playMusic(sound);
        pauseMusic();
        EXPECT_FALSE(isMusicPlaying());
        EXPECT_EQ(currentMusic(), sound);
        playMusic(sound);
        EXPECT_TRUE(isMusicPlaying());
        stopMusic();
        resumeMusic();
        EXPECT_FALSE(isMusicPlaying());

        const EffectId first = playEffect(sound, true);
        EXPECT_NE(first, NO_EFFECT);
        stopEffect(first);
        // A new effect gets a higher number, so the old number cannot stop it by mistake.
        EXPECT_GT(playEffect(sound), first);
        EXPECT_EQ(playEffect("absent.mp3"), NO_EFFECT);
        end();
    }
}

}  // namespace
}  // namespace engine::audio
