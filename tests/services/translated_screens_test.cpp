// The game's screens in Turkish and in Arabic hold no English: every label a
// player reads comes from the language's table, whether its key is in the
// table or the screen once spelled the text out itself.

#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "analysis/background_runner.h"
#include "app/game_start.h"
#include "coach/review_scene.h"
#include "model/match_record_documents.h"
#include "model/user_info.h"
#include "navigation/scene_factory.h"
#include "platform/engine/label.h"
#include "platform/engine/node.h"
#include "platform/engine/scene.h"
#include "platform/engine/ui/button.h"
#include "review/match_reviews.h"
#include "rules/fallback_evaluator.h"
#include "services/localization.h"
#include "services/texts/text_table.h"
#include "shell/menu_scene.h"
#include "support/game_stage.h"
#include "support/played_match.h"
#include "support/stage_renderer.h"

namespace {

using navigation::Destination;

// Words of two or more ASCII letters, in lower case; a Turkish word with a
// letter of its own (ş, ğ, İ ...) is not one.
std::vector<std::string> latinWords(const std::string& text) {
    std::vector<std::string> words;
    std::string word;
    bool ascii = true;
    for (const char c : text + " ") {
        if (std::isalpha(static_cast<unsigned char>(c)) || (c & 0x80)) {
            ascii = ascii && !(c & 0x80);
            word += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            continue;
        }
        if (ascii && word.size() >= 2) words.push_back(word);
        word.clear();
        ascii = true;
    }
    return words;
}

std::set<std::string> vocabulary(std::span<const texts::TextEntry> table) {
    std::set<std::string> words;
    for (const auto& entry : table) {
        for (auto& word : latinWords(entry.text)) words.insert(std::move(word));
    }
    return words;
}

void collectTexts(const engine::Node* node, std::vector<std::string>& texts) {
    if (!node->isVisible()) return;
    if (const auto* label = dynamic_cast<const engine::Label*>(node)) {
        texts.push_back(label->getString());
    }
    if (const auto* button = dynamic_cast<const engine::Button*>(node)) {
        texts.push_back(button->getTitleText());
    }
    for (const engine::Node* child : node->getChildren()) collectTexts(child, texts);
}

class TranslatedScreensTest : public ::testing::TestWithParam<int> {
  protected:
    void SetUp() override {
        Localization::getInstance().fillValuesForLanguage(GetParam());
        ASSERT_TRUE(app::startGame());
        stage.advance(3.0f);  // the splash hands over to the menu
    }
    void TearDown() override {
        stage.finish();
        Localization::getInstance().fillValuesForLanguage(Localization::LANGUAGE_ENGLISH);
    }

    void open(Destination destination, int page = 0) {
        ASSERT_TRUE(navigation::SceneFactory::getInstance().replaceScene(destination, page));
        stage.advance(1.5f);
    }
    void pressOnMenu(int tag) {
        auto* menu = dynamic_cast<MenuScene*>(stage.find("menuScene"));
        ASSERT_NE(menu, nullptr);
        engine::Button* button = engine::Button::create();
        button->setTag(tag);
        menu->buttonPressed(button);
        stage.advance(2.0f);
    }
    // A word on the running screen that the language's own table never uses
    // is English when the English table uses it, or when the language is
    // written in a script of its own. `names` are shown as they are in every
    // language (the Position and Match IDs, written in Latin letters).
    void expectNoEnglish(const std::string& screen, const std::set<std::string>& names = {}) {
        const bool latinScript = GetParam() == Localization::LANGUAGE_TURKISH;
        const auto own = vocabulary(GetParam() == Localization::LANGUAGE_TURKISH ? texts::turkish()
                                                                                 : texts::arabic());
        const auto english = vocabulary(texts::english());
        std::vector<std::string> shown;
        collectTexts(stage.scene(), shown);
        EXPECT_FALSE(shown.empty()) << screen;
        for (std::string text : shown) {
            for (const std::string& name : names) {
                for (std::size_t at = text.find(name); at != std::string::npos;
                     at = text.find(name, at)) {
                    text.replace(at, name.size(), " ");
                }
            }
            for (const auto& word : latinWords(text)) {
                const bool foreign =
                    !own.contains(word) && (english.contains(word) || !latinScript);
                EXPECT_FALSE(foreign)
                    << screen << " shows \"" << word << "\" in \"" << text << "\"";
            }
        }
    }

    testing_support::GameStage stage{testing_support::recordingRenderer(1280, 720)};
};

TEST_P(TranslatedScreensTest, NoScreenShowsEnglish) {
    // Rich enough to see locked rooms, owned and locked market items.
    model::user_info account;
    account.level = 10;
    account.credits = 23456;
    account.save();
    open(Destination::MENU);
    expectNoEnglish("menu");
    pressOnMenu(MenuScene::ROOM_TAG);
    expectNoEnglish("bet selection");
    open(Destination::MENU);
    pressOnMenu(MenuScene::STATS_TAG);
    expectNoEnglish("statistics");
    open(Destination::MENU);
    pressOnMenu(MenuScene::TITLE_TAG);
    expectNoEnglish("credits");
    open(Destination::SETTINGS);
    expectNoEnglish("settings");
    for (int tab = 0; tab < 11; ++tab) {
        open(Destination::HELP, tab);
        expectNoEnglish("help page " + std::to_string(tab));
    }
    for (int tab = 0; tab < 3; ++tab) {
        open(Destination::MARKET, tab);
        expectNoEnglish("market tab " + std::to_string(tab));
    }
    open(Destination::DAILY_REWARD);
    expectNoEnglish("daily reward");
}

// The review of a finished match, its figures and worst decisions, and the
// moves of a game, the IDs of the positions and the plays' notation excepted.
TEST_P(TranslatedScreensTest, TheReviewShowsNoEnglish) {
    review::MatchReviews reviews([] { return std::make_unique<FallbackEvaluator>(); },
                                 std::make_unique<analysis::InlineRunner>());
    review::MatchReviews::install(&reviews);
    model::match_record::file_finished_record(testing_support::played_match(3, 7));
    open(Destination::REVIEW);
    for (int frame = 0; frame < 600; ++frame) {
        const auto* screen = dynamic_cast<ReviewScene*>(stage.find(ReviewScene::NAME));
        if (screen && screen->getReview()) break;
        stage.advance(0.05f);
    }
    auto* screen = dynamic_cast<ReviewScene*>(stage.find(ReviewScene::NAME));
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(screen->getReview());
    // Plays are written in the point notation the hint writes too, with the
    // bar and off as they are in every language.
    std::set<std::string> ids = {"bar/", "/off"};
    for (const auto& game : screen->getReview()->games) {
        for (const auto& action : game.actions) {
            ids.insert(action.positionId);
            ids.insert(action.matchId);
        }
    }
    expectNoEnglish("review of the match", ids);
    stage.tap(std::string(ReviewScene::NAME) + "/" + ReviewScene::kNextScope);
    expectNoEnglish("review of a game", ids);
    open(Destination::MENU);
    review::MatchReviews::install(nullptr);
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslatedScreensTest,
                         ::testing::Values(Localization::LANGUAGE_TURKISH,
                                           Localization::LANGUAGE_ARABIC));

}  // namespace
