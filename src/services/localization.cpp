/*
 * Answers text lookups from one hash map that holds the texts of the active language. The first
 * getInstance call builds the instance, which reads the device's language code, turns it into a
 * language number and copies the matching built-in table into the map. The static lookups,
 * playerName included, then read that same map.
 */
#include "services/localization.h"

#include <cctype>
#include <span>

#include "model/user_info.h"
#include "platform/services/device.h"
#include "platform/services/log.h"
#include "services/texts/text_table.h"

namespace {

constexpr std::string_view kPlaceholder = "%s";

std::span<const texts::TextEntry> tableFor(int language) {
    switch (language) {
        case Localization::LANGUAGE_ENGLISH:
            return texts::english();
        case Localization::LANGUAGE_TURKISH:
            return texts::turkish();
        case Localization::LANGUAGE_ARABIC:
            return texts::arabic();
        default:
            return {};
    }
}

}  // namespace

Localization& Localization::getInstance() {
    static Localization instance;
    return instance;
}

Localization::Localization() {
    // Runs while getInstance is still building its static object, so nothing called from here may
    // use localize, which would enter getInstance again.
    initialize();
}

// Compares only the part before the first separator, in lower case: "ar_EG" gives "ar" and "TR-tr"
// gives "tr". An empty code or another language ends up as English.
int Localization::languageForCode(const std::string& code) {
    std::string primary;
    for (char c : code) {
        if (c == '_' || c == '-' || c == '.' || c == '@') break;
        // std::tolower is undefined for negative values, which a plain char can hold, hence the
        // cast to unsigned char.
        primary += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    if (primary == "tr") return LANGUAGE_TURKISH;
    if (primary == "ar") return LANGUAGE_ARABIC;
    return LANGUAGE_ENGLISH;
}

void Localization::initialize() {
    const std::string& code = engine::Device::getLanguageCode();
    language = languageForCode(code);
    fillValuesForLanguage(language);
    engine::log("texts: table %d for the device language '%s'", language, code.c_str());
}

void Localization::fillValuesForLanguage(int newLanguage) {
    const auto table = tableFor(newLanguage);
    // Tested before anything is changed, so an unknown number keeps both the old language and its
    // texts.
    if (table.empty()) return;
    language = newLanguage;
    values.clear();
    for (const auto& entry : table) values.emplace(entry.key, entry.text);
}

std::string Localization::localize(const std::string& key) {
    return getInstance().values[key];
}

std::string Localization::localize(const std::string& key, const std::string& argument) {
    // Works on a copy, so the stored text keeps its "%s" for the next call: "NEXT: %s" with "50"
    // gives "NEXT: 50".
    std::string text = getInstance().values[key];
    const auto at = text.find(kPlaceholder);
    if (at != std::string::npos) text.replace(at, kPlaceholder.size(), argument);
    return text;
}

std::string Localization::playerName(const std::string& name) {
    return name == model::user_info::kDefaultName ? localize("DEFAULT_NAME") : name;
}
