/*
 * Passes the game's sound calls on to one installed backend and remembers the two volumes itself.
 * A call that names a sound first looks for a backend, then turns the name into a full path, and
 * goes on only when both exist. The backend pointer and the volumes share one static state, so a
 * volume set while no backend is installed is kept until one arrives.
 */
#include "platform/engine/audio_engine.h"

#include <algorithm>

#include "platform/services/file_utils.h"
#include "platform/services/log.h"

namespace engine {

namespace {

struct AudioState {
    AudioBackend* backend = nullptr;
    float effectsVolume = 1.0f;
    float musicVolume = 1.0f;
};

// Built on first use, so a call made during another file's static initialisation still finds it
// constructed.
AudioState& state() {
    static AudioState s;
    return s;
}

// The full path of a sound, or "" (logged once per call) when it is missing.
std::string resolve(const std::string& name) {
    auto full = FileUtils::getInstance().fullPathForFilename(name);
    if (full.empty()) log("sound not found: %s", name.c_str());
    return full;
}

}  // namespace

void AudioEngine::setBackend(AudioBackend* backend) {
    auto& s = state();
    s.backend = backend;
    // A backend installed late, or swapped in, starts at the volumes already chosen instead of its
    // own defaults.
    if (backend) {
        backend->setEffectsVolume(s.effectsVolume);
        backend->setBackgroundMusicVolume(s.musicVolume);
    }
}

AudioBackend* AudioEngine::backend() {
    return state().backend;
}

void AudioEngine::preloadEffect(const std::string& name) {
    auto* b = state().backend;
    if (!b) return;
    auto full = resolve(name);
    if (!full.empty()) b->preloadEffect(full);
}

// Returns -1 without a backend or when the file is missing. stopEffect ignores negative ids, so a
// caller may hand the result back unchecked.
int AudioEngine::playEffect(const std::string& name, bool loop, float pitch, float pan,
                            float gain) {
    auto* b = state().backend;
    if (!b) return -1;
    auto full = resolve(name);
    return full.empty() ? -1 : b->playEffect(full, loop, pitch, pan, gain);
}

void AudioEngine::stopEffect(int id) {
    if (auto* b = state().backend; b && id >= 0) b->stopEffect(id);
}

void AudioEngine::stopAllEffects() {
    if (auto* b = state().backend) b->stopAllEffects();
}

void AudioEngine::setEffectsVolume(float volume) {
    auto& s = state();
    // The clamped value is what gets stored, sent and later returned: 1.5 becomes 1 and -0.2
    // becomes 0.
    s.effectsVolume = std::clamp(volume, 0.0f, 1.0f);
    if (s.backend) s.backend->setEffectsVolume(s.effectsVolume);
}

float AudioEngine::getEffectsVolume() {
    return state().effectsVolume;
}

void AudioEngine::preloadBackgroundMusic(const std::string& name) {
    auto* b = state().backend;
    if (!b) return;
    auto full = resolve(name);
    if (!full.empty()) b->preloadBackgroundMusic(full);
}

void AudioEngine::playBackgroundMusic(const std::string& name, bool loop) {
    auto* b = state().backend;
    if (!b) return;
    auto full = resolve(name);
    if (!full.empty()) b->playBackgroundMusic(full, loop);
}

void AudioEngine::stopBackgroundMusic() {
    if (auto* b = state().backend) b->stopBackgroundMusic();
}

void AudioEngine::pauseBackgroundMusic() {
    if (auto* b = state().backend) b->pauseBackgroundMusic();
}

void AudioEngine::resumeBackgroundMusic() {
    if (auto* b = state().backend) b->resumeBackgroundMusic();
}

bool AudioEngine::isBackgroundMusicPlaying() {
    auto* b = state().backend;
    return b && b->isBackgroundMusicPlaying();
}

void AudioEngine::setBackgroundMusicVolume(float volume) {
    auto& s = state();
    s.musicVolume = std::clamp(volume, 0.0f, 1.0f);
    if (s.backend) s.backend->setBackgroundMusicVolume(s.musicVolume);
}

float AudioEngine::getBackgroundMusicVolume() {
    return state().musicVolume;
}

}  // namespace engine
