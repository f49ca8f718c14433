#pragma once

#include <string>

#include "support/silent_audio.h"

namespace shell_test {

// A sound device that plays nothing and counts the button clicks it was
// asked for.
class ClickCounter final : public testing_support::SilentAudio {
  public:
    int clicks = 0;

    int playEffect(const std::string& fullPath, bool, float, float, float) override {
        if (fullPath.ends_with("click1.mp3")) ++clicks;
        return clicks;
    }
};

}  // namespace shell_test
