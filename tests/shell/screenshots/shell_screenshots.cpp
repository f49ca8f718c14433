// A guided walk through every screen and popup of the game, drawn offscreen
// with the real renderer on a fresh data folder and saved as PNG files, for
// looking at layouts in every language, art bucket and frame shape:
//   shell_screenshots OUTPUT_DIR [WIDTHxHEIGHT] [en|tr|ar]
// Each picture is OUTPUT_DIR/<screen>-<language>-<width>x<height>.png. The
// exit status is 1 when a screen could not be opened or saved.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "app/background_reviews.h"
#include "app/game_start.h"
#include "coach/review_scene.h"
#include "match/double_offer_popups.h"
#include "match/game_scene.h"
#include "match/match_links.h"
#include "match/saved/saved_match_documents.h"
#include "model/convert.h"
#include "model/game_data.h"
#include "model/match_record_documents.h"
#include "model/pref_data.h"
#include "model/round_result.h"
#include "model/saved_game_data.h"
#include "model/user_gen_info.h"
#include "model/user_info.h"
#include "navigation/scene_factory.h"
#include "platform/engine/director.h"
#include "platform/engine/node.h"
#include "platform/engine/scene.h"
#include "platform/engine/ui/button.h"
#include "platform/services/device.h"
#include "services/localization.h"
#include "shell/menu_scene.h"
#include "shell/no_money_popup.h"
#include "shell/shell_links.h"
#include "support/game_stage.h"
#include "support/offscreen_renderer.h"
#include "support/played_match.h"
#include "table/board_state.h"
#include "widgets/tarn_base_layer.h"

#ifdef BG_WALK_ECONOMY
#include "economy/market/market_scene.h"
#include "economy/market_bar.h"
#include "economy/scenes/economy_scenes.h"
#include "economy/screen_parts/economy_links.h"
#include "economy/statistics/statistics_screen.h"
#include "platform/engine/ui/scroll_view.h"
#endif

namespace {

using navigation::Destination;

// Long enough for every screen's entrance to settle.
constexpr float SETTLE = 1.5f;
// The end screen counts the experience up before its buttons come in.
constexpr float kEndScreenSettle = 6.0f;

// The economy's screens where the app does not link them yet.
void linkEconomy() {
#ifdef BG_WALK_ECONOMY
    auto& factory = navigation::SceneFactory::getInstance();
    // Each link is filled only where it is still empty, so whatever the app has linked itself
    // stays in place.
    if (!factory.isRegistered(Destination::MARKET)) {
        economy_scenes::register_economy_scenes(factory);
    }
    ShellLinks& shell = ShellLinks::installed();
    if (!shell.statisticsScreen.isSet()) {
        shell.statisticsScreen.set(&economy_scenes::make_statistics_screen);
    }
    EconomyLinks& economy = EconomyLinks::installed();
    if (!economy.noMoneyPopup.isSet()) {
        // Wraps the shell's notice for the economy: the callback is handed over after creation,
        // and a notice that could not be made is passed on as null.
        economy.noMoneyPopup.set([](std::function<void(int)> onAnswer) -> TarnBaseLayer* {
            NoMoneyPopup* notice = NoMoneyPopup::create(false);
            if (notice) notice->onAnswer = std::move(onAnswer);
            return notice;
        });
    }
#endif
}

// Drives one stage through the game and counts what goes wrong. A failure does not stop the walk:
// the step that failed returns or carries on, and the remaining screens are still tried, so one
// run reports as many problems as it can.
class Walk {
  public:
    // The stage is kept by reference and has to outlive the walk.
    Walk(std::string out, std::string suffix, testing_support::GameStage& stage)
        : out_(std::move(out)), suffix_(std::move(suffix)), stage_(stage) {}

    int failures() const { return failures_; }

    // startGame comes first because it links the economy's screens, which the later steps test
    // for. The review comes last and files its own match records.
    void run() {
        startGame();
        menuLayers();
        shellScreens();
        economyScreens();
        match();
        review();
    }

  private:
    // --- saving -----------------------------------------------------------
    void save(const std::string& name) {
        // With out_ "shots" and suffix_ "en-1024x768", the name "menu" gives
        // shots/menu-en-1024x768.png.
        const std::string path = out_ + "/" + name + "-" + suffix_ + ".png";
        if (!stage_.saveScreenshot(path)) fail("cannot write " + path);
    }
    // Only reports and counts. It does not throw, so a caller that cannot go on must return by
    // itself.
    void fail(const std::string& what) {
        std::fprintf(stderr, "walk: %s\n", what.c_str());
        ++failures_;
    }
    engine::Node* find(const std::string& path) const { return stage_.find(path); }
    // Saves the picture when the node is on the running scene.
    void saveWith(const std::string& path, const std::string& name) {
        // A missing node counts as a failure and writes no file, so a picture of the wrong screen
        // does not pass for the right one.
        if (!find(path)) {
            fail(name + ": no " + path + " on the screen");
            return;
        }
        save(name);
    }

    // --- moving between screens ----------------------------------------------
    void open(Destination destination, int page = 0) {
        // A failed change of scene is counted, but the time still passes and the caller goes on.
        if (!navigation::SceneFactory::getInstance().replaceScene(destination, page)) {
            fail(std::string("cannot open ") + navigation::destinationName(destination));
        }
        stage_.advance(SETTLE);
    }
    MenuScene* menu() const { return dynamic_cast<MenuScene*>(find("menuScene")); }
    // A button that carries nothing but a tag and is put in no scene. It stands for the real one
    // in direct calls of buttonPressed, so a press does not depend on where the real button lies
    // or what covers it.
    static engine::Button* tagged(int tag) {
        engine::Button* button = engine::Button::create();
        button->setTag(tag);
        return button;
    }
    void pressOnMenu(int tag) {
        if (MenuScene* shown = menu()) {
            shown->buttonPressed(tagged(tag));
        } else {
            fail("no menu to press " + std::to_string(tag) + " on");
        }
        stage_.advance(SETTLE);
    }
    // Sets the level directly and leaves the experience alone. Callers open the next scene after
    // this call, so that scene starts with the saved values.
    static void setCredits(std::uint32_t credits, int level) {
        model::user_info account;
        account.credits = credits;
        account.level = level;
        account.save();
    }

    static void setExperience(std::uint32_t experience) {
        model::user_info account;
        account.total_exp = experience;
        // The level is worked out from the experience just set, so the two agree in the saved
        // account; the order of these lines matters.
        account.level = account.level_info().level;
        account.save();
    }
    // Counts up from 0 one point at a time, so the result is the smallest experience that reaches
    // the level, and one point less is still below it. The level must be one that
    // convert::xp_to_level can return, or the loop finds no end.
    static std::uint32_t experienceOfLevel(int level) {
        std::uint32_t xp = 0;
        while (convert::xp_to_level(xp).level < level) ++xp;
        return xp;
    }

    // --- the walk ---------------------------------------------------------
    void startGame() {
        if (!app::startGame()) {
            fail("the game did not start");
            return;
        }
        // After the app's own start, so that linkEconomy sees which links the app has already set.
        linkEconomy();
        stage_.advance(1.0f);
        save("splash");
        // The splash is taken 1 s after the start and the menu 2.5 s later; saveWith makes sure
        // that the menu has really come up by then.
        stage_.advance(2.5f);
        saveWith("menuScene", "menu");
    }

    // The menu is opened anew between the layers, so that one picture does not show the layer of
    // the step before.
    void menuLayers() {
        pressOnMenu(MenuScene::TITLE_TAG);
        stage_.advance(2.0f);
        save("credits");
        open(Destination::MENU);
        // An unlinked layer is reported on the standard output and not counted, so it leaves the
        // exit status alone.
        if (ShellLinks::installed().statisticsScreen.isSet()) {
            pressOnMenu(MenuScene::STATS_TAG);
            save("statistics");
            statisticsDetail();
        } else {
            std::printf("walk: the statistics layer is not linked yet; skipped\n");
        }
        open(Destination::MENU);
        pressOnMenu(MenuScene::ROOM_TAG);
        save("bet");
        // Fewer credits than the first room's smallest bet.
        setCredits(0, 1);
        open(Destination::MENU);
        pressOnMenu(MenuScene::ROOM_TAG);
        save("nomoney");
        // Gives the credits back, so the screens that follow are not drawn for a player with
        // nothing.
        setCredits(model::user_info::kStartingCredits, 1);
        // The back key on the menu itself asks whether to leave.
        open(Destination::MENU);
        // The first press brings up the question and the second one, after the picture, takes it
        // away again without leaving the game.
        stage_.pressBack();
        stage_.advance(SETTLE);
        saveWith(std::string("menuScene/") + MenuScene::kLeaveName, "leave");
        stage_.pressBack();
    }

    void statisticsDetail() {
#ifdef BG_WALK_ECONOMY
        // Works on the layer that menuLayers has just opened, and so has to run before the menu is
        // replaced. Without the economy build the method does nothing.
        auto* stats = dynamic_cast<StatisticsScreen*>(find("menuScene/statScreen"));
        if (!stats) {
            fail("statistics-detail: no statistics layer on the menu");
            return;
        }
        stats->showPage(StatisticsScreen::Page::counters);
        stage_.advance(SETTLE);
        save("statistics-detail");
        stats->showPage(StatisticsScreen::Page::figures);
        stage_.advance(SETTLE);
        save("statistics-figures");
#endif
    }

    // --- the coach's review ---------------------------------------------------
    // Two recorded matches: the statistics list them, the review shows the
    // newest once the coach has worked it out.
    void review() {
        // Both records are filed before a screen is opened that lists or reviews them.
        model::match_record::file_finished_record(testing_support::played_match(3, 4));
        model::match_record::file_finished_record(testing_support::played_match(5, 9));
#ifdef BG_WALK_ECONOMY
        open(Destination::MENU);
        pressOnMenu(MenuScene::STATS_TAG);
        if (auto* stats = find("menuScene/statScreen")) {
            if (auto* list = dynamic_cast<engine::Button*>(
                    stats->getChildByName(StatisticsScreen::kRecentButtonName))) {
                stage_.tap(list);
                stage_.advance(SETTLE);
                saveWith("menuScene/statScreen/recentMatches", "statistics-recent");
            }
        }
#endif
        open(Destination::REVIEW, 0);
        // The limit is real time on the steady clock, not stage time, since the coach works while
        // the stage stands still. After 120 s the walk gives up and counts a failure.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(120);
        const auto* shown = dynamic_cast<ReviewScene*>(find(ReviewScene::NAME));
        // Taken before the wait, to catch the screen while the review is still being worked out.
        save("review-running");
        while (shown && !shown->getReview() && std::chrono::steady_clock::now() < until) {
            // Each pass gives the coach 20 ms of real time and then runs one frame, so that the
            // scene can take up a finished review.
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            stage_.frame();
        }
        if (!shown || !shown->getReview()) {
            fail("review: the coach's review did not come");
            return;
        }
        stage_.advance(SETTLE);
        save("review");
        auto* screen = dynamic_cast<ReviewScene*>(find(ReviewScene::NAME));
        if (!screen) return;
        screen->showScope(1);
        // A copy, so the list stays the same while showAction changes the screen.
        const std::vector<analysis::ActionRef> listed = screen->getListed();
        // Index 3 needs at least four entries; with fewer, the screen stays as showScope left it.
        if (listed.size() > 3) screen->showAction(listed[3]);
        screen->exportMatch();
        stage_.advance(SETTLE);
        save("review-game");
    }

    void shellScreens() {
        open(Destination::SETTINGS);
        save("settings");
        // Pages 0 to 10, each opened as a new scene, give the pictures help0 to help10.
        for (int tab = 0; tab < 11; ++tab) {
            open(Destination::HELP, tab);
            save("help" + std::to_string(tab));
        }
    }

    void economyScreens() {
        auto& factory = navigation::SceneFactory::getInstance();
        // Both screens must be registered. If one is missing, the whole step is skipped, the
        // market tabs included, without counting a failure.
        if (!factory.isRegistered(Destination::MARKET) ||
            !factory.isRegistered(Destination::DAILY_REWARD)) {
            std::printf("walk: the market and the daily reward are not registered yet; skipped\n");
            return;
        }
        open(Destination::DAILY_REWARD);
        save("daily-reward");
        marketTabs();
    }

    void marketTabs() {
#ifdef BG_WALK_ECONOMY
        setCredits(50000, 60);
        // The number of tabs is not fixed here. The loop asks for 0, 1, 2 and so on, and ends at
        // the first number that the market does not report as its current tab. If tabs 0 to 2
        // exist and a request for 3 shows another one, three pictures are saved.
        for (unsigned tab = 0;; ++tab) {
            open(Destination::MARKET, static_cast<int>(tab));
            auto* market = dynamic_cast<MarketScene*>(find("marketScene"));
            if (!market || market->getCurrentTab() != tab) break;
            save("market-tab" + std::to_string(tab));
        }
        open(Destination::MARKET, 0);
        pressFirstPrice("market-buy");
        // Same level and same tab as for the purchase, only without credits, so the two pictures
        // differ in what the price tag leads to.
        setCredits(0, 60);
        open(Destination::MARKET, 0);
        pressFirstPrice("market-nomoney");
        setCredits(model::user_info::kStartingCredits, 1);
#endif
    }

#ifdef BG_WALK_ECONOMY
    // The first card of the page that sells something, pressed as its price
    // tag does.
    void pressFirstPrice(const std::string& name) {
        // Calls the card's own callback with its item instead of tapping, so the card need not be
        // in view. Both market pictures look for the popup under the same name; the credits decide
        // which kind it is.
        auto* market = dynamic_cast<MarketScene*>(find("marketScene"));
        MarketBar* card = market ? firstForSale(market->currentPage()) : nullptr;
        if (!card) {
            fail(name + ": no card for sale");
            return;
        }
        card->onSelect(card->getItem());
        stage_.advance(SETTLE);
        saveWith(std::string("marketScene/") + MarketScene::kPopupName, name);
    }
    // Searches depth first: a child is tested, then everything below it, then its next sibling.
    // The root itself is not tested, and a null root gives null. A card without a callback is
    // passed over, as are those that are unavailable, owned or free.
    static MarketBar* firstForSale(engine::Node* root) {
        if (!root) return nullptr;
        for (engine::Node* child : root->getChildren()) {
            auto* card = dynamic_cast<MarketBar*>(child);
            if (card && card->onSelect && card->isAvailable() && !card->isOwned() &&
                card->getItem().price > 0) {
                return card;
            }
            if (MarketBar* found = firstForSale(child)) return found;
        }
        return nullptr;
    }
#endif

    // --- the match --------------------------------------------------------
    static model::user_gen_info rival() {
        // One opponent for the saved match and for the player lists, so the table and the popups
        // show the same name and picture.
        return {3, 1, "avatars/2.png", "Rival"};
    }

    // A match resumed where the player is to roll, the table in the chosen
    // direction.
    GameScene* resumeAtUserTurn(bool leftToRight) {
        // Everything the match resumes from is written to storage before the scene is opened: the
        // table's direction, the settings, the board, the dice and scores, and the finished
        // rounds. The flag that marks a saved match as open is set last, once its parts are there.
        // Returns null, with the failure counted, when the scene is not found.
        model::pref_data prefs;
        prefs.direction_lr = leftToRight;
        prefs.save();
        model::game_data settings;
        settings.finish_point = 5;
        settings.doubling_active = true;
        settings.bet = 100;
        settings.save();
        saved_match::dice_and_states values = saved_match::dice_and_states::new_match(rival());
        values.activeState = USER_TURN;
        values.dice = {2, 5};
        values.overallScore1 = 2;
        values.overallScore2 = 1;
        saved_match::save_board_layout(saved_match::board_layout::starting_position());
        saved_match::save_dice_and_states(values);
        // An empty list replaces any rounds left by an earlier match.
        saved_match::save_round_results({});
        model::saved_game_data open;
        open.active = true;
        open.save();
        // The local variable open hides the method of that name, hence this->.
        this->open(Destination::MATCH);
        auto* game = dynamic_cast<GameScene*>(find("gameScene"));
        if (!game) fail("the match did not open");
        return game;
    }

    // Looks for the popup by type among the direct children; game must not be null.
    static bool waitingForAnswer(const GameScene* game) {
        for (const engine::Node* child : game->getChildren()) {
            if (dynamic_cast<const WaitingForResponsePopup*>(child)) return true;
        }
        return false;
    }

    // Lays a popup over the table as the match lays its own.
    void overTable(GameScene* game, TarnBaseLayer* popup, const std::string& name,
                   float settle = SETTLE) {
        if (!popup) {
            fail(name + " could not be made");
            return;
        }
        // The popup is named and laid over the table with the match's own z order and camera mask,
        // so it is drawn as in play. It is taken off again after the picture so that the next one
        // does not lie over it, and must not be used after that.
        popup->setName(name);
        game->addChild(popup, GameScene::kPopupZOrder);
        popup->setCameraMask(GameScene::kPopupCameraMask, true);
        stage_.advance(settle);
        save(name);
        popup->removeFromParent();
        stage_.frame();
    }

    void match() {
        GameScene* game = resumeAtUserTurn(true);
        if (!game) return;
        save("match");
        // The tag names the state the panel is in when pressed: CLOSED opens it for the picture,
        // and OPEN closes it before the quit question comes.
        game->buttonPressed(tagged(GameScene::TAG_PANEL_CLOSED));
        stage_.advance(SETTLE);
        save("match-options");
        game->buttonPressed(tagged(GameScene::TAG_PANEL_OPEN));
        stage_.advance(SETTLE);
        game->backPressed();
        stage_.advance(SETTLE);
        saveWith("gameScene/exitPopup", "match-quit");
        // The quit question is cancelled, so the match goes on and the doubling below can be
        // pressed.
        game->buttonPressed(tagged(GameScene::TAG_CANCEL_QUIT));
        stage_.advance(SETTLE);

        overTable(game, RequestDoublePopup::create(2), "double-offer");
        // The player doubles; the computer's answer takes a moment.
        game->buttonPressed(tagged(GameScene::TAG_DOUBLE));
        // Much shorter than SETTLE, to take the picture before the computer's answer arrives.
        stage_.advance(0.3f);
        if (!waitingForAnswer(game)) fail("double-waiting: doubling opened no popup");
        save("double-waiting");

        // The player comes first and the rival second, the same order as in the score pairs below.
        const std::vector<model::user_gen_info> players = {
            {1, 1, model::user_info().avatar_name(), model::user_info().name}, rival()};
        const auto ignore = [](engine::Button*) {};
        MatchLinks& links = MatchLinks::installed();
        // A new match, since the double above is still waiting for its answer. The scene is
        // replaced, so the old pointer must not be used any more.
        game = resumeAtUserTurn(true);
        if (!game) return;
        overTable(game, links.roundTable.make({{2, 0}, {41, 35}, {1, 2}, {4, 1}}, players, ignore),
                  "round-table");
        overTable(game,
                  links.endScreen.make({5, 1},
                                       {model::round_result(USER_WON_GAMMON, 1, 1.0f),
                                        model::round_result(RIVAL_WON_SINGLE, 0, 1.0f),
                                        model::round_result(USER_WON_SINGLE, 1, 1.0f)},
                                       players, 100, ignore),
                  "end-screen", kEndScreenSettle);
        // One point short of level 5: the match opens the silver room, whose
        // gifts come with the market's new items.
        setExperience(experienceOfLevel(5) - 1);
        overTable(game,
                  links.endScreen.make({3, 0}, {model::round_result(USER_WON_SINGLE, 0, 1.0f)},
                                       players, 100, ignore),
                  "end-screen-unlocks", kEndScreenSettle);

        // A match that does not open has already been counted by resumeAtUserTurn.
        if (resumeAtUserTurn(false)) save("match-mirrored");
    }

    std::string out_;
    std::string suffix_;
    testing_support::GameStage& stage_;
    int failures_ = 0;
};

}  // namespace

// Returns 2 for wrong arguments, 1 when there is no renderer or a step of the walk failed, and 0
// otherwise.
int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_DIR [WIDTHxHEIGHT] [en|tr|ar]\n", argv[0]);
        return 2;
    }
    const std::string out = argv[1];
    int width = 1024, height = 768;
    // Both numbers have to be read: "800x480" gives 2 and goes on, "800" gives 1 and is refused.
    // Without the argument the frame stays 1024x768.
    if (argc > 2 && std::sscanf(argv[2], "%dx%d", &width, &height) != 2) {
        std::fprintf(stderr, "the frame is WIDTHxHEIGHT, e.g. 1024x768\n");
        return 2;
    }
    const std::string language = argc > 3 ? argv[3] : "en";
    std::filesystem::create_directories(out);

    auto renderer = testing_support::OffscreenRenderer::create(width, height);
    if (!renderer) return 1;
    // As the program does with --language: the device's language decides.
    engine::Device::setLanguageCode(language);
    Localization::getInstance().initialize();
    // The stage takes over the renderer, which is empty here from now on.
    testing_support::GameStage stage(std::move(renderer));
    // As the program runs them: the coach reviews the recorded matches.
    app::BackgroundReviews reviews;

    // Built after the stage and the reviews, so both are there for the whole walk and are
    // destroyed after it.
    Walk walk(out, language + "-" + std::to_string(width) + "x" + std::to_string(height), stage);
    walk.run();
    stage.finish();
    return walk.failures() == 0 ? 0 : 1;
}
