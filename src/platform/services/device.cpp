#include "platform/services/device.h"

#include <cctype>
#include <cstdlib>

namespace engine {

namespace {

std::string& current() {
    static std::string code = Device::languageFromEnvironment();
    return code;
}

bool& quitRequested() {
    static bool requested = false;
    return requested;
}

}  // namespace

const std::string& Device::getLanguageCode() {
    return current();
}

void Device::requestQuit() {
    quitRequested() = true;
}

bool Device::isQuitRequested() {
    return quitRequested();
}

void Device::setLanguageCode(const std::string& code) {
    current() = code;
}

std::string Device::languageFromEnvironment() {
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(var);
        if (!value || !*value) continue;
        std::string code;
        for (const char* p = value; *p && std::isalpha(static_cast<unsigned char>(*p)); ++p) {
            code.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(*p))));
        }
        // "C" and "POSIX" name no language.
        if (code.size() >= 2 && code != "posix") return code.substr(0, 2);
    }
    return "en";
}

}  // namespace engine
