/*
 * Damages the stored JSON documents in several ways and checks what freshly built records read
 * from them. Each record case can save numbered versions of its document and turn a fresh reading
 * back into the version number, so one loop can cross all the records with all the kinds of
 * damage. Two tests use that loop, with and without a previous version on disk. The others write
 * chosen texts straight into the documents and check how empty files, missing or mistyped members
 * and numbers out of range are read. Saves are queued, so they have to be flushed before a test
 * touches the files.
 */
#include <filesystem>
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
#include "platform/services/document_saving.h"
#include "platform/services/document_saving_queue.h"

namespace {

using model_testing::ModelTest;
using DamagedDocuments = ModelTest;

const char* const kStoredDocuments[] = {
    "user_info.json",    "game_data.json",      "pref_data.json",
    "stat_data.json",    "user_assets.json",    "market_objects.json",
    "daily_reward.json", "weekly_rewards.json", "saved_game_data.json",
};

// Every document gets the same text, so a single JSON object can carry members of several records
// at once, and each record picks out its own.
void write_everywhere(const std::string& text, bool scrambled) {
    for (const char* name : kStoredDocuments) {
        FileOperation::writeToFile(name, text, scrambled);
    }
}

// One record's document: how version 1, 2 or 3 of it is saved, and which
// version a fresh instance reads (`defaults` when it takes the record's
// defaults).
struct RecordCase {
    const char* document;
    // The JSON type at the top of the document; the wrong-shape damage stores the other one.
    rapidjson::Type root;
    std::function<void(int version)> save;
    // Builds a new instance on every call, so the answer comes from disk and not from the object
    // that saved it.
    std::function<int()> read;
    // What `read` returns for the defaults, not the default value itself: a checker of 11 reads as
    // 11 - 20 = -9. It has to differ from 1, the version the previous document holds.
    int defaults;
};

// The moment the damage tests set the clock to. The streaks are dated back from it, so the clock
// and the saved documents have to agree on it.
constexpr std::uint32_t kNow = 1'700'000'000;

// Gives all seven days the price 1000 * version, so the first entry alone tells which version was
// read.
void save_week(int version) {
    rapidjson::Document week(rapidjson::kArrayType);
    for (int day = 1; day <= model::daily_reward::kDaysPerWeek; ++day) {
        // PushBack moves the entry into the array and leaves it null, so each day needs a new one.
        // Its contents are allocated by `week`, which has to outlive them.
        rapidjson::Value entry(rapidjson::kObjectType);
        model::market_object(model::KIND_CREDITS, day, 1000 * version, 0)
            .save(entry, week.GetAllocator());
        week.PushBack(entry, week.GetAllocator());
    }
    model::json::write_document("weekly_rewards.json", week, true);
}

// The streak's day `day`, with its window open now.
void save_streak(int day) {
    model::daily_reward streak;
    streak.current_day = day;
    // Day 2 starts at 1,700,000,000 - 172,800 = 1,699,827,200, so a reading at kNow finds the
    // streak on that same day.
    streak.first_reward_ts = kNow - static_cast<std::uint32_t>(day) * 86400u;
    streak.save();
}

// Each case stores the version in one member, and its `read` undoes the same arithmetic. Change
// both sides together, and keep versions 1 and 2 of a new case apart from each other.
std::vector<RecordCase> record_cases() {
    return {
        {"user_info.json", rapidjson::kObjectType,
         [](int v) {
             model::user_info user;
             // The default balance is 1000, so version 1 stores 2000 and version 2 stores 3000;
             // 2000 / 1000 - 1 reads back as 1, while the defaults read as 0.
             user.credits = 1000u * static_cast<std::uint32_t>(v + 1);
             user.save();
         },
         [] { return static_cast<int>(model::user_info().credits / 1000) - 1; }, 0},
        {"game_data.json", rapidjson::kObjectType,
         [](int v) {
             model::game_data game;
             game.bet = 100u * static_cast<std::uint32_t>(v);
             game.save();
         },
         [] { return static_cast<int>(model::game_data().bet / 100); }, 0},
        {"pref_data.json", rapidjson::kObjectType,
         [](int v) {
             model::pref_data prefs;
             prefs.checker = 20 + v;
             prefs.save();
         },
         [] { return model::pref_data().checker - 20; }, 11 - 20},
        {"stat_data.json", rapidjson::kObjectType,
         [](int v) {
             model::stat_data stats;
             stats.game = v;
             stats.save();
         },
         [] { return model::stat_data().game; }, 0},
        {"user_assets.json", rapidjson::kObjectType,
         [](int v) {
             model::user_assets assets;
             // Only the last id carries the version. The default list ends in 11, which reads as
             // -9.
             assets.checker_ids = {11, 20 + v};
             assets.save();
         },
         [] { return model::user_assets().checker_ids.back() - 20; }, 11 - 20},
        {"market_objects.json", rapidjson::kObjectType,
         [](int v) {
             model::market_objects market;
             market.last_checked_level = v;
             market.save();
         },
         [] { return model::market_objects().last_checked_level; }, 0},
        {"daily_reward.json", rapidjson::kObjectType, &save_streak,
         [] { return model::daily_reward().current_day; }, 0},
        {"weekly_rewards.json", rapidjson::kArrayType, &save_week,
         [] { return model::daily_reward().get_rewards().front().price / 1000; }, 0},
        // An open match in versions 1 and 3, none in version 2.
        {"saved_game_data.json", rapidjson::kObjectType,
         [](int v) {
             model::saved_game_data flag;
             // A flag has only two values, so version 1 is the one with an open match: reading 1
             // then proves that the previous version came back. Version 2 and the defaults both
             // read as 0.
             flag.active = v != 2;
             flag.save();
         },
         [] { return model::saved_game_data().active ? 1 : 0; }, 0},
    };
}

// A new kind needs its branch in damaged_bytes and its entry in kDamages; without the entry it is
// never run.
enum class Damage { Cut, Empty, RandomBytes, WrongShape, Deep, Unscrambled };

struct DamageCase {
    const char* name;
    Damage damage;
};

const DamageCase kDamages[] = {
    {"cut in half", Damage::Cut},          {"empty", Damage::Empty},
    {"random bytes", Damage::RandomBytes}, {"wrong shape", Damage::WrongShape},
    {"200,000 deep", Damage::Deep},        {"stored unscrambled", Damage::Unscrambled},
};

// The bytes a damaged copy of the stored document holds.
std::string damaged_bytes(const std::string& stored, rapidjson::Type root, Damage damage) {
    // The same call scrambles and unscrambles. Here it recovers the JSON text; in the branches
    // below it turns new text into the stored form.
    const std::string plain = rwfile::encryptDecrypt(stored);
    switch (damage) {
        case Damage::Cut:
            return stored.substr(0, stored.size() / 2);
        case Damage::Empty:
            return "";
        case Damage::RandomBytes: {
            std::string bytes(300, '\0');
            // A fixed seed gives the same 300 bytes on every run, so a failure can be repeated.
            // The unsigned arithmetic wraps around by design, and the byte is taken from bit 16
            // upwards because the low bits of such a generator repeat after a few steps.
            unsigned seed = 7;
            for (char& byte : bytes) {
                seed = seed * 1103515245u + 12345u;
                byte = static_cast<char>(seed >> 16);
            }
            return bytes;
        }
        case Damage::WrongShape:
            // Well-formed JSON, scrambled as usual, so only the check of the root type can refuse
            // it: an array document gets an object, and an object document gets an array.
            return rwfile::encryptDecrypt(root == rapidjson::kArrayType ? "{\"a\": 1}" : "[1, 2]");
        case Damage::Deep:
            // Brackets that are opened and never closed. A parser that calls itself once per level
            // could run out of stack on them.
            return rwfile::encryptDecrypt(std::string(200000, '['));
        case Damage::Unscrambled:
            // The text is good JSON, but the reader unscrambles what it loads and so gets no JSON
            // from it.
            return plain;
    }
    return stored;
}

std::string path_of(const std::string& name) {
    return engine::FileUtils::getInstance().getWritablePath() + name;
}

// Runs `check` on every record's document damaged every way: in a fresh
// folder, version 1 then 2 are saved (only version 2 without
// `keep_previous`), then version 2 on disk is damaged.
void for_every_damage(
    bool keep_previous,
    const std::function<void(const RecordCase&, const std::string& what, const std::string& path,
                             const std::string& bytes)>& check) {
    for (const RecordCase& record : record_cases()) {
        for (const DamageCase& damage : kDamages) {
            // A fresh folder for each pair of record and damage, which is why the copy set aside
            // is `.damaged-1` in every case.
            const testing_support::TempWritableDir folder;
            // The weekly rewards are read through daily_reward, so a streak that is open now has
            // to be stored even when the case is about another document.
            save_streak(0);
            record.save(1);
            record.save(2);
            // Writes the queued saves to disk. Without this the file read below could be missing
            // or still hold an older version.
            engine::flushDocumentSaves();
            const std::string path = path_of(record.document);
            if (!keep_previous) engine::FileUtils::removeFile(engine::previousGenerationPath(path));
            const std::string bytes =
                damaged_bytes(rwfile::readFile(path), record.root, damage.damage);
            // Replaces the current file only, so the previous generation, where it was kept, still
            // holds version 1.
            rwfile::writeFile(path, bytes);
            // Empties the log of whatever the setup wrote, so the checks see only what reading the
            // damaged document logs.
            engine::Log::takeRecent();
            check(record, std::string(record.document) + " " + damage.name, path, bytes);
        }
    }
}

// The version before the damaged one is read back and put in place, the
// damaged bytes are set aside, the log names the document, and the player
// is to be told.
TEST_F(DamagedDocuments, EveryDamagedDocumentGivesBackItsPreviousVersion) {
    // Set before any document is saved or read, because a streak dated back from kNow is on its
    // day only while the clock says kNow.
    now = kNow;
    for_every_damage(true, [](const RecordCase& record, const std::string& what,
                              const std::string& path, const std::string& bytes) {
        // The count keeps growing from case to case, so it is compared with its value before the
        // reading and not with a fixed number.
        const int found = engine::documentTrouble().unreadable;
        // 1 is the version saved before the damaged one. A 2 would mean the damaged document was
        // accepted, and `record.defaults` that the previous version was not used.
        EXPECT_EQ(record.read(), 1) << what;
        EXPECT_EQ(engine::documentTrouble().unreadable, found + 1) << what;
        // The copy must hold the damaged bytes unchanged, even when there are none.
        EXPECT_EQ(engine::FileUtils::readWholeFile(path + ".damaged-1"), bytes) << what;
        const std::string logged = engine::Log::takeRecent();
        EXPECT_NE(logged.find(std::string(record.document) + " could not be read"),
                  std::string::npos)
            << what << ": " << logged;
        // The previous version is back in place: it reads with no more news.
        EXPECT_EQ(record.read(), 1) << what;
        EXPECT_EQ(engine::documentTrouble().unreadable, found + 1) << what;
        EXPECT_FALSE(std::filesystem::exists(path + ".damaged-2")) << what;
    });
}

// Without a previous version the record takes its defaults, and the damaged
// document is still set aside, never deleted.
TEST_F(DamagedDocuments, WithoutAPreviousVersionTheRecordStartsOnItsDefaults) {
    now = kNow;
    for_every_damage(false, [](const RecordCase& record, const std::string& what,
                               const std::string& path, const std::string& bytes) {
        EXPECT_EQ(record.read(), record.defaults) << what;
        EXPECT_EQ(engine::FileUtils::readWholeFile(path + ".damaged-1"), bytes) << what;
        EXPECT_NE(engine::Log::takeRecent().find("its defaults are taken"), std::string::npos)
            << what;
    });
}

// An empty file counts as no document at all, so the first-run defaults apply: 1000 credits and
// the name "Player". The next test shows the contrast with `{}`, which is a document whose missing
// credits read as 0.
TEST_F(DamagedDocuments, EmptyDocumentReadsLikeAMissingOne) {
    write_everywhere("", true);
    const model::user_info user;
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
    // With no streak stored a new one begins at the current time, and its first reward can be
    // claimed at once.
    EXPECT_EQ(reward.first_reward_ts, now);
    EXPECT_TRUE(reward.reward_available);
    EXPECT_EQ(reward.get_rewards().size(), 7u);
}

TEST_F(DamagedDocuments, MissingAndMistypedMembersReadAsNothing) {
    // The second text gives each member a wrong type or an impossible number: a string for
    // credits, a number for a flag, an object for a list, -5 for an unsigned bet. Both texts have
    // an object at the top, so the weekly rewards, which need an array, get the wrong shape as
    // well.
    for (const char* text : {"{}",
                             "{\"credits\": \"lots\", \"name\": 7, \"level\": true, \"total_exp\": "
                             "-3, \"avatar\": 1.5,"
                             " \"user_white\": 1, \"finish_point\": \"7\", \"bet\": -5, "
                             "\"sound_on\": \"true\", \"checker\": null,"
                             " \"game\": [], \"dice_ids\": {\"0\": 1}, \"active\": 1, "
                             "\"last_checked_level\": 1e300}"}) {
        write_everywhere(text, true);
        const model::user_info user;
        // A string in place of a number reads as 0, unlike a number out of range, which gives the
        // default of 1000 in the next test.
        EXPECT_EQ(user.credits, 0u) << text;
        EXPECT_EQ(user.name, "") << text;
        // No level or match length is 0: those two take their defaults.
        EXPECT_EQ(user.level, 1) << text;
        EXPECT_EQ(user.total_exp, 0u) << text;
        EXPECT_EQ(user.avatar, 0) << text;
        const model::game_data game;
        EXPECT_FALSE(game.user_white) << text;
        EXPECT_EQ(game.finish_point, 3) << text;
        EXPECT_EQ(game.bet, 0u) << text;
        const model::pref_data prefs;
        // "true" in quotes is a string and no boolean, so it does not switch the sound on.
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
        // Taking 50 from 0 must not wrap the unsigned balance round to 4294967246; the result is
        // the floor of 100.
        poor.update_credits(-50);
        EXPECT_EQ(poor.credits, 100u) << text;
    }
}

// A number beyond what its member can hold reads as that member's default;
// numbers within keep their value, up to the ends of the range.
TEST_F(DamagedDocuments, NumbersBeyondTheirRangeReadAsTheMembersDefault) {
    // Results are compared as long long, which holds both the largest unsigned 32-bit balance,
    // 4294967295, and negative numbers.
    struct Case {
        const char* document;
        std::string text;
        std::function<long long()> read;
        long long expected;
    };
    auto credits = [] { return static_cast<long long>(model::user_info().credits); };
    auto level = [] { return static_cast<long long>(model::user_info().level); };
    // The values sit on both sides of each limit. 4294967296 is one more than credits can hold:
    // cut to 32 bits it would be 0, so the expected 1000 shows that it is refused and not cut. In
    // the same way 2500.5 is not shortened to 2500. Levels go from 1 to 200, so 201 falls back to
    // 1 and 200 stays.
    const std::vector<Case> cases = {
        {"user_info.json", R"({"credits": 1e26})", credits, 1000},
        {"user_info.json", R"({"credits": 9223372036854775807})", credits, 1000},
        {"user_info.json", R"({"credits": 18446744073709551615})", credits, 1000},
        {"user_info.json", R"({"credits": 4294967296})", credits, 1000},
        {"user_info.json", R"({"credits": -5})", credits, 1000},
        {"user_info.json", R"({"credits": 2500.5})", credits, 1000},
        {"user_info.json", R"({"credits": 4294967295})", credits, 4294967295},
        {"user_info.json", R"({"credits": 0})", credits, 0},
        {"user_info.json", R"({"level": -2147483648})", level, 1},
        {"user_info.json", R"({"level": 201})", level, 1},
        {"user_info.json", R"({"level": 200})", level, 200},
        // A member that is missing reads as 0 only where 0 is a value it can hold.
        {"user_info.json", R"({"credits": 5})", level, 1},
        {"user_info.json", R"({"level": 3})", credits, 0},
        {"user_info.json", R"({"avatar": 12})", [] { return model::user_info().avatar; }, 0},
        {"user_info.json", R"({"total_exp": 18446744073709551615})",
         [] { return static_cast<long long>(model::user_info().total_exp); }, 0},
        {"game_data.json", R"({"bet": 4294967296})",
         [] { return static_cast<long long>(model::game_data().bet); }, 0},
        {"game_data.json", R"({"finish_point": 2147483647})",
         [] { return model::game_data().finish_point; }, 3},
        {"pref_data.json", R"({"speed": -1})", [] { return model::pref_data().speed; }, 1},
        {"stat_data.json", R"({"game": -2147483648})", [] { return model::stat_data().game; }, 0},
        {"stat_data.json", R"({"win": 2147483647})", [] { return model::stat_data().win; },
         2147483647},
        {"stat_data.json", R"({"win": 2147483648})", [] { return model::stat_data().win; }, 0},
        {"market_objects.json", R"({"last_checked_level": -2147483648})",
         [] { return model::market_objects().last_checked_level; }, 0},
        {"weekly_rewards.json",
         R"([{"type": 5000, "asset_id": 1, "price": -250, "req_level": 500}])",
         [] {
             const model::market_object entry(
                 model::json::read_document("weekly_rewards.json", true, rapidjson::kArrayType)
                     ->GetArray()[0]);
             // Packs two members into one number, so that 0 needs both to be refused: a price that
             // was kept would give -250000, and a level that was kept would give 500.
             return static_cast<long long>(entry.price) * 1000 + entry.req_level;
         },
         0},
    };
    for (const Case& c : cases) {
        write_stored(c.document, c.text);
        EXPECT_EQ(c.read(), c.expected) << c.document << " " << c.text;
    }
}

}  // namespace
