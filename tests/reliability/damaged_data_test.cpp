// The game started on a data folder where one document is damaged: cut
// short, random bytes, empty, unreadable (a folder in its place, which stops
// root as well as anyone), stored without its scrambling (or scrambled where
// it is plain), or holding extreme values. Each time the game must start,
// show the menu or resume the match on a whole table, play on, and leave
// every document it writes readable.

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <cctype>
#include <filesystem>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "app/demo_player.h"
#include "app/game_start.h"
#include "app/storage_notice.h"
#include "game_folder.h"
#include "match/game_scene.h"
#include "match/saved/saved_match_documents.h"
#include "model/daily_reward.h"
#include "model/game_data.h"
#include "model/market_objects.h"
#include "model/pref_data.h"
#include "model/round_result.h"
#include "model/saved_game_data.h"
#include "model/stat_data.h"
#include "model/storage/json_document.h"
#include "model/storage/storage.h"
#include "model/user_assets.h"
#include "model/user_info.h"
#include "platform/engine/director.h"
#include "platform/engine/scene.h"
#include "platform/services/document_saving_queue.h"
#include "platform/services/file_utils.h"
#include "support/game_stage.h"
#include "widgets/constants.h"

namespace {

using reliability::pathOf;
using reliability::runningMatch;
using testing_support::GameStage;

// The test needs to know the form on disk: `scrambled` is passed on when a document is written or
// read back, so a wrong flag would itself look like damage.
struct Document {
    const char* name;
    bool scrambled;
    // Part of the saved match: damaged while a match is open.
    bool savedMatch;
};

const Document kDocuments[] = {
    {"user_info.json", true, false},      {"game_data.json", true, true},
    {"pref_data.json", true, false},      {"stat_data.json", true, false},
    {"user_assets.json", true, false},    {"market_objects.json", true, false},
    {"daily_reward.json", true, false},   {"weekly_rewards.json", true, false},
    {"saved_game_data.json", true, true}, {"sg_board_layout.json", true, true},
    {"sg_dice_states.json", false, true}, {"sg_round_results.json", false, true},
};

enum class Damage {
    Truncated,
    RandomBytes,
    Emptied,
    Unreadable,
    WrongScrambling,
    WrongShape,
    Deep
};

const char* damageName(Damage damage) {
    switch (damage) {
        case Damage::Truncated:
            return "truncated";
        case Damage::RandomBytes:
            return "random bytes";
        case Damage::Emptied:
            return "emptied";
        case Damage::Unreadable:
            return "unreadable";
        case Damage::WrongScrambling:
            return "wrong scrambling";
        case Damage::WrongShape:
            return "wrong shape";
        case Damage::Deep:
            return "deep";
    }
    return "";
}

// A reference must refer to something, so an unknown name records a failure and returns the first
// document. The test fails, but the lookup does not crash.
const Document& documentNamed(const std::string& name) {
    for (const Document& document : kDocuments) {
        if (name == document.name) return document;
    }
    ADD_FAILURE() << "no document " << name;
    return kDocuments[0];
}

// Every document of a player who has played: a profile, settings,
// statistics, items, the menu's own documents, and (when asked) a match in
// progress at 1 : 0 in the silver room, waiting for the player's roll. The
// version before the last had 1000 credits and one match fewer.
constexpr std::uint32_t kLastCredits = 25000;
constexpr std::uint32_t kEarlierCredits = 24000;
constexpr int kLastGames = 6;
constexpr int kEarlierGames = 5;

void writeLivedInFolder(bool openMatch, bool last = true) {
    model::user_info player;
    player.credits = last ? kLastCredits : kEarlierCredits;
    player.total_exp = 400;
    player.level = 5;
    player.name = "Ada";
    player.save();
    model::pref_data prefs;
    prefs.speed = 2;
    prefs.save();
    model::stat_data stats;
    stats.game = last ? kLastGames : kEarlierGames;
    stats.win = 3;
    stats.s_win = 5;
    stats.s_loose = 4;
    stats.save();
    model::user_assets assets;
    assets.checker_ids.push_back(21);
    assets.save();
    // The menu's own documents: the market has checked the player's level,
    // and the daily streak is under way.
    model::market_objects market;
    market.last_checked_level = player.level;
    market.save();
    const model::daily_reward streak;
    streak.save();
    streak.update_rewards();
    model::game_data settings;
    settings.bet = 600;
    settings.room_id = 1;
    settings.save();
    model::user_gen_info rival;
    rival.name = "Agent_7";
    rival.avatar = "avatars/3.png";
    rival.level = 4;
    rival.badge = 1;
    saved_match::save_new_match(rival);
    model::saved_game_data flag;
    flag.active = openMatch;
    flag.save();
    if (!openMatch) return;
    auto values = saved_match::dice_and_states::new_match(rival);
    values.activeState = saved_match::kStateUserTurn;
    values.overallScore1 = 1;
    values.turnScore1 = 1;
    values.dice = {5, 2};
    saved_match::save_dice_and_states(values);
    saved_match::save_round_results({model::round_result(USER_WON_SINGLE, 0, 1.5f)});
}

bool isList(const Document& document) {
    return std::string(document.name) == "sg_board_layout.json" ||
           std::string(document.name) == "weekly_rewards.json";
}

void damage(const Document& document, Damage how, std::mt19937& random) {
    const std::string path = pathOf(document.name);
    const std::string stored = rwfile::readFile(path);
    switch (how) {
        case Damage::Truncated:
            rwfile::writeFile(path, stored.substr(0, stored.size() / 2));
            break;
        case Damage::RandomBytes: {
            std::string bytes(300, '\0');
            for (char& byte : bytes) byte = static_cast<char>(random() & 0xff);
            rwfile::writeFile(path, bytes);
            break;
        }
        case Damage::Emptied:
            rwfile::writeFile(path, "");
            break;
        case Damage::Unreadable:
            std::filesystem::remove(path);
            std::filesystem::create_directory(path);
            break;
        case Damage::WrongScrambling:
            // Scrambling is its own inverse: the scrambled document loses its
            // scrambling, the plain one gains it.
            rwfile::writeFile(path, rwfile::encryptDecrypt(stored));
            break;
        case Damage::WrongShape:
        case Damage::Deep: {
            const std::string text = how == Damage::Deep ? std::string(200000, '[')
                                     : isList(document)  ? "{\"a\": 1}"
                                                         : "[1, 2]";
            rwfile::writeFile(path, document.scrambled ? rwfile::encryptDecrypt(text) : text);
            break;
        }
    }
}

int checkersOf(const GameScene& match, int owner) {
    int count = 0;
    for (const auto& stack : match.getTable().stacks) {
        for (const auto* checker : stack) {
            // Empty entries in a stack are skipped, so only real checkers count.
            if (checker && checker->get_owner() == owner) ++count;
        }
    }
    return count;
}

// Either is for damage after which both resuming and returning to the menu are acceptable.
enum class Shown { Menu, Match, Either };

// One start of the game: which document is spoiled, how, and what must appear. Either `damage` is
// set and applied to the stored document, or `text` replaces its whole content.
struct StartCase {
    std::string label;
    std::string document;
    // The damage, or nothing when `text` replaces the document.
    std::optional<Damage> damage;
    // Plain JSON or nonsense; the test scrambles it on writing where the document calls for it.
    std::string text;
    bool openMatch = false;
    Shown expected = Shown::Either;
};

// gtest prints the parameter through this when a case fails; otherwise it would show raw bytes.
std::ostream& operator<<(std::ostream& out, const StartCase& c) {
    return out << c.label;
}

// Every document damaged every way: the flag of an open match (then the
// menu), the other parts of an open match (then it resumes), the records
// of a player with no open match (then the menu).
std::vector<StartCase> damagedCases() {
    std::vector<StartCase> cases;
    for (const Document& document : kDocuments) {
        for (const Damage how : {Damage::Truncated, Damage::RandomBytes, Damage::Emptied,
                                 Damage::Unreadable, Damage::WrongScrambling}) {
            StartCase c;
            c.label = std::string(document.name) + " " + damageName(how);
            c.document = document.name;
            c.damage = how;
            c.openMatch = document.savedMatch;
            const std::string name = document.name;
            // A flag that does not read leaves the match in progress to its
            // documents.
            c.expected = name == "saved_game_data.json" ? Shown::Match
                         : name == "game_data.json"     ? Shown::Either
                         : document.savedMatch          ? Shown::Match
                                                        : Shown::Menu;
            cases.push_back(c);
        }
    }
    return cases;
}

// The glue goes between parts only: repeated("0", 3, ",") gives "0,0,0", and zero times gives an
// empty text.
std::string repeated(const std::string& part, int times, const std::string& glue = "") {
    std::string text;
    for (int i = 0; i < times; ++i) text += (i ? glue : "") + part;
    return text;
}

// Builds a list of places with checkers on the first only. layoutWith("[1,1]", 4) gives
// "[[1,1],[],[],[],[]]", five places; the cases that pass 27 get 28.
std::string layoutWith(const std::string& firstPlace, int emptyPlaces) {
    return "[" + firstPlace + repeated(",[]", emptyPlaces) + "]";
}

// Values no save writes: deep nesting, numbers beyond every integer type,
// members of the wrong type, negative counts, states and ids out of range,
// and a saved match in a room that no longer exists.
std::vector<StartCase> extremeCases() {
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    const std::string deepObject = repeated("{\"a\":", 50000) + "1" + std::string(50000, '}');
    const std::string hugeNumbers = "18446744073709551616123";
    return {
        {"user_info deep nesting", "user_info.json", {}, deep, false, Shown::Menu},
        {"user_info huge and negative",
         "user_info.json",
         {},
         "{\"credits\": " + hugeNumbers + ", \"avatar\": -7, \"name\": \"" +
             std::string(100000, 'x') + "\", \"level\": -5, \"total_exp\": 1e300}",
         false,
         Shown::Menu},
        {"user_info wrong types",
         "user_info.json",
         {},
         "{\"credits\": \"lots\", \"avatar\": [1], \"name\": 5, \"level\": {}, \"total_exp\": "
         "true}",
         false,
         Shown::Menu},
        {"game_data room that no longer exists",
         "game_data.json",
         {},
         "{\"bet\": 600, \"room_id\": 99, \"finish_point\": 3, \"doubling_active\": true}",
         true,
         Shown::Either},
        {"game_data negative room and points",
         "game_data.json",
         {},
         "{\"bet\": -600, \"room_id\": -1, \"finish_point\": -3}",
         true,
         Shown::Either},
        {"game_data outsized match",
         "game_data.json",
         {},
         "{\"bet\": " + hugeNumbers + ", \"room_id\": 2147483647, \"finish_point\": 2147483647}",
         true,
         Shown::Either},
        {"pref_data ids out of range",
         "pref_data.json",
         {},
         "{\"speed\": 99, \"die\": 999, \"checker\": -1, \"board\": 1000000, \"sound_on\": 1}",
         false,
         Shown::Menu},
        {"stat_data negative counts",
         "stat_data.json",
         {},
         "{\"game\": -10, \"win\": 2147483647, \"s_win\": -1, \"g_loose\": \"many\"}",
         false,
         Shown::Menu},
        {"user_assets wrong and empty lists",
         "user_assets.json",
         {},
         "{\"dice_ids\": [], \"checker_ids\": \"x\", \"avatar_ids\": [1e10, -1, null], "
         "\"board_ids\": {}}",
         false,
         Shown::Menu},
        {"market_objects negative level",
         "market_objects.json",
         {},
         "{\"last_checked_level\": -100}",
         false,
         Shown::Menu},
        {"market_objects huge level",
         "market_objects.json",
         {},
         "{\"last_checked_level\": 2147483647}",
         false,
         Shown::Menu},
        {"daily_reward day out of range",
         "daily_reward.json",
         {},
         "{\"first_reward_ts\": " + hugeNumbers +
             ", \"current_day\": 99, \"reward_available\": true, \"reward_claimed\": false}",
         false,
         Shown::Menu},
        {"daily_reward negative day",
         "daily_reward.json",
         {},
         "{\"first_reward_ts\": 0, \"current_day\": -1, \"reward_available\": true}",
         false,
         Shown::Menu},
        {"weekly_rewards one entry",
         "weekly_rewards.json",
         {},
         "[{\"type\": 5000, \"asset_id\": -4, \"price\": 1e20, \"req_level\": -1}]",
         false,
         Shown::Menu},
        {"weekly_rewards thousands of entries",
         "weekly_rewards.json",
         {},
         "[" + repeated("{\"type\": 1000, \"asset_id\": 999, \"price\": 5}", 5000, ",") + "]",
         false,
         Shown::Menu},
        {"saved_game_data active as text",
         "saved_game_data.json",
         {},
         "{\"active\": \"true\"}",
         true,
         Shown::Match},
        // Saved over the open match's flag: the flag before it is read back.
        {"saved_game_data deep object", "saved_game_data.json", {}, deepObject, true, Shown::Match},
        {"sg_board_layout forty checkers of one side",
         "sg_board_layout.json",
         {},
         layoutWith("[" + repeated("0", 40, ",") + "]", 27),
         true,
         Shown::Match},
        {"sg_board_layout five places",
         "sg_board_layout.json",
         {},
         layoutWith("[1,1]", 4),
         true,
         Shown::Match},
        {"sg_board_layout owners out of range",
         "sg_board_layout.json",
         {},
         layoutWith("[7,-1,2147483647,\"0\",null]", 27),
         true,
         Shown::Match},
        {"sg_board_layout deep nesting", "sg_board_layout.json", {}, deep, true, Shown::Match},
        {"sg_dice_states out of range",
         "sg_dice_states.json",
         {},
         "{\"doublingDiceFace\": 63, \"dice1\": 0, \"dice2\": 9, \"activeState\": 99, "
         "\"lastDoubledPlayer\": 7, \"numberOfRerolls\": -4, \"overallScore1\": 2147483647, "
         "\"overallScore2\": -2147483648, \"ugi\": [], \"playableDice\": [" +
             repeated("-3,1000000000,6", 3000, ",") + "]}",
         true,
         Shown::Either},
        {"sg_dice_states negative",
         "sg_dice_states.json",
         {},
         "{\"doublingDiceFace\": -5, \"dice1\": -1, \"dice2\": -1, \"activeState\": -1, "
         "\"lastDoubledPlayer\": -1, \"ugi\": {\"level\": -9, \"badge\": 99, \"avatar\": 5}}",
         true,
         Shown::Either},
        {"sg_round_results thousands of strange rounds",
         "sg_round_results.json",
         {},
         "{\"round_results\": [" +
             repeated("{\"state\": 99, \"doubling_factor\": 1000, \"room_factor\": 1e39}", 3000,
                      ",") +
             "]}",
         true,
         Shown::Match},
        {"sg_round_results wrong type",
         "sg_round_results.json",
         {},
         "{\"round_results\": {\"state\": 1}}",
         true,
         Shown::Match},
    };
}

// Runs the real game on a stage made anew for each case. The two queries tell which screen is up,
// and the two static checks define what counts as sound: a full set of checkers and readable
// documents.
class DamagedDataStart : public ::testing::TestWithParam<StartCase> {
  protected:
    GameStage stage{testing_support::recordingRenderer()};

    // Null while no match is on screen, so callers use the result as a condition as well.
    GameScene* match() const { return runningMatch(stage); }
    bool menuShown() const {
        engine::Scene* scene = stage.scene();
        // The scene is tested first because there may be none yet while the game starts.
        return scene && scene->getChildByName("menuScene");
    }

    static void expectWholeTable(const GameScene& table, const std::string& when) {
        // Fifteen checkers a side, as in backgammon. The sum holds at any moment of play, so a
        // lost or doubled checker shows up whenever this is called.
        EXPECT_EQ(checkersOf(table, OWNER_USER), 15) << when;
        EXPECT_EQ(checkersOf(table, OWNER_RIVAL), 15) << when;
    }

    // Every document the game wrote reads as JSON once the game has run (the
    // damaged one stays as it is until its record is saved), and the saved
    // position is a whole table.
    static void expectReadableDocuments(const std::string& damaged, const std::string& bytes) {
        for (const Document& document : kDocuments) {
            // The document replaced by a folder may still be one after the run, and then there is
            // no text to parse.
            if (std::filesystem::is_directory(pathOf(document.name))) continue;
            // Skipped only while its bytes are exactly the damaged ones. Once the game has saved
            // that record, it must be readable like the others.
            if (document.name == damaged && rwfile::readFile(pathOf(damaged)) == bytes) continue;
            const std::string text = FileOperation::readFromFile(document.name, document.scrambled);
            // A document with no text has nothing to parse and is not counted as an error.
            if (text.empty()) continue;
            rapidjson::Document parsed;
            // The iterative mode parses without recursion, so deep nesting in a document cannot
            // exhaust the test's own stack. The size is passed so that the text is read to its
            // full length, even across a zero byte.
            parsed.Parse<rapidjson::kParseIterativeFlag>(text.data(), text.size());
            EXPECT_FALSE(parsed.HasParseError()) << document.name << " after the run";
        }
        // Being valid JSON is not enough for the position: it must also describe a possible table.
        // If no layout can be read, there is nothing to judge.
        if (const auto layout = saved_match::read_board_layout()) {
            EXPECT_TRUE(layout->is_sound()) << "the saved position after the run";
        }
    }
};

// Goes through one case in a fixed order: fill the folder, damage one document, start the game,
// check the first screen, play on, and check the table and the documents again. The damage must be
// in place before the start, so that the game's first read meets it.
TEST_P(DamagedDataStart, StartsShowsTheMenuOrResumesAndPlaysOn) {
    const StartCase& c = GetParam();
    writeLivedInFolder(c.openMatch);
    // The constant seed gives a case the same random bytes on every run, so a failure can be
    // repeated.
    std::mt19937 random(5);
    if (c.damage) {
        damage(documentNamed(c.document), *c.damage, random);
    } else {
        const Document& document = documentNamed(c.document);
        // Written through the usual layer, so the document is scrambled correctly and only its
        // content is strange.
        FileOperation::writeToFile(document.name, c.text, document.scrambled);
    }

    // Taken after the damage and before the start, so that the final check can tell an untouched
    // document from one the game has saved again.
    const std::string damagedBytes = rwfile::readFile(pathOf(c.document));

    ASSERT_TRUE(app::startGame());
    // Stops as soon as either screen appears and fails if neither has come within 8 seconds of
    // stage time.
    ASSERT_TRUE(stage.advanceUntil([&] { return menuShown() || match(); }, 8.0f))
        << "neither the menu nor the match after the splash";
    // Shown::Either falls through both branches: the wait above has already made sure that one of
    // the two appeared.
    if (c.expected == Shown::Menu) {
        EXPECT_TRUE(menuShown()) << "the menu";
    } else if (c.expected == Shown::Match) {
        EXPECT_TRUE(match()) << "the match resumed";
    }
    // The table is checked before any move, so a bad position is caught as it was loaded and not
    // blamed on play.
    if (GameScene* resumed = match()) expectWholeTable(*resumed, "when resumed");
    if (menuShown()) {
        // No match is open once the menu shows, and a new one starts afresh.
        EXPECT_FALSE(model::saved_game_data().active);
        const auto layout = saved_match::read_board_layout();
        // The layout is tested for presence first, since comparing through an empty optional is
        // undefined.
        EXPECT_TRUE(layout && *layout == saved_match::board_layout::starting_position());
    }

    // The player plays on, as the demo does, through real taps.
    app::DemoPlayer demo(2 * constants::get_anim_time(model::pref_data().speed), 0, nullptr);
    demo.start();
    // 25 seconds of stage time let the demo leave the menu, start a match if none was resumed, and
    // make moves before the table is counted again.
    stage.advance(25.0f);
    // Without credits (a profile that reads as nothing) the menu stays;
    // otherwise a match is under way, resumed or started with "play now".
    if (c.document == "user_info.json") {
        // Only the profile's own cases allow the menu here; all other documents leave the player's
        // credits intact.
        EXPECT_TRUE(menuShown() || match()) << "the game went on";
    } else {
        EXPECT_TRUE(match()) << "a match under way";
    }
    if (GameScene* playing = match()) expectWholeTable(*playing, "after playing on");
    // Comes last, so that it sees what the game saved while it was played.
    expectReadableDocuments(c.document, damagedBytes);
}

// gtest accepts only letters, digits and underscores in these names: "user_info.json truncated"
// becomes "user_info_json_truncated". Labels that differ only in punctuation would collide, and
// gtest requires the names to be unique.
std::string caseName(const ::testing::TestParamInfo<StartCase>& info) {
    std::string name;
    for (const char c : info.param.label) {
        // The cast matters because isalnum is undefined for negative values, which a plain char
        // can hold.
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    }
    return name;
}

// Every document damaged every way while the version before it is kept: the
// game starts on that version (the damaged copy set aside, the log and the
// player told), as far as the match in progress.
class DamagedWithPreviousVersion
    : public ::testing::TestWithParam<std::pair<const Document*, Damage>> {
  protected:
    GameStage stage{testing_support::recordingRenderer()};
};

TEST_P(DamagedWithPreviousVersion, StartsOnThePreviousVersionAndSaysSo) {
    const auto [document, how] = GetParam();
    writeLivedInFolder(document->savedMatch, false);
    writeLivedInFolder(document->savedMatch, true);
    engine::flushDocumentSaves();
    std::mt19937 random(11);
    damage(*document, how, random);
    const std::string path = pathOf(document->name);
    const std::string bytes = rwfile::readFile(path);
    GameStage::takeLog();

    ASSERT_TRUE(app::startGame());
    ASSERT_TRUE(stage.advanceUntil(
        [&] { return reliability::menuShown(stage) || runningMatch(stage); }, 8.0f));
    if (document->savedMatch) {
        EXPECT_TRUE(runningMatch(stage)) << "the match resumed";
    } else {
        EXPECT_TRUE(reliability::menuShown(stage));
    }
    if (GameScene* resumed = runningMatch(stage)) {
        EXPECT_EQ(checkersOf(*resumed, OWNER_USER), 15);
        EXPECT_EQ(checkersOf(*resumed, OWNER_RIVAL), 15);
    }
    // Read as the screen that needs it reads it (some only on the market or
    // the daily reward): the previous version.
    EXPECT_TRUE(model::json::read_document(
        document->name, document->scrambled,
        isList(*document) ? rapidjson::kArrayType : rapidjson::kObjectType));
    EXPECT_EQ(engine::FileUtils::readWholeFile(path + ".damaged-1"), bytes);
    const std::string logged = GameStage::takeLog();
    EXPECT_NE(logged.find(std::string(document->name) + " could not be read"), std::string::npos)
        << logged;
    EXPECT_NE(logged.find("its previous version is read in its place"), std::string::npos);
    const std::string name = document->name;
    if (name == "user_info.json") {
        EXPECT_EQ(model::user_info().credits, kEarlierCredits);
    }
    if (name == "stat_data.json") {
        EXPECT_EQ(model::stat_data().game, kEarlierGames);
    }
    EXPECT_TRUE(stage.advanceUntil(
        [&] {
            const engine::Node* banner = stage.find(app::StorageNotice::kNodeName);
            return banner != nullptr;
        },
        2.0f))
        << "the player is told";
}

std::vector<std::pair<const Document*, Damage>> previousVersionCases() {
    std::vector<std::pair<const Document*, Damage>> cases;
    for (const Document& document : kDocuments) {
        for (const Damage how : {Damage::Truncated, Damage::Emptied, Damage::RandomBytes,
                                 Damage::WrongShape, Damage::Deep}) {
            cases.emplace_back(&document, how);
        }
    }
    return cases;
}

std::string previousCaseName(
    const ::testing::TestParamInfo<std::pair<const Document*, Damage>>& info) {
    std::string name;
    for (const char c : std::string(info.param.first->name) + "_" + damageName(info.param.second)) {
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(EveryDocumentEveryDamage, DamagedWithPreviousVersion,
                         ::testing::ValuesIn(previousVersionCases()), previousCaseName);

INSTANTIATE_TEST_SUITE_P(EveryDocumentEveryDamage, DamagedDataStart,
                         ::testing::ValuesIn(damagedCases()), caseName);
// A separate suite name keeps these cases apart from the damaged ones, so either group can be run
// on its own with a filter.
INSTANTIATE_TEST_SUITE_P(ExtremeValues, DamagedDataStart, ::testing::ValuesIn(extremeCases()),
                         caseName);

}  // namespace
