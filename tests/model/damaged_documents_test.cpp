/*
 * Feeds broken, empty, mistyped and out-of-range documents to the stored models and checks what
 * their members read as. One text is written under every document name at once, then the models
 * are constructed, which loads them. Two outcomes are kept apart: an empty document counts as a
 * first run and gives the defaults, while one with unusable content gives 0, false or empty text.
 * The daily reward differs, as it repairs itself by restarting the streak and rebuilding the week,
 * which also writes its documents again.
 */
#include <functional>

#include "model/daily_reward.h"
#include "model/game_data.h"
#include "model/market_objects.h"
#include "model/pref_data.h"
#include "model/saved_game_data.h"
#include "model/stat_data.h"
#include "model/user_assets.h"
#include "model/user_info.h"
#include "model_fixture.h"

namespace {

using model_testing::ModelTest;
using DamagedDocuments = ModelTest;

// The file names the models load from. A model whose document is missing here would find none and
// show its first-run defaults instead of the damage.
const char* const kStoredDocuments[] = {
    "user_info.json",    "game_data.json",      "pref_data.json",
    "stat_data.json",    "user_assets.json",    "market_objects.json",
    "daily_reward.json", "weekly_rewards.json", "saved_game_data.json",
};

// Replaces all the documents with the same text, so members of different models can share one
// object. The flag says whether the text is stored scrambled, the form in which the models read
// it.
void write_everywhere(const std::string& text, bool scrambled) {
    for (const char* name : kStoredDocuments) {
        FileOperation::writeToFile(name, text, scrambled);
    }
}

// A document that exists but is no record is not taken for a first run: its
// members read as 0, false or "", exactly like an empty object.
void expect_members_read_as_nothing(const std::string& what) {
    const model::user_info user;
    EXPECT_EQ(user.credits, 0u) << what;
    EXPECT_EQ(user.name, "") << what;
    EXPECT_EQ(user.level, 0) << what;
    const model::game_data game;
    EXPECT_EQ(game.finish_point, 0) << what;
    EXPECT_FALSE(game.doubling_active) << what;
    const model::pref_data prefs;
    EXPECT_FALSE(prefs.sound_on) << what;
    EXPECT_EQ(prefs.checker, 0) << what;
    EXPECT_EQ(model::stat_data().game, 0) << what;
    const model::user_assets assets;
    EXPECT_TRUE(assets.dice_ids.empty()) << what;
    EXPECT_TRUE(assets.avatar_ids.empty()) << what;
    EXPECT_EQ(model::market_objects().last_checked_level, 0) << what;
    EXPECT_FALSE(model::saved_game_data().active) << what;
    // The streak has no time stamp: it restarts, and the week list is rebuilt.
    const model::daily_reward reward;
    // Checked last, since loading the streak replaces two of the damaged documents with good ones.
    EXPECT_TRUE(reward.reward_available) << what;
    EXPECT_EQ(reward.get_rewards().size(), 7u) << what;
}

TEST_F(DamagedDocuments, TextsThatAreNoRecordReadWithEveryMemberNothing) {
    // Broken syntax, valid JSON that is no object, and very deep nesting, which a parser that
    // recurses without a limit would not survive. The closed brackets are well formed and still
    // have to be refused or read as nothing. The length given with the zero bytes keeps them,
    // where a plain literal would end at the first.
    const std::vector<std::string> texts = {
        "not json at all",
        "{\"credits\": 12",
        "[1, 2, 3]",
        "42",
        "\"text\"",
        "null",
        std::string(100000, '['),
        std::string(100000, '[') + std::string(100000, ']'),
        std::string(100000, '{'),
        std::string("\0\0\0", 3),
    };
    for (const std::string& text : texts) {
        // Written again for each text, because the daily reward has replaced its own documents in
        // the round before.
        write_everywhere(text, true);
        // The first 20 characters are enough to tell the cases apart without printing 100000
        // brackets on a failure.
        expect_members_read_as_nothing(text.substr(0, 20));
    }
}

TEST_F(DamagedDocuments, EmptyDocumentReadsLikeAMissingOne) {
    write_everywhere("", true);
    const model::user_info user;
    // The defaults of a new player, against the 0 that the same member gives for a damaged
    // document.
    EXPECT_EQ(user.credits, 1000u);
    EXPECT_EQ(user.name, "Player");
    EXPECT_EQ(user.level, 1);
    const model::game_data game;
    EXPECT_EQ(game.finish_point, 3);
    EXPECT_TRUE(game.doubling_active);
    const model::pref_data prefs;
    EXPECT_TRUE(prefs.sound_on);
    EXPECT_EQ(prefs.checker, 11);
    EXPECT_EQ(model::user_assets().avatar_ids.size(), 12u);
    EXPECT_FALSE(model::saved_game_data().active);
    EXPECT_EQ(model::market_objects().last_checked_level, 0);
    EXPECT_TRUE(stored("market_objects.json")) << "a first run writes the checked level at once";
    const model::daily_reward reward;
    EXPECT_EQ(reward.first_reward_ts, now);
    EXPECT_TRUE(reward.reward_available);
    EXPECT_EQ(reward.get_rewards().size(), 7u);
}

TEST_F(DamagedDocuments, PlainDocumentReadAsScrambledReadsWithEveryMemberNothing) {
    // Valid JSON with usable values, but stored plain. Reading it as scrambled garbles it, so 5000
    // credits must come out as 0 and not as the number in the text.
    write_everywhere(
        "{\"credits\": 5000, \"game\": 40, \"active\": true, \"last_checked_level\": 9}", false);
    expect_members_read_as_nothing("plain");
}

TEST_F(DamagedDocuments, MissingAndMistypedMembersReadAsNothing) {
    // The second text gives members a value of the wrong kind: no text is turned into a number, no
    // 1 into true and no 1.5 into 1. Negative amounts for unsigned members read as 0 here and do
    // not wrap to huge values.
    for (const char* text : {"{}",
                             "{\"credits\": \"lots\", \"name\": 7, \"level\": true, \"total_exp\": "
                             "-3, \"avatar\": 1.5,"
                             " \"user_white\": 1, \"finish_point\": \"7\", \"bet\": -5, "
                             "\"sound_on\": \"true\", \"checker\": null,"
                             " \"game\": [], \"dice_ids\": {\"0\": 1}, \"active\": 1, "
                             "\"last_checked_level\": 1e300}"}) {
        write_everywhere(text, true);
        const model::user_info user;
        EXPECT_EQ(user.credits, 0u) << text;
        EXPECT_EQ(user.name, "") << text;
        EXPECT_EQ(user.level, 0) << text;
        EXPECT_EQ(user.total_exp, 0u) << text;
        EXPECT_EQ(user.avatar, 0) << text;
        const model::game_data game;
        EXPECT_FALSE(game.user_white) << text;
        EXPECT_EQ(game.finish_point, 0) << text;
        EXPECT_EQ(game.bet, 0u) << text;
        const model::pref_data prefs;
        EXPECT_FALSE(prefs.sound_on) << text;
        EXPECT_EQ(prefs.checker, 0) << text;
        EXPECT_EQ(model::stat_data().game, 0) << text;
        EXPECT_TRUE(model::user_assets().dice_ids.empty()) << text;
        EXPECT_EQ(model::market_objects().last_checked_level, 0) << text;
        EXPECT_FALSE(model::saved_game_data().active) << text;
        // A streak without a time stamp lies far in the past: it restarts.
        const model::daily_reward reward;
        EXPECT_EQ(reward.first_reward_ts, now) << text;
        EXPECT_TRUE(reward.reward_available) << text;
        // The first credit change lifts a zero balance to the floor.
        model::user_info poor;
        // Taking 50 from 0 must not wrap round in the unsigned balance; the result is raised to
        // 100.
        poor.update_credits(-50);
        EXPECT_EQ(poor.credits, 100u) << text;
    }
}

TEST_F(DamagedDocuments, NumbersBeyondTheirRangeKeepTheirLowBitsOrReadAsNothing) {
    // Integers that fit 64 bits are cut to their low 32: 4294967296 is 2^32 and leaves 0,
    // 4294967297 leaves 1, and -2147483649 wraps to 2147483647.
    write_everywhere(
        "{\"credits\": 99999999999999999999, \"level\": -2147483649, \"total_exp\": "
        "18446744073709551615,"
        " \"bet\": 4294967296, \"room_id\": 4294967297, \"game\": 2147483647, \"win\": -7,"
        " \"last_checked_level\": -2147483648}",
        true);
    const model::user_info user;
    EXPECT_EQ(user.credits, 0u) << "a number beyond 64 bits is no integer";
    EXPECT_EQ(user.level, 2147483647);
    EXPECT_EQ(user.total_exp, 4294967295u);
    // The level shown comes from the experience, here the largest unsigned value and so the top
    // level, and not from the stored level of 2147483647.
    EXPECT_EQ(user.level_info().level, 200);
    const model::game_data game;
    EXPECT_EQ(game.bet, 0u);
    EXPECT_EQ(game.room_id, 1);
    const model::stat_data stats;
    EXPECT_EQ(stats.game, 2147483647);
    // A negative count that fits is kept as it is, so the two levels worked out from the
    // statistics have to cope with -7 wins.
    EXPECT_EQ(stats.win, -7);
    EXPECT_EQ(stats.get_badge_level(), 1);
    EXPECT_EQ(stats.get_user_rival_level(), 0);
    model::market_objects market;
    EXPECT_EQ(market.last_checked_level, -2147483648);
    // Moving from the lowest int to level 1 reports nothing new and must not get lost in the
    // distance between the two; the checked level simply becomes 1.
    EXPECT_TRUE(market.update_newly_availables(1).empty());
    EXPECT_EQ(market.last_checked_level, 1);
}

}  // namespace
