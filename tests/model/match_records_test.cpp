/*
 * Checks that the model's records survive the way to JSON and back, and that drawn opponents fit
 * the player's results. game_data and pref_data load from storage when constructed and write on
 * save, so the tests save one object and construct a second to read it back. round_result and
 * user_gen_info save into a JSON object the caller supplies, which through_text prints and parses
 * without touching storage. The opponent test stores the statistics first, because get_ugi takes
 * no arguments and has to find them there.
 */
#include <limits>
#include <set>
#include <vector>

#include "model/game_data.h"
#include "model/pref_data.h"
#include "model/round_result.h"
#include "model/stat_data.h"
#include "model/storage/json_document.h"
#include "model/user_gen_info.h"
#include "model_fixture.h"
#include "platform/services/random.h"

namespace {

using model_testing::ModelTest;
using MatchRecords = ModelTest;

// The fixture's directory starts empty, so the constructors must supply these values themselves.
// The last two checks show that loading defaults leaves no document behind.
TEST_F(MatchRecords, FreshInstallDefaultsAndNoWriteOnLoad) {
    const model::game_data game;
    EXPECT_TRUE(game.user_white);
    EXPECT_FALSE(game.crawford_active);
    EXPECT_TRUE(game.doubling_active);
    EXPECT_EQ(game.finish_point, 3);
    EXPECT_EQ(game.bet, 0u);
    EXPECT_EQ(game.room_id, 0);

    const model::pref_data prefs;
    EXPECT_TRUE(prefs.sound_on);
    EXPECT_TRUE(prefs.music_on);
    EXPECT_TRUE(prefs.direction_lr);
    EXPECT_EQ(prefs.speed, 1);
    EXPECT_EQ(prefs.die, 0);
    EXPECT_EQ(prefs.checker, 11);
    EXPECT_EQ(prefs.board, 1);
    EXPECT_FALSE(prefs.hints_off);

    EXPECT_FALSE(stored("game_data.json"));
    EXPECT_FALSE(stored("pref_data.json"));
}

TEST_F(MatchRecords, GameDataRoundTripsInKeyOrder) {
    model::game_data game;
    game.user_white = false;
    game.crawford_active = true;
    game.doubling_active = false;
    game.finish_point = 7;
    // Above the signed 32-bit maximum of 2147483647, so it survives only if the bet stays unsigned
    // through the JSON.
    game.bet = 3000000000u;
    game.room_id = 3;
    game.save();
    EXPECT_EQ(stored_keys("game_data.json"),
              (std::vector<std::string>{"user_white", "crawford_active", "doubling_active",
                                        "finish_point", "bet", "room_id"}));
    expect_scrambled("game_data.json");
    const model::game_data again;
    EXPECT_FALSE(again.user_white);
    EXPECT_TRUE(again.crawford_active);
    EXPECT_FALSE(again.doubling_active);
    EXPECT_EQ(again.finish_point, 7);
    EXPECT_EQ(again.bet, 3000000000u);
    EXPECT_EQ(again.room_id, 3);
}

TEST_F(MatchRecords, PrefDataRoundTripsInKeyOrder) {
    // Each value set below differs from its default, so a member that save or load skipped would
    // show up as the default again.
    model::pref_data prefs;
    prefs.sound_on = false;
    prefs.music_on = false;
    prefs.direction_lr = false;
    prefs.speed = 2;
    prefs.die = 7;
    prefs.checker = 23;
    prefs.board = 12;
    prefs.hints_off = true;
    prefs.save();
    EXPECT_EQ(stored_keys("pref_data.json"),
              (std::vector<std::string>{"sound_on", "music_on", "direction_lr", "speed", "die",
                                        "checker", "board", "hints_off"}));
    expect_scrambled("pref_data.json");
    const model::pref_data again;
    EXPECT_FALSE(again.sound_on);
    EXPECT_FALSE(again.music_on);
    EXPECT_FALSE(again.direction_lr);
    EXPECT_EQ(again.speed, 2);
    EXPECT_EQ(again.die, 7);
    EXPECT_EQ(again.checker, 23);
    EXPECT_EQ(again.board, 12);
    EXPECT_TRUE(again.hints_off);
}

TEST_F(MatchRecords, PrefDataWrittenBeforeHintsKeepsThemOn) {
    // hints_off is absent and must keep its default. sound_on and die differ from theirs, which
    // proves the document was read and not dropped because of the missing key.
    write_stored("pref_data.json",
                 R"({"sound_on":false,"music_on":true,"direction_lr":true,"speed":0,"die":1,)"
                 R"("checker":11,"board":1})");
    const model::pref_data prefs;
    EXPECT_FALSE(prefs.sound_on);
    EXPECT_EQ(prefs.die, 1);
    EXPECT_FALSE(prefs.hints_off);
}

// Writes a value record into an object, prints it, parses it again.
template <typename Record>
rapidjson::Document through_text(const Record& record) {
    // save adds members to an existing object, so the document has to start as one. The allocator
    // must be the document's own, since it holds the memory of the added values.
    rapidjson::Document document(rapidjson::kObjectType);
    record.save(document, document.GetAllocator());
    auto parsed = model::json::parse(model::json::to_pretty_text(document), rapidjson::kObjectType);
    EXPECT_TRUE(parsed.has_value());
    // A failed parse marks the test as failed without stopping it; the caller then gets a null
    // document.
    return parsed ? std::move(*parsed) : rapidjson::Document{};
}

std::vector<std::string> keys_of(const rapidjson::Document& document) {
    std::vector<std::string> keys;
    // RapidJSON iterates members in the order they were added or parsed, so the list shows the
    // written order. GetObject requires the document to be an object.
    for (const auto& member : document.GetObject()) {
        keys.emplace_back(member.name.GetString());
    }
    return keys;
}

TEST(RoundResult, KeepsTheRoomFactorAsAFloat) {
    // The comparison below is exact, not approximate. 0.1f has no finite binary form of its
    // decimal value, and 1e-7f is very small, so digits lost in printing would show.
    for (float factor : {1.5f, 0.1f, 2.25f, 1e-7f}) {
        const rapidjson::Document document =
            through_text(model::round_result(RIVAL_WON_GAMMON, 2, factor));
        EXPECT_EQ(keys_of(document),
                  (std::vector<std::string>{"state", "doubling_factor", "room_factor"}));
        EXPECT_TRUE(document["room_factor"].IsDouble());
        const model::round_result again(document);
        EXPECT_EQ(again.state, RIVAL_WON_GAMMON);
        EXPECT_EQ(again.doubling_factor, 2);
        EXPECT_EQ(again.room_factor, factor);
    }
    // A value that is not an object is accepted and leaves state and factor at zero.
    const model::round_result empty{rapidjson::Value(rapidjson::kArrayType)};
    EXPECT_EQ(empty.state, 0);
    EXPECT_EQ(empty.room_factor, 0.0f);
}

TEST(RoundResult, FactorsJsonCannotCarryReadAndWriteAsZero) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // JSON has no notation for NaN, so save must write 0 in its place for the text to parse again.
    EXPECT_EQ(through_text(model::round_result(USER_WON_SINGLE, 0, nan))["room_factor"].GetDouble(),
              0.0);
    // 1e300 is a valid double but far above the largest float, about 3.4e38. Only this member
    // falls back to 0; the state beside it is still read.
    const auto huge =
        model::json::parse("{\"state\": 3, \"room_factor\": 1e300}", rapidjson::kObjectType);
    ASSERT_TRUE(huge.has_value());
    EXPECT_EQ(model::round_result(*huge).room_factor, 0.0f);
    EXPECT_EQ(model::round_result(*huge).state, USER_WON_SINGLE);
}

TEST(UserGenInfo, RoundTripsInKeyOrder) {
    // The constructor takes the avatar before the name, while the name is written first. Both are
    // strings, so a swap would compile; the distinct values reveal it.
    const model::user_gen_info player(57, 3, "avatars/4.png", "Agent_12");
    const rapidjson::Document document = through_text(player);
    EXPECT_EQ(keys_of(document), (std::vector<std::string>{"level", "badge", "name", "avatar"}));
    const model::user_gen_info again(document);
    EXPECT_EQ(again.level, 57);
    EXPECT_EQ(again.badge, 3);
    EXPECT_EQ(again.avatar, "avatars/4.png");
    EXPECT_EQ(again.name, "Agent_12");
}

// A player's results and the inclusive range of badges his opponents may have.
struct OpponentCase {
    int games;
    int wins;
    int badge_low;
    int badge_high;
};

// GoogleTest finds this through argument-dependent lookup, so it must stay in the namespace of
// OpponentCase. A case then prints as "4 of 10".
void PrintTo(const OpponentCase& c, std::ostream* out) {
    *out << c.wins << " of " << c.games;
}

// WithParamInterface adds the parameter without a second ::testing::Test base, which TestWithParam
// would bring in beside the fixture's.
class OpponentProfile : public ModelTest, public ::testing::WithParamInterface<OpponentCase> {};

TEST_P(OpponentProfile, FollowsThePlayersBadge) {
    const OpponentCase c = GetParam();
    model::stat_data stats;
    stats.game = c.games;
    stats.win = c.wins;
    stats.save();
    engine::Random::seed(7);
    // Inclusive level ranges indexed by badge - 1: badge 2 allows levels 10 to 40. The badge is
    // asserted first, and those checks are fatal, so the index stays within the four entries.
    const std::vector<std::pair<int, int>> levels_by_badge = {
        {1, 10}, {10, 40}, {20, 100}, {30, 200}};
    std::set<int> badges;
    for (int draw = 0; draw < 400; ++draw) {
        const model::user_gen_info rival = tests::get_ugi();
        ASSERT_GE(rival.badge, c.badge_low);
        ASSERT_LE(rival.badge, c.badge_high);
        badges.insert(rival.badge);
        const auto [low, high] = levels_by_badge[static_cast<std::size_t>(rival.badge - 1)];
        ASSERT_GE(rival.level, low);
        ASSERT_LE(rival.level, high);
        // Rebuilding the name from the parsed number catches leading zeros and trailing text,
        // which stoi lets pass.
        const int agent = std::stoi(rival.name.substr(rival.name.find('_') + 1));
        ASSERT_EQ(rival.name, "Agent_" + std::to_string(agent));
        ASSERT_GE(agent, 1);
        ASSERT_LE(agent, 1000);
        // 8 is the length of "avatars/"; stoi stops at the dot.
        const int picture = std::stoi(rival.avatar.substr(8));
        ASSERT_EQ(rival.avatar, "avatars/" + std::to_string(picture) + ".png");
        ASSERT_GE(picture, 1);
        ASSERT_LE(picture, 12);
    }
    // The draws all lie within the range, so a count equal to its size, 3 for badges 1 to 3, means
    // that none was missed.
    EXPECT_EQ(static_cast<int>(badges.size()), c.badge_high - c.badge_low + 1)
        << "every badge of the range occurs";
}

INSTANTIATE_TEST_SUITE_P(Table, OpponentProfile,
                         ::testing::Values(OpponentCase{0, 0, 1, 1}, OpponentCase{10, 4, 1, 3},
                                           OpponentCase{10, 5, 2, 4}, OpponentCase{10, 7, 3, 4}));

}  // namespace
