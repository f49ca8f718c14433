#include "services/localization.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/services/device.h"
#include "services/texts/text_table.h"

namespace {

struct LanguageTable {
    int language;
    std::span<const texts::TextEntry> entries;
};

const LanguageTable kTables[] = {
    {Localization::LANGUAGE_ENGLISH, texts::english()},
    {Localization::LANGUAGE_TURKISH, texts::turkish()},
    {Localization::LANGUAGE_ARABIC, texts::arabic()},
};

std::size_t countOf(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

// Leaves the shared instance as a fresh English process would have it.
class LocalizationTest : public ::testing::Test {
  protected:
    void TearDown() override {
        engine::Device::setLanguageCode("en");
        Localization::getInstance().initialize();
    }

    static Localization& forDevice(const std::string& code) {
        engine::Device::setLanguageCode(code);
        Localization::getInstance().initialize();
        return Localization::getInstance();
    }
};

TEST_F(LocalizationTest, EveryLanguageHasEveryKeyInTheSameOrderAndNoEmptyText) {
    const auto english = texts::english();
    std::set<std::string> keys;
    for (const auto& entry : english) EXPECT_TRUE(keys.insert(entry.key).second) << entry.key;
    EXPECT_EQ(keys.size(), 112u);
    for (const auto& table : kTables) {
        ASSERT_EQ(table.entries.size(), english.size()) << table.language;
        for (std::size_t i = 0; i < english.size(); ++i) {
            EXPECT_STREQ(table.entries[i].key, english[i].key) << table.language;
            EXPECT_STRNE(table.entries[i].text, "") << table.language << " " << english[i].key;
        }
    }
}

// A translation that dropped or doubled its placeholder would lose the
// number it is meant to show, or repeat it.
TEST_F(LocalizationTest, TranslationsKeepTheSinglePlaceholderOfTheirKey) {
    const std::set<std::string> withArgument = {"NTH_DAY", "NEXT_REWARD", "NEW_ITEMS", "ASK_BUY",
                                                "MORE_XP"};
    for (const auto& table : kTables) {
        for (const auto& entry : table.entries) {
            const std::string text = entry.text;
            SCOPED_TRACE(std::to_string(table.language) + " " + entry.key);
            EXPECT_EQ(countOf(text, "%s"), withArgument.contains(entry.key) ? 1u : 0u);
            EXPECT_EQ(countOf(text, "%"), countOf(text, "%s"));
        }
    }
}

// The Arabic table carries the English text for the glossary terms, the two
// badge-table headings, the definitions and everything from MARKET on; the
// Turkish table only for ON, OFF and MARKET. The notices about the saved
// progress are translated in both.
TEST_F(LocalizationTest, TablesKeepEnglishWhereTheGameShowsEnglish) {
    const auto english = texts::english();
    const auto turkish = texts::turkish();
    const auto arabic = texts::arabic();
    const std::set<std::string> arabicTerms = {"GAMMON",     "PIP",          "ROLL_DOUBLE",  "FAN",
                                               "MAKE_POINT", "DECISION_DIE", "CLOSED_BOARD", "SHOT",
                                               "REQ_GAME",   "WIN_PERCENT"};
    bool fromMarket = false;
    for (std::size_t i = 0; i < english.size(); ++i) {
        const std::string key = english[i].key;
        fromMarket = fromMarket || key == "MARKET";
        const bool arabicKeepsEnglish =
            !key.starts_with("NOTICE_") &&
            (fromMarket || arabicTerms.contains(key) || key.starts_with("DEF_"));
        SCOPED_TRACE(key);
        EXPECT_EQ(std::string(arabic[i].text) == english[i].text, arabicKeepsEnglish);
        EXPECT_EQ(std::string(turkish[i].text) == english[i].text,
                  key == "ON" || key == "OFF" || key == "MARKET");
    }
}

TEST_F(LocalizationTest, QuotedTextsReadExactlyAsWritten) {
    struct Case {
        int language;
        const char* key;
        const char* text;
    };
    const Case cases[] = {
        {Localization::LANGUAGE_ENGLISH, "SB_TOTAL", "Total"},
        {Localization::LANGUAGE_ENGLISH, "ASK_QUIT",
         "Are you sure you want to quit the game? This will be counted as BACKGAMMON!"},
        {Localization::LANGUAGE_ENGLISH, "ASK_DOUBLE",
         "Your rival wants to double. Accept to continue playing. If you reject it will be "
         "counted as loose!"},
        {Localization::LANGUAGE_ENGLISH, "SOUNDMUSIC", "Sounds&Music"},
        {Localization::LANGUAGE_ENGLISH, "NO_OF_WINS", "Number of Wins"},
        {Localization::LANGUAGE_ENGLISH, "MT_Boards", "Boards"},
        {Localization::LANGUAGE_TURKISH, "EG_WIN", "KAZANDINIZ!"},
        {Localization::LANGUAGE_TURKISH, "EG_LOSE", "KAYBETTİNİZ"},
        {Localization::LANGUAGE_TURKISH, "ROLL", "ZAR AT"},
        {Localization::LANGUAGE_TURKISH, "REROLL", "TEKRAR"},
        {Localization::LANGUAGE_TURKISH, "DOUBLE", "KATLA"},
        {Localization::LANGUAGE_TURKISH, "GAMMON", "Mars"},
        {Localization::LANGUAGE_TURKISH, "BACKGAMMON", "Tavla"},
        {Localization::LANGUAGE_TURKISH, "ASK_QUIT",
         "Oyundan çıkmak istediğinize emin misiniz? bu mars olarak sayılacak!"},
        {Localization::LANGUAGE_TURKISH, "ASK_BUY",
         "Bu ürünü %s krediye almak istediğinize emin misiniz?"},
        {Localization::LANGUAGE_TURKISH, "ON", "ON"},
        {Localization::LANGUAGE_TURKISH, "OFF", "OFF"},
        {Localization::LANGUAGE_TURKISH, "MARKET", "MARKET"},
        {Localization::LANGUAGE_TURKISH, "REFERENCE",
         "Bütün tanımlar https://www.bkgm.com/gloss/ adresinden çevrilmiştir."},
        {Localization::LANGUAGE_ENGLISH, "REFERENCE",
         "all definitions are taken from https://www.bkgm.com/gloss/"},
        {Localization::LANGUAGE_ARABIC, "REFERENCE",
         "جميع التعاريف مأخوذة من https://www.bkgm.com/gloss/"},
    };
    auto& texts = Localization::getInstance();
    for (const auto& c : cases) {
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
        EXPECT_EQ(texts.getLanguage(), c.language) << c.code;
        EXPECT_EQ(texts.localize("DAILY_REWARD"), c.dailyReward) << c.code;
    }
}

TEST_F(LocalizationTest, AnUnknownDeviceLanguageShowsEveryTextInEnglish) {
    auto& texts = forDevice("fr");
    for (const auto& entry : texts::english()) EXPECT_EQ(texts.localize(entry.key), entry.text);
}

TEST_F(LocalizationTest, AnUnknownTableNumberLeavesTheTextsAlone) {
    auto& texts = forDevice("tr");
    for (int language : {0, 4, -1}) texts.fillValuesForLanguage(language);
    EXPECT_EQ(texts.getLanguage(), Localization::LANGUAGE_TURKISH);
    EXPECT_EQ(texts.localize("ROLL"), "ZAR AT");
}

}  // namespace
