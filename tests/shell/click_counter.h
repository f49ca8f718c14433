/*
 * Replaces the audio device in the shell tests, counting the click sound and ignoring other calls,
 * so a test can compare clicks before and after a press.
 */
#pragma once

#include <string>

#include "platform/engine/audio_backend.h"

namespace shell_test {

// A sound device that plays nothing and counts the button clicks it was
// asked for.
class ClickCounter final : public engine::AudioBackend {
  public:
    int clicks = 0;

    int playEffect(const std::string& fullPath, bool, float, float, float) override {
        // The path arrives in full, so just its ending is compared; other effects, click2.mp3
        // among them, do not count.
        if (fullPath.ends_with("click1.mp3")) ++clicks;
        return clicks;
    }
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

}  // namespace shell_test
