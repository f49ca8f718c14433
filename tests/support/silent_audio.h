#pragma once

#include <string>

#include "platform/engine/audio_backend.h"

namespace testing_support {

// A sound device that plays nothing; a test overrides playEffect to learn
// which effects the game asked for.
class SilentAudio : public engine::AudioBackend {
  public:
    int playEffect(const std::string&, bool, float, float, float) override { return 0; }
    bool preloadEffect(const std::string&) override { return true; }
    void stopEffect(int) override {}
    void stopAllEffects() override {}
    void setEffectsVolume(float) override {}
    void playBackgroundMusic(const std::string&, bool) override {}
    void stopBackgroundMusic() override {}
    void pauseBackgroundMusic() override {}
    void resumeBackgroundMusic() override {}
    bool isBackgroundMusicPlaying() const override { return false; }
    void setBackgroundMusicVolume(float) override {}
};

}  // namespace testing_support
