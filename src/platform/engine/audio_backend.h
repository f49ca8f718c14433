#pragma once

#include <string>

namespace engine {

// What the engine's audio API needs from a sound device. Paths are full
// paths; effects are WAV, OGG or MP3, the background track MP3 or OGG.
class AudioBackend {
  public:
    virtual ~AudioBackend() = default;
    virtual bool preloadEffect(const std::string& fullPath) = 0;
    // Returns an id for stopping it, or -1 when it could not play.
    virtual int playEffect(const std::string& fullPath, bool loop, float pitch, float pan,
                           float gain) = 0;
    virtual void stopEffect(int id) = 0;
    virtual void stopAllEffects() = 0;
    virtual void setEffectsVolume(float volume) = 0;  // 0..1
    // Decodes the track ahead of its first playing; false when it cannot be
    // decoded, or when this device streams music only as it plays it.
    virtual bool preloadBackgroundMusic(const std::string& fullPath) {
        (void)fullPath;
        return false;
    }
    virtual void playBackgroundMusic(const std::string& fullPath, bool loop) = 0;
    virtual void stopBackgroundMusic() = 0;
    virtual void pauseBackgroundMusic() = 0;
    virtual void resumeBackgroundMusic() = 0;
    virtual bool isBackgroundMusicPlaying() const = 0;
    virtual void setBackgroundMusicVolume(float volume) = 0;  // 0..1
};

}  // namespace engine
