/*
 * Renders recipe text to samples and checks them by measurement: pitch by counting cycles,
 * loudness by the peak, and a loop's length by a round trip through the MP3 encoder and
 * SDL_mixer's decoder. Both tests go through render, which cooks the text and renders the first
 * recipe with the book's palette.
 */
#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <gmock/gmock.h>

#include <algorithm>

#include "tests/assetgen/Recipes.h"
#include "tools/assetgen/sound/Instruments.h"

namespace {

using assetgen::SAMPLE_RATE;
using assetgen::Samples;

Samples render(const std::string& recipe) {
    const assetgen::Cookbook book = cook(recipe);
    return renderSound(book.recipes.at(0), book.palette);
}

/// The frequency of a tone over a tenth of a second.
double hertzAt(const Samples& samples, double seconds) {
    const auto first = static_cast<size_t>(seconds * SAMPLE_RATE);
    int cycles = 0;
    // A rise from below zero counts as one cycle. A tenth of a second holds 44 of them at 440 Hz,
    // so results come in steps of 10 Hz, hence the tolerance of 11.
    for (size_t i = first; i < first + SAMPLE_RATE / 10; ++i) cycles += samples.at(i) < 0 && samples.at(i + 1) >= 0;
    return cycles * 10;
}

TEST(Sound, NotesAreInTuneOnTimeAndAtTheirVolume) {
    const Samples samples = render("a.mp3 echo=0 volume=40 : notes \"A4 - C#6\" flute step=0.3 hold=0.3");
    EXPECT_NEAR(hertzAt(samples, 0.1), 440, 11);
    EXPECT_EQ(hertzAt(samples, 0.46), 0);
    EXPECT_NEAR(hertzAt(samples, 0.7), 1109, 11);
    const auto [lowest, highest] = std::minmax_element(samples.begin(), samples.end());
    EXPECT_NEAR(std::max(-*lowest, *highest), 0.4, 0.001);
}

TEST(Sound, MusicLoopsWithoutAGapWhenTheMixerPlaysIt) {
    const Samples loop = render("bgm_a.mp3 bpm=120 chords=1,5 : chords | melody | arpeggio | drums");
    EXPECT_EQ(loop.size(), 8u * SAMPLE_RATE);
    EXPECT_NEAR(loop.front(), loop.back(), 0.05);

    const std::string file = assetgen::toMp3(loop);
    ASSERT_EQ(Mix_OpenAudioDevice(SAMPLE_RATE, AUDIO_S16SYS, 1, 1024, nullptr, 0), 0);
    Mix_Chunk* decoded = Mix_LoadWAV_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), SDL_TRUE);
    // The device allows no format change, so the chunk is 16-bit mono at SAMPLE_RATE and its bytes
    // divided by two are samples.
    const size_t length = decoded ? decoded->alen / sizeof(Sint16) : 0;
    Mix_FreeChunk(decoded);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    EXPECT_EQ(length, loop.size());
}

}  // namespace
