/*
 * Plays music and effects through SDL_mixer, with all state in one Mixer that has no lock. A start
 * resolves the file on the search paths, tells the observer, and then loads and plays it if a
 * device is open. Without a device the same calls still keep the music's name, the pause flag and
 * the effect ids, so callers need no separate path. openDevice() has to come before the first
 * sound that is to be heard, and end() undoes it.
 */
#include "engine/audio/Audio.h"

#include "engine/base/Log.h"
#include "engine/files/Files.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <array>
#include <unordered_map>

namespace engine::audio {
namespace {

constexpr int SAMPLE_RATE = 44100;
// At 44,100 samples a second, 1024 of them last about 23 ms; a smaller buffer answers sooner but
// must be refilled more often.
constexpr int BUFFER_SAMPLES = 1024;
constexpr int CHANNEL_COUNT = 32;
constexpr int ALL_CHANNELS = -1;
constexpr int FOREVER = -1;

struct Mixer {
    bool hasDevice = false;
    std::string musicFile;
    bool musicPaused = false;
    Mix_Music* music = nullptr;
    std::unordered_map<std::string, Mix_Chunk*> sounds;  ///< By full path; null for a broken file.
    // The id last started on each channel. It stays after the effect ends, until the channel is
    // reused; 0 marks a channel not yet used.
    std::array<EffectId, CHANNEL_COUNT> effectOnChannel{};
    EffectId lastEffect = 0;
    std::function<void(const std::string&)> observer;
};

// Never destroyed: the application's destructor ends the sound, possibly after other statics are gone.
Mixer& mixer() {
    static auto* instance = new Mixer;
    return *instance;
}

/// The path of a sound that is about to start, or "".
std::string announce(const std::string& file) {
    const std::string path = files::find(file);
    if (path.empty()) {
        log::error("missing sound %s", file.c_str());
    } else if (mixer().observer) {
        mixer().observer(file);
    }
    return path;
}

// try_emplace adds a null entry for a new path. If loading fails the null stays, so a broken file
// is logged once and not read again until end() clears the table.
Mix_Chunk* loadSound(const std::string& path) {
    const auto [entry, isNew] = mixer().sounds.try_emplace(path);
    if (isNew && !(entry->second = Mix_LoadWAV(path.c_str()))) {
        log::error("broken sound %s: %s", path.c_str(), Mix_GetError());
    }
    return entry->second;
}

template <typename Operation>
void onChannelOf(EffectId effect, Operation operation) {
    // Only positive ids are searched for: 0 would match the unused channels, and NO_EFFECT belongs
    // to none.
    for (int channel = 0; mixer().hasDevice && effect > 0 && channel < CHANNEL_COUNT; ++channel) {
        if (mixer().effectOnChannel[channel] == effect) {
            operation(channel);
        }
    }
}

template <typename Operation>
void onAllChannels(Operation operation) {
    if (mixer().hasDevice) {
        operation(ALL_CHANNELS);
    }
}

void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

/// Without a sound card, ALSA prints every step of its search for one; the one line that a player needs is ours.
void quietAlsa() {
    // RTLD_NOLOAD finds the library only if it is already in the process, so this has to follow
    // the start of SDL's audio subsystem and precede the opening of the device.
    void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_NOLOAD);
    if (!alsa) return;
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    if (auto setHandler = reinterpret_cast<int (*)(Handler)>(dlsym(alsa, "snd_lib_error_set_handler"))) {
        setHandler(ignoreAlsaError);
    }
    dlclose(alsa);
}

}  // namespace

bool openDevice() {
    if (mixer().hasDevice) {
        return true;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        quietAlsa();
    }
    if (Mix_OpenAudio(SAMPLE_RATE, MIX_DEFAULT_FORMAT, 2, BUFFER_SAMPLES) != 0) {
        log::warning("no sound device, so the game plays without sound (%s)", Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(CHANNEL_COUNT);
    return mixer().hasDevice = true;
}

void end() {
    // Music and channels halt first, so that no channel is still reading a chunk when it is freed.
    stopMusic();
    stopAllEffects();
    for (const auto& [path, sound] : mixer().sounds) {
        Mix_FreeChunk(sound);
    }
    mixer().sounds.clear();
    if (mixer().hasDevice) {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        mixer().hasDevice = false;
    }
}

void playMusic(const std::string& file, bool loop) {
    stopMusic();
    const std::string path = announce(file);
    if (path.empty()) {
        return;
    }
    if (mixer().hasDevice) {
        // Read as a stream, the format is told by the content and not by the name's extension.
        mixer().music = Mix_LoadMUS_RW(SDL_RWFromFile(path.c_str(), "rb"), SDL_TRUE);
        if (!mixer().music) {
            log::error("broken music %s: %s", path.c_str(), Mix_GetError());
            return;
        }
        // Music is given a number of plays, so 1 means once; playEffect() gives a number of
        // repeats, so there 0 means once.
        Mix_PlayMusic(mixer().music, loop ? FOREVER : 1);
    }
    mixer().musicFile = file;
    // Clears a pause left over from the previous music, which stopMusic() does not reset.
    resumeMusic();
}

void pauseMusic() {
    mixer().musicPaused = true;
    if (mixer().music) {
        Mix_PauseMusic();
    }
}

void resumeMusic() {
    mixer().musicPaused = false;
    if (mixer().music) {
        Mix_ResumeMusic();
    }
}

void stopMusic() {
    if (mixer().music) {
        Mix_HaltMusic();
        Mix_FreeMusic(mixer().music);
        mixer().music = nullptr;
    }
    mixer().musicFile.clear();
}

const std::string& currentMusic() {
    return mixer().musicFile;
}

bool isMusicPlaying() {
    // Without a device there is no stream to ask, so music that is named and not paused counts as
    // playing until it is stopped.
    return !mixer().musicFile.empty() && !mixer().musicPaused && (!mixer().music || Mix_PlayingMusic());
}

EffectId playEffect(const std::string& file, bool loop) {
    const std::string path = announce(file);
    if (path.empty()) {
        return NO_EFFECT;
    }
    const EffectId effect = ++mixer().lastEffect;
    if (mixer().hasDevice) {
        Mix_Chunk* sound = loadSound(path);
        // Given -1, Mix_PlayChannel takes the first free channel, and it yields -1 when all 32 are
        // busy. The effect is then dropped, though its id stays spent.
        const int channel = sound ? Mix_PlayChannel(ALL_CHANNELS, sound, loop ? FOREVER : 0) : -1;
        if (channel < 0) {
            return NO_EFFECT;
        }
        mixer().effectOnChannel[channel] = effect;
    }
    return effect;
}

void pauseEffect(EffectId effect) {
    onChannelOf(effect, Mix_Pause);
}

void resumeEffect(EffectId effect) {
    onChannelOf(effect, Mix_Resume);
}

void stopEffect(EffectId effect) {
    // The id of an ended effect can reach only a channel that has fallen silent, because a reused
    // channel carries the newer id.
    onChannelOf(effect, Mix_HaltChannel);
}

void pauseAllEffects() {
    onAllChannels(Mix_Pause);
}

void resumeAllEffects() {
    onAllChannels(Mix_Resume);
}

void stopAllEffects() {
    onAllChannels(Mix_HaltChannel);
}

void setObserver(std::function<void(const std::string&)> observer) {
    mixer().observer = std::move(observer);
}

}  // namespace engine::audio
