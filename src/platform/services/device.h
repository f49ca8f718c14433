#pragma once

#include <string>

namespace engine {

// Facts about the device the game runs on.
class Device {
  public:
    // The device language as a two-letter ISO 639-1 code ("en", "tr", "ar").
    // The desktop sets it from --language or the environment at start-up.
    static const std::string& getLanguageCode();
    static void setLanguageCode(const std::string& code);
    // Reads LC_ALL, LC_MESSAGES and LANG in that order; "en" when none is set.
    static std::string languageFromEnvironment();

    // The game asks to be closed, as a phone's back key closes an app from
    // its first screen; the frame loop ends at the next chance.
    static void requestQuit();
    static bool isQuitRequested();
};

}  // namespace engine
