#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/audio_backend.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace engine::sdl {

// AudioBackend over SDL_mixer. Effects are decoded once and kept; a pitch
// other than 1 plays a resampled copy made on first use.
class SdlAudioBackend final : public AudioBackend {
  public:
    // Null (logged) when no audio device can be opened; the game then runs
    // without sound. With SDL_AUDIODRIVER=dummy a silent device opens.
    static std::unique_ptr<SdlAudioBackend> create();
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    bool preloadEffect(const std::string& fullPath) override;
    int playEffect(const std::string& fullPath, bool loop, float pitch, float pan,
                   float gain) override;
    void stopEffect(int id) override;
    void stopAllEffects() override;
    void setEffectsVolume(float volume) override;
    bool preloadBackgroundMusic(const std::string& fullPath) override;
    void playBackgroundMusic(const std::string& fullPath, bool loop) override;
    void stopBackgroundMusic() override;
    void pauseBackgroundMusic() override;
    void resumeBackgroundMusic() override;
    bool isBackgroundMusicPlaying() const override;
    void setBackgroundMusicVolume(float volume) override;

  private:
    struct Sound;
    SdlAudioBackend() = default;
    bool open();
    Sound* sound(const std::string& fullPath, float pitch);
    void applyVolume(int channel);

    // (path, snapped pitch) -> decoded sound; null entries mark files that
    // could not be decoded.
    std::map<std::pair<std::string, float>, std::unique_ptr<Sound>> sounds_;
    std::vector<int> channelEffect_;  // id playing on each mixer channel
    std::vector<float> channelGain_;
    int nextId_ = 0;
    float effectsVolume_ = 1.0f;
    Mix_Music* music_ = nullptr;  // the track playing or last played
    // A track decoded ahead of its playing, until it plays or another is
    // preloaded.
    Mix_Music* preloaded_ = nullptr;
    std::string preloadedPath_;
    int channels_ = 2;
    bool audioStarted_ = false;
    bool mixerOpen_ = false;
};

}  // namespace engine::sdl
