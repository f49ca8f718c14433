#pragma once

#include <string>
#include <unordered_map>

// Every text the player reads, by key, in the language of the device. The
// language is chosen once per process; there is no switch inside the game.
// The lookups are static and use the single instance, so both
// Localization::localize(key) and Localization::getInstance().localize(key)
// read the same table.
class Localization {
  public:
    enum Language { LANGUAGE_ENGLISH = 1, LANGUAGE_TURKISH = 2, LANGUAGE_ARABIC = 3 };

    static Localization& getInstance();

    // A key that is not in the table yields "" (and is remembered as such), so
    // a label never shows the raw key.
    static std::string localize(const std::string& key);
    // The key's text with the argument in place of its "%s". Only that one
    // placeholder is recognised: any other '%' in a text stays as it is.
    static std::string localize(const std::string& key, const std::string& argument);
    // A player's name as the screens show it: the name of a player who never
    // chose one reads in the language of the texts, any other as it is.
    static std::string playerName(const std::string& name);

    // Chooses the language from the device and fills the table.
    void initialize();
    // Replaces the whole table with the texts of a language; any other value
    // leaves the table as it is.
    void fillValuesForLanguage(int language);

    int getLanguage() const { return language; }
    // The table for a device language code such as "tr" or "ar_EG".
    static int languageForCode(const std::string& code);

    Localization(const Localization&) = delete;
    Localization& operator=(const Localization&) = delete;

  private:
    Localization();

    int language = LANGUAGE_ENGLISH;
    std::unordered_map<std::string, std::string> values;
};
