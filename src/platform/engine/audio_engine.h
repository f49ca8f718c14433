#pragma once

#include <string>

#include "platform/engine/audio_backend.h"

namespace engine {

// The game's audio API. Names are asset names, resolved through the search
// paths. Without a backend (headless tests, no sound device) every call is a
// quiet no-op, so the game runs the same either way.
class AudioEngine {
  public:
    // The backend is owned by the caller and must outlive its use; null
    // detaches it.
    static void setBackend(AudioBackend* backend);
    static AudioBackend* backend();

    static void preloadEffect(const std::string& name);
    static int playEffect(const std::string& name, bool loop = false, float pitch = 1.0f,
                          float pan = 0.0f, float gain = 1.0f);
    static void stopEffect(int id);
    static void stopAllEffects();
    static void setEffectsVolume(float volume);
    static float getEffectsVolume();

    // Readies the track so that its first playing starts at once.
    static void preloadBackgroundMusic(const std::string& name);
    static void playBackgroundMusic(const std::string& name, bool loop = true);
    static void stopBackgroundMusic();
    static void pauseBackgroundMusic();
    static void resumeBackgroundMusic();
    static bool isBackgroundMusicPlaying();
    static void setBackgroundMusicVolume(float volume);
    static float getBackgroundMusicVolume();
};

}  // namespace engine
