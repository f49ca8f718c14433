/*
 * Checks the English, Turkish and Arabic text tables against each other, then the lookups made
 * through the shared Localization instance. The table tests read the entries directly and pair
 * them by index, which works because the first test demands the same keys in the same order. The
 * lookup tests choose a language either by table number or through the device's language code
 * followed by initialize. Both the instance and the device code outlive a test, so the fixture
 * sets them back to English after each one.
 */
#include "services/localization.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/engine/utf8.h"
#include "platform/services/device.h"
#include "services/texts/text_table.h"

namespace {

// Pairs a language number with a view of its table. The span does not own the entries; they belong
// to the text tables.
struct LanguageTable {
    int language;
    std::span<const texts::TextEntry> entries;
};

// The table tests loop over this list, so a new language is checked only once it has a row here.
const LanguageTable kTables[] = {
    {Localization::LANGUAGE_ENGLISH, texts::english()},
    {Localization::LANGUAGE_TURKISH, texts::turkish()},
    {Localization::LANGUAGE_ARABIC, texts::arabic()},
};

std::size_t countOf(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    // The search resumes one character after each match, so overlapping matches count as well.
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

// Leaves the shared instance as a fresh English process would have it.
class LocalizationTest : public ::testing::Test {
  protected:
    void TearDown() override {
        // The code has to be set before initialize, which picks the table by it. The other order
        // would leave the language of the last test in place.
        engine::Device::setLanguageCode("en");
        Localization::getInstance().initialize();
    }

    // Returns the shared instance, not a copy, so a later call changes what earlier references
    // show.
    static Localization& forDevice(const std::string& code) {
        engine::Device::setLanguageCode(code);
        Localization::getInstance().initialize();
        return Localization::getInstance();
    }
};

TEST_F(LocalizationTest, EveryLanguageHasEveryKeyInTheSameOrderAndNoEmptyText) {
    const auto english = texts::english();
    std::set<std::string> keys;
    // insert reports false for a key already in the set, which makes a duplicate in the English
    // table fail by name.
    for (const auto& entry : english) EXPECT_TRUE(keys.insert(entry.key).second) << entry.key;
    for (const auto& table : kTables) {
        // An assertion that ends the test, because the loop below indexes both tables by the
        // English size and would run past the end of a shorter one.
        ASSERT_EQ(table.entries.size(), english.size()) << table.language;
        for (std::size_t i = 0; i < english.size(); ++i) {
            // Compares the characters of the keys, not their addresses, as each table has its own
            // entries.
            EXPECT_STREQ(table.entries[i].key, english[i].key) << table.language;
            EXPECT_STRNE(table.entries[i].text, "") << table.language << " " << english[i].key;
        }
    }
}

// A translation that dropped or doubled its placeholder would lose the
// number it is meant to show, or repeat it; the lookup fills one "%s" only.
TEST_F(LocalizationTest, TranslationsKeepThePlaceholderOfTheirKey) {
    const auto english = texts::english();
    for (const auto& table : kTables) {
        for (std::size_t i = 0; i < english.size(); ++i) {
            const std::string text = table.entries[i].text;
            SCOPED_TRACE(std::to_string(table.language) + " " + english[i].key);
            // Three counts work together: the translation has as many "%s" as the English text, at
            // most one, and no other percent sign. A text ending in "50%" would count one "%" but
            // no "%s" and fail the last check.
            EXPECT_EQ(countOf(text, "%s"), countOf(english[i].text, "%s"));
            EXPECT_LE(countOf(text, "%s"), 1u);
            EXPECT_EQ(countOf(text, "%"), countOf(text, "%s"));
        }
    }
}

bool holdsArabicLetter(const std::string& text) {
    // Decoding comes first because an Arabic letter takes two bytes in UTF-8 and the range is
    // given in code points. One letter is enough, so a text that mixes Arabic with Latin words or
    // digits passes; digits and punctuation alone do not.
    for (const char32_t c : engine::utf8::decode(text)) {
        if (c >= 0x0620 && c <= 0x064A) return true;
    }
    return false;
}

// A key left in English shows a Turkish or Arabic player a foreign word: every
// text differs from the English one, and every Arabic text holds Arabic
// letters, but for the keys listed here on purpose.
TEST_F(LocalizationTest, EveryTextIsTranslated) {
    // Brand words, bare numbers and format-only texts would read the same in
    // every language; none of the tables holds one today.
    const std::set<std::string> sameOnPurpose = {};
    const auto english = texts::english();
    for (const auto& table : kTables) {
        if (table.language == Localization::LANGUAGE_ENGLISH) continue;
        for (std::size_t i = 0; i < english.size(); ++i) {
            const std::string key = english[i].key;
            // A key listed here skips both checks below, the one against the English text and the
            // one for Arabic letters.
            if (sameOnPurpose.contains(key)) continue;
            const std::string text = table.entries[i].text;
            SCOPED_TRACE(std::to_string(table.language) + " " + key + ": " + text);
            EXPECT_NE(text, english[i].text);
            // Turkish is written in Latin letters, so for that table a difference from the English
            // text is all that can be asked.
            if (table.language == Localization::LANGUAGE_ARABIC) {
                EXPECT_TRUE(holdsArabicLetter(text));
            }
        }
    }
}

TEST_F(LocalizationTest, QuotedTextsReadExactlyAsWritten) {
    struct Case {
        int language;
        const char* key;
        const char* text;
    };
    // These texts are fixed word for word, so changing one in its table means changing it here as
    // well. "%s" appears as written because this lookup passes no argument.
    const Case cases[] = {
        {Localization::LANGUAGE_ENGLISH, "SB_TOTAL", "Total"},
        {Localization::LANGUAGE_ENGLISH, "ASK_QUIT",
         "Are you sure you want to quit the game? It will be counted as a BACKGAMMON loss!"},
        {Localization::LANGUAGE_ENGLISH, "ASK_DOUBLE",
         "Your rival wants to double. Accept to continue playing. If you reject, it will be "
         "counted as a loss!"},
        {Localization::LANGUAGE_ENGLISH, "WAIT_FOR_DOUBLE",
         "You offered a double. Waiting for your opponent's answer. If your opponent rejects, "
         "you win automatically!"},
        {Localization::LANGUAGE_ENGLISH, "STANDARD_LOSE", "Standard Round Losses:"},
        {Localization::LANGUAGE_ENGLISH, "NEW_ITEM", "+%s NEW ITEM"},
        {Localization::LANGUAGE_ENGLISH, "NEW_ITEMS", "+%s NEW ITEMS"},
        {Localization::LANGUAGE_ENGLISH, "SOUNDMUSIC", "Sounds & Music"},
        {Localization::LANGUAGE_ENGLISH, "NO_OF_WINS", "Number of Wins:"},
        {Localization::LANGUAGE_ENGLISH, "MT_Boards", "Boards"},
        {Localization::LANGUAGE_TURKISH, "EG_WIN", "KAZANDINIZ!"},
        {Localization::LANGUAGE_TURKISH, "EG_LOSE", "KAYBETTİNİZ"},
        {Localization::LANGUAGE_TURKISH, "ROLL", "ZAR AT"},
        {Localization::LANGUAGE_TURKISH, "REROLL", "TEKRAR"},
        {Localization::LANGUAGE_TURKISH, "DOUBLE", "KATLA"},
        {Localization::LANGUAGE_TURKISH, "GAMMON", "Mars"},
        {Localization::LANGUAGE_TURKISH, "BACKGAMMON", "Tavla"},
        {Localization::LANGUAGE_TURKISH, "ASK_QUIT",
         "Oyundan çıkmak istediğinize emin misiniz? Bu, tavla (çifte mars) yenilgisi "
         "sayılacak!"},
        {Localization::LANGUAGE_TURKISH, "ASK_BUY",
         "Bu ürünü %s krediye almak istediğinize emin misiniz?"},
        {Localization::LANGUAGE_TURKISH, "ON", "AÇIK"},
        {Localization::LANGUAGE_TURKISH, "OFF", "KAPALI"},
        {Localization::LANGUAGE_TURKISH, "DEFAULT_NAME", "Oyuncu"},
        {Localization::LANGUAGE_TURKISH, "REFERENCE",
         "Bütün tanımlar https://www.bkgm.com/gloss/ adresinden çevrilmiştir."},
        {Localization::LANGUAGE_ENGLISH, "REFERENCE",
         "All definitions are taken from https://www.bkgm.com/gloss/"},
    };
    auto& texts = Localization::getInstance();
    for (const auto& c : cases) {
        // The table is filled anew for each case, so cases may stand in any order and mix
        // languages.
        texts.fillValuesForLanguage(c.language);
        EXPECT_EQ(texts.localize(c.key), c.text) << c.language << " " << c.key;
    }
}

TEST_F(LocalizationTest, TheArgumentTakesThePlaceOfThePlaceholder) {
    struct Case {
        int language;
        const char* key;
        const char* argument;
        const char* text;
    };
    // The argument goes wherever the translation has its placeholder: "3" opens the English "3.
    // DAY" but closes the Arabic text for the same key. It is inserted as given, so "1.5K" and
    // "01:02:03" arrive unformatted.
    const Case cases[] = {
        {Localization::LANGUAGE_ENGLISH, "NTH_DAY", "3", "3. DAY"},
        {Localization::LANGUAGE_TURKISH, "NTH_DAY", "3", "3. GÜN"},
        {Localization::LANGUAGE_ARABIC, "NTH_DAY", "3", "اليوم 3"},
        {Localization::LANGUAGE_ENGLISH, "NEXT_REWARD", "01:02:03", "NEXT: 01:02:03"},
        {Localization::LANGUAGE_TURKISH, "NEW_ITEMS", "2", "+2 YENİ ÜRÜN"},
        {Localization::LANGUAGE_ENGLISH, "ASK_BUY", "1.5K",
         "Are you sure you want to buy this product for 1.5K credits?"},
        {Localization::LANGUAGE_TURKISH, "MORE_XP", "1.5", "1.5 fazla XP"},
        // The argument is text, never read as a format of its own.
        {Localization::LANGUAGE_ENGLISH, "NTH_DAY", "%s%n%d", "%s%n%d. DAY"},
        // A text without a placeholder stays as it is.
        {Localization::LANGUAGE_ENGLISH, "CLOSE", "3", "CLOSE"},
        {Localization::LANGUAGE_ENGLISH, "NO_SUCH_KEY", "3", ""},
    };
    auto& texts = Localization::getInstance();
    for (const auto& c : cases) {
        texts.fillValuesForLanguage(c.language);
        EXPECT_EQ(texts.localize(c.key, c.argument), c.text) << c.language << " " << c.key;
    }
}

TEST_F(LocalizationTest, AMissingKeyGivesAnEmptyTextEveryTime) {
    auto& texts = Localization::getInstance();
    // The same missing key is asked for twice to show that the first miss leaves nothing behind
    // that changes the second answer.
    EXPECT_EQ(texts.localize("NOT_A_KEY"), "");
    EXPECT_EQ(texts.localize("NOT_A_KEY"), "");
    EXPECT_EQ(texts.localize(""), "");
}

TEST_F(LocalizationTest, TheDeviceLanguageChoosesTheTable) {
    struct Case {
        const char* code;
        int language;
        const char* dailyReward;
    };
    // Only the language part of the code counts, in either letter case and with a region after "_"
    // or "-". It must match as a whole: "trk" starts with "tr" and still gives English, as do "de"
    // and other codes without a table.
    const Case cases[] = {
        {"tr", Localization::LANGUAGE_TURKISH, "GÜNLÜK HEDİYE"},
        {"tr_TR.UTF-8", Localization::LANGUAGE_TURKISH, "GÜNLÜK HEDİYE"},
        {"TR", Localization::LANGUAGE_TURKISH, "GÜNLÜK HEDİYE"},
        {"ar", Localization::LANGUAGE_ARABIC, "المكافأة اليومية"},
        {"ar-EG", Localization::LANGUAGE_ARABIC, "المكافأة اليومية"},
        {"en", Localization::LANGUAGE_ENGLISH, "DAILY REWARD"},
        {"de", Localization::LANGUAGE_ENGLISH, "DAILY REWARD"},
        {"trk", Localization::LANGUAGE_ENGLISH, "DAILY REWARD"},
        {"", Localization::LANGUAGE_ENGLISH, "DAILY REWARD"},
    };
    for (const auto& c : cases) {
        auto& texts = forDevice(c.code);
        // The number and a looked-up text are both checked, so a language that is recorded without
        // its table being filled would fail.
        EXPECT_EQ(texts.getLanguage(), c.language) << c.code;
        EXPECT_EQ(texts.localize("DAILY_REWARD"), c.dailyReward) << c.code;
    }
}

TEST_F(LocalizationTest, AnUnknownDeviceLanguageShowsEveryTextInEnglish) {
    auto& texts = forDevice("fr");
    // Goes through the whole English table, so a single key left over from another language would
    // show.
    for (const auto& entry : texts::english()) EXPECT_EQ(texts.localize(entry.key), entry.text);
}

TEST_F(LocalizationTest, AnUnknownTableNumberLeavesTheTextsAlone) {
    auto& texts = forDevice("tr");
    // The tables are numbered 1 to 3 here, so 0 and 4 lie just outside either end. The language is
    // Turkish beforehand because a silent fall back to English would go unnoticed if English were
    // already set.
    for (int language : {0, 4, -1}) texts.fillValuesForLanguage(language);
    EXPECT_EQ(texts.getLanguage(), Localization::LANGUAGE_TURKISH);
    EXPECT_EQ(texts.localize("ROLL"), "ZAR AT");
}

}  // namespace
