/*
 * Plays sound effects and one music track through SDL_mixer. Opening the device records how far it
 * got, so that the destructor undoes just those steps. Effects go through a cache keyed by path
 * and snapped pitch, then onto a mixer channel; two arrays indexed by channel hold the id started
 * there and its gain, so that stopping by id and changing the overall volume can reach sounds
 * already playing. Music has two slots, the current track and one decoded ahead, which moves into
 * the first when it is played.
 */
#include "platform/sdl/sdl_audio_backend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/sdl/pitch_resampler.h"
#include "platform/services/log.h"

namespace engine::sdl {

namespace {

constexpr int kMixerChannels = 32;
constexpr int kFrequency = 44100;
constexpr int kChunkSize = 1024;

// Maps a level of 0 to 1 onto SDL_mixer's 0 to 128, clamping first: 0.5 gives 64 and 1.7 gives
// 128.
int mixerVolume(float level) {
    return static_cast<int>(std::lround(std::clamp(level, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

// One decoded effect at one pitch. Resampled copies own their samples,
// which the mixer chunk only points at.
struct SdlAudioBackend::Sound {
    Mix_Chunk* chunk = nullptr;
    std::vector<std::int16_t> samples;
    // Runs before `samples` is destroyed, so the chunk goes before the memory it points at.
    // Mix_FreeChunk leaves a Mix_QuickLoad_RAW buffer alone, since the vector owns it.
    ~Sound() {
        if (chunk) Mix_FreeChunk(chunk);
    }
};

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::create() {
    std::unique_ptr<SdlAudioBackend> backend(new SdlAudioBackend);
    if (!backend->open()) return nullptr;
    return backend;
}

bool SdlAudioBackend::open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log("audio: no sound device (%s); playing without sound", SDL_GetError());
        return false;
    }
    // Set right away, so that after a failure below the destructor still shuts the audio subsystem
    // down.
    audioStarted_ = true;
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    // The sample format stays 16-bit so that the pitch copies can be made
    // from the decoded samples directly.
    if (Mix_OpenAudioDevice(kFrequency, AUDIO_S16SYS, 2, kChunkSize, nullptr,
                            SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE) !=
        0) {
        log("audio: mixer could not open (%s); playing without sound", Mix_GetError());
        return false;
    }
    mixerOpen_ = true;
    int frequency = 0;
    Uint16 format = 0;
    // The device may have opened with another channel count than the 2 asked for; resampling needs
    // the real one to split samples into frames.
    Mix_QuerySpec(&frequency, &format, &channels_);
    const int allocated = Mix_AllocateChannels(kMixerChannels);
    channelEffect_.assign(static_cast<size_t>(allocated), -1);
    channelGain_.assign(static_cast<size_t>(allocated), 1.0f);
    log("audio: %d Hz, %d channels, driver %s", frequency, channels_,
        SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "none");
    return true;
}

SdlAudioBackend::~SdlAudioBackend() {
    // Playback stops before chunks and music are freed, and both are freed while the mixer is
    // still open.
    if (mixerOpen_) {
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
    }
    if (music_) Mix_FreeMusic(music_);
    if (preloaded_) Mix_FreeMusic(preloaded_);
    sounds_.clear();
    if (mixerOpen_) Mix_CloseAudio();
    if (audioStarted_) {
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

SdlAudioBackend::Sound* SdlAudioBackend::sound(const std::string& fullPath, float pitch) {
    const float snapped = snapPitch(pitch);
    auto key = std::make_pair(fullPath, snapped);
    auto found = sounds_.find(key);
    if (found != sounds_.end()) return found->second.get();

    std::unique_ptr<Sound> made;
    // The exact comparison works because snapPitch yields 20 / 20 here. Other pitches recurse once
    // for the unpitched sound, which is thereby cached too.
    if (snapped == 1.0f) {
        if (Mix_Chunk* chunk = Mix_LoadWAV(fullPath.c_str())) {
            made = std::make_unique<Sound>();
            made->chunk = chunk;
        } else {
            log("audio: cannot decode %s (%s)", fullPath.c_str(), Mix_GetError());
        }
    } else if (Sound* original = sound(fullPath, 1.0f)) {
        made = std::make_unique<Sound>();
        made->samples = resample(reinterpret_cast<const std::int16_t*>(original->chunk->abuf),
                                 original->chunk->alen / sizeof(std::int16_t), channels_, snapped);
        if (!made->samples.empty()) {
            made->chunk =
                Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(made->samples.data()),
                                  static_cast<Uint32>(made->samples.size() * sizeof(std::int16_t)));
        }
        // An empty copy counts as a failure, so a non-null Sound has a chunk that playEffect can
        // use.
        if (!made->chunk) made.reset();
    }
    Sound* result = made.get();
    // Failures are stored as null too, so a bad file is read and logged once rather than on each
    // request.
    sounds_.emplace(std::move(key), std::move(made));
    return result;
}

bool SdlAudioBackend::preloadEffect(const std::string& fullPath) {
    return sound(fullPath, 1.0f) != nullptr;
}

void SdlAudioBackend::applyVolume(int channel) {
    Mix_Volume(channel, mixerVolume(channelGain_[static_cast<size_t>(channel)] * effectsVolume_));
}

int SdlAudioBackend::playEffect(const std::string& fullPath, bool loop, float pitch, float pan,
                                float gain) {
    Sound* effect = sound(fullPath, pitch);
    if (!effect) return -1;
    // SDL_mixer picks a free channel and counts extra repeats: 0 plays once, -1 repeats until
    // halted. With no channel free the result is -1 and the effect is dropped.
    const int channel = Mix_PlayChannel(-1, effect->chunk, loop ? -1 : 0);
    if (channel < 0 || channel >= static_cast<int>(channelEffect_.size())) return -1;
    const float side = std::isfinite(pan) ? std::clamp(pan, -1.0f, 1.0f) : 0.0f;
    // Balance rather than constant power: a centred sound keeps full level
    // on both sides and panning only attenuates the far side.
    const auto left = static_cast<Uint8>(std::lround(255.0f * std::min(1.0f, 1.0f - side)));
    // A pan of 0.5 gives left 128 and right 255.
    const auto right = static_cast<Uint8>(std::lround(255.0f * std::min(1.0f, 1.0f + side)));
    Mix_SetPanning(channel, left, right);
    // Gains above 1 are kept, as the clamp comes after the effects volume: gain 2 at volume 0.5
    // plays at full level.
    channelGain_[static_cast<size_t>(channel)] = std::isfinite(gain) ? std::max(gain, 0.0f) : 1.0f;
    applyVolume(channel);
    const int id = nextId_++;
    if (nextId_ < 0) nextId_ = 0;
    channelEffect_[static_cast<size_t>(channel)] = id;
    return id;
}

void SdlAudioBackend::stopEffect(int id) {
    // A finished effect's channel may already play another sound under a
    // newer id, which is left alone.
    for (size_t channel = 0; channel < channelEffect_.size(); ++channel) {
        if (channelEffect_[channel] == id) {
            Mix_HaltChannel(static_cast<int>(channel));
            channelEffect_[channel] = -1;
        }
    }
}

void SdlAudioBackend::stopAllEffects() {
    Mix_HaltChannel(-1);
    std::fill(channelEffect_.begin(), channelEffect_.end(), -1);
}

void SdlAudioBackend::setEffectsVolume(float volume) {
    effectsVolume_ = std::clamp(volume, 0.0f, 1.0f);
    for (size_t channel = 0; channel < channelEffect_.size(); ++channel) {
        applyVolume(static_cast<int>(channel));
    }
}

bool SdlAudioBackend::preloadBackgroundMusic(const std::string& fullPath) {
    if (preloaded_ && preloadedPath_ == fullPath) return true;
    // Loaded before the old one is released, so a failed load leaves the earlier preloaded track
    // in place.
    Mix_Music* music = Mix_LoadMUS(fullPath.c_str());
    if (!music) {
        log("audio: cannot decode music %s (%s)", fullPath.c_str(), Mix_GetError());
        return false;
    }
    if (preloaded_) Mix_FreeMusic(preloaded_);
    preloaded_ = music;
    preloadedPath_ = fullPath;
    return true;
}

void SdlAudioBackend::playBackgroundMusic(const std::string& fullPath, bool loop) {
    Mix_HaltMusic();
    if (music_) {
        Mix_FreeMusic(music_);
        music_ = nullptr;
    }
    if (preloaded_ && preloadedPath_ == fullPath) {
        // Ownership moves to music_, so the track is freed once.
        music_ = std::exchange(preloaded_, nullptr);
        preloadedPath_.clear();
    } else {
        music_ = Mix_LoadMUS(fullPath.c_str());
    }
    if (!music_) {
        log("audio: cannot decode music %s (%s)", fullPath.c_str(), Mix_GetError());
        return;
    }
    // Unlike for channels, the count here is of whole plays, so 1 means once.
    if (Mix_PlayMusic(music_, loop ? -1 : 1) != 0) {
        log("audio: music did not start (%s)", Mix_GetError());
    }
}

void SdlAudioBackend::stopBackgroundMusic() {
    Mix_HaltMusic();
}

void SdlAudioBackend::pauseBackgroundMusic() {
    Mix_PauseMusic();
}

void SdlAudioBackend::resumeBackgroundMusic() {
    Mix_ResumeMusic();
}

bool SdlAudioBackend::isBackgroundMusicPlaying() const {
    // Mix_PlayingMusic stays nonzero while music is paused, hence the second test.
    return Mix_PlayingMusic() != 0 && Mix_PausedMusic() == 0;
}

void SdlAudioBackend::setBackgroundMusicVolume(float volume) {
    Mix_VolumeMusic(mixerVolume(volume));
}

}  // namespace engine::sdl
