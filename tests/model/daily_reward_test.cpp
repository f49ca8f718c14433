/*
 * Follows the daily reward through its life: the first run, collecting day by day, the change to a
 * new week, and streaks loaded too early, in time or too late. The tests move the fixture's clock,
 * now, and construct model::daily_reward again, since loading is what compares the stored streak
 * with the time. State passes from one object to the next through the stored documents, one for
 * the streak and one for the week's list of rewards. The rewards also depend on the saved user's
 * credits and on flags that record which day-seven gifts were collected.
 */
#include "model/daily_reward.h"

#include <filesystem>
#include <vector>

#include "model/user_info.h"
#include "model_fixture.h"
#include "platform/services/user_default.h"

namespace {

using model_testing::ModelTest;
using DailyReward = ModelTest;

// Seconds in a day, in 64 bits so that multiples such as twenty years of days do not overflow.
constexpr std::int64_t kDay = 86400;

// Saves the balance, because the reward reads the stored user and is not handed one.
void give_credits(std::uint32_t credits) {
    model::user_info user;
    user.credits = credits;
    user.save();
}

// Writes a streak document by hand, so that a test can start from states which collecting rewards
// would not reach, such as a day of -1.
std::string streak_text(std::int64_t first_reward_ts, int current_day, bool available,
                        bool claimed) {
    return "{\"first_reward_ts\": " + std::to_string(first_reward_ts) +
           ", \"current_day\": " + std::to_string(current_day) +
           ", \"reward_available\": " + (available ? "true" : "false") +
           ", \"reward_claimed\": " + (claimed ? "true" : "false") + "}";
}

TEST_F(DailyReward, FirstRunOpensDayOneAndWritesBothDocuments) {
    const model::daily_reward reward;
    EXPECT_EQ(reward.current_day, 0);
    EXPECT_EQ(reward.first_reward_ts, now);
    EXPECT_TRUE(reward.reward_available);
    EXPECT_FALSE(reward.reward_claimed);
    EXPECT_EQ(stored_keys("daily_reward.json"),
              (std::vector<std::string>{"first_reward_ts", "current_day", "reward_available",
                                        "reward_claimed"}));
    expect_scrambled("daily_reward.json");
    expect_scrambled("weekly_rewards.json");
    // Day one is open at once and day two follows exactly one day after the start of the streak.
    EXPECT_EQ(reward.get_next_two_reward_times(),
              (std::pair<std::int64_t, std::int64_t>{now, now + kDay}));

    const auto week = reward.get_rewards();
    ASSERT_EQ(week.size(), 7u);
    for (int day = 1; day <= 6; ++day) {
        const auto& entry = week[static_cast<std::size_t>(day - 1)];
        EXPECT_EQ(entry.type, model::KIND_CREDITS);
        EXPECT_EQ(entry.asset_id, day);
        // Six credit days rise in equal steps from the base of 250: 250 on day one, 500 on day
        // two, up to 1500 on day six.
        EXPECT_EQ(entry.price, day * 250);
        EXPECT_EQ(entry.req_level, 0);
    }
    // Day seven is a gift and not an amount, hence the price of 0.
    EXPECT_EQ(week[6].type, model::KIND_DICE);
    EXPECT_EQ(week[6].asset_id, 7);
    EXPECT_EQ(week[6].price, 0);
}

TEST_F(DailyReward, CreditRewardsGrowWithWealth) {
    struct Row {
        std::uint32_t credits;
        int base;
    };
    // The bases fit the balance divided by 364 and cut to a whole number, but never under 250:
    // 91364 / 364 is 251, and 100000 / 364 is 274.7, so 274. The first rows lie at or below the
    // point where the floor stops counting.
    for (const Row row : {Row{100, 250}, Row{91012, 250}, Row{91013, 250}, Row{91364, 251},
                          Row{100000, 274}, Row{4294967295u, 11799360}}) {
        give_credits(row.credits);
        const model::daily_reward reward;
        // From the second row on, a week list made for the previous balance is already stored, so
        // it has to be rebuilt before it is read.
        reward.update_rewards();
        const auto week = reward.get_rewards();
        ASSERT_EQ(week.size(), 7u);
        EXPECT_EQ(week[0].price, row.base) << row.credits;
        EXPECT_EQ(week[5].price, 6 * row.base) << row.credits;
    }
}

TEST_F(DailyReward, DaySevenGiftsComeOnceEachThenCredits) {
    struct Step {
        int type;
        int asset_id;
        const char* flag_set_by_collecting;
    };
    // The order matters: each week starts with the flags left by the weeks before it, and a gift
    // already collected gives way to the next. The flags are matched by their stored names as they
    // stand. The last entry has none, as credits can be given again.
    const std::vector<Step> chain = {
        {model::KIND_DICE, 7, "dice_8_claimed"},
        {model::KIND_BOARD, 12, "board_12_claimed"},
        {model::KIND_CHECKER, 23, "checker_23_claimed"},
        {model::KIND_CREDITS, 7, nullptr},
    };
    auto& store = engine::UserDefault::getInstance();
    for (const Step& step : chain) {
        model::daily_reward reward;
        const auto week = reward.get_rewards();
        ASSERT_EQ(week.size(), 7u);
        EXPECT_EQ(week[6].type, step.type);
        EXPECT_EQ(week[6].asset_id, step.asset_id);
        EXPECT_EQ(week[6].price, step.type == model::KIND_CREDITS ? 7 * 250 : 0);
        // Collect the whole week, one day at a time.
        for (int day = 0; day < 7; ++day) {
            // Claiming closes the reward until the next window, so the clock moves on a day and
            // the object is loaded again. After the seventh claim the same step of one day reaches
            // the opening of the next week.
            ASSERT_TRUE(reward.reward_available) << "day " << day;
            reward.claim_reward();
            now += kDay;
            reward = model::daily_reward();
        }
        if (step.flag_set_by_collecting != nullptr) {
            EXPECT_TRUE(store.getBoolForKey(step.flag_set_by_collecting, false));
        }
    }
}

TEST_F(DailyReward, CollectingMovesTheStreakOn) {
    model::daily_reward reward;
    reward.claim_reward();
    EXPECT_EQ(reward.current_day, 1);
    EXPECT_FALSE(reward.reward_available);
    EXPECT_TRUE(reward.reward_claimed);
    // The second claim finds the reward closed and must not push the streak to day 2.
    reward.claim_reward();
    EXPECT_EQ(reward.current_day, 1) << "a collected reward cannot be collected again";

    // Loaded without moving the clock, so these values can come from nowhere but the saved
    // document.
    const model::daily_reward reloaded;
    EXPECT_EQ(reloaded.current_day, 1);
    EXPECT_FALSE(reloaded.reward_available);
    EXPECT_TRUE(reloaded.reward_claimed);
}

TEST_F(DailyReward, CompletingTheWeekStartsTheNextOneADayLater) {
    // Day index 6 opens six days after the first reward, so this puts its window start ten seconds
    // in the past.
    write_stored("daily_reward.json", streak_text(now - 6 * kDay - 10, 6, true, false));
    model::daily_reward reward;
    ASSERT_TRUE(reward.reward_available);
    // Five seconds between loading and claiming show that the next week is counted from the moment
    // of the claim, not from the load or from the window's start.
    now += 5;
    reward.claim_reward();
    EXPECT_EQ(reward.current_day, 0);
    EXPECT_FALSE(reward.reward_available);
    EXPECT_FALSE(reward.reward_claimed);
    // The new week begins in the future, so its first day is neither open nor claimed until then.
    EXPECT_EQ(reward.first_reward_ts, now + kDay);
    EXPECT_TRUE(engine::UserDefault::getInstance().getBoolForKey("dice_8_claimed", false));
    EXPECT_EQ(reward.get_rewards()[6].asset_id, 12) << "the rebuilt week offers the board";

    // One second short of the new start the reward stays closed; the next second opens it.
    now += kDay - 1;
    EXPECT_FALSE(model::daily_reward().reward_available);
    now += 1;
    EXPECT_TRUE(model::daily_reward().reward_available);
}

// A stored streak placed relative to the clock, and what loading should make of it. With both
// flags false, the streak is left as it was.
struct WindowCase {
    const char* what;
    std::int64_t start_offset;  // window start of current_day relative to now
    int current_day;
    bool restarts;
    bool opens;
};

void PrintTo(const WindowCase& c, std::ostream* out) {
    *out << c.what;
}

class StreakWindow : public ModelTest, public ::testing::WithParamInterface<WindowCase> {};

TEST_P(StreakWindow, LoadingBringsTheStreakUpToDate) {
    const WindowCase c = GetParam();
    // Works back from the wanted window to the stored time stamp: a window that starts now for day
    // 1 needs a first reward at now - 86400. The cast comes first so that negative offsets are
    // added in signed 64-bit arithmetic.
    const std::int64_t first =
        static_cast<std::int64_t>(now) + c.start_offset - c.current_day * kDay;
    // Stored as claimed and not available, so an open reward after loading is the loader's doing.
    const std::string text = streak_text(first, c.current_day, false, true);
    write_stored("daily_reward.json", text);

    const model::daily_reward reward;
    if (c.restarts) {
        EXPECT_EQ(reward.current_day, 0) << c.what;
        EXPECT_EQ(reward.first_reward_ts, now) << c.what;
        EXPECT_TRUE(reward.reward_available) << c.what;
        EXPECT_FALSE(reward.reward_claimed) << c.what;
        EXPECT_EQ(model::daily_reward().first_reward_ts, now) << c.what << ": saved";
        return;
    }
    EXPECT_EQ(reward.current_day, c.current_day) << c.what;
    EXPECT_EQ(reward.reward_available, c.opens) << c.what;
    // Opening a new day also clears the claimed mark of the day before.
    EXPECT_EQ(reward.reward_claimed, !c.opens) << c.what;
    if (c.opens) {
        EXPECT_TRUE(model::daily_reward().reward_available) << c.what << ": saved";
    } else {
        // Where nothing changes, the document has to keep the exact text written above.
        EXPECT_EQ(stored_text("daily_reward.json"), text) << c.what << ": nothing written";
    }
}

// Measured from the window's start, the reward opens at 0 and at 86399 seconds, stays as it is at
// exactly 86400, and the streak is lost at 86401. Looking ahead, a wait of one full day is normal
// after a finished week, and one second more restarts the streak. The last case puts the first
// reward at time stamp 0.
INSTANTIATE_TEST_SUITE_P(
    Table, StreakWindow,
    ::testing::Values(WindowCase{"window opens exactly now", 0, 1, false, true},
                      WindowCase{"inside the window", -kDay + 1, 3, false, true},
                      WindowCase{"one second before the window", 1, 2, false, false},
                      WindowCase{"waiting a full day after a finished week", kDay, 0, false, false},
                      WindowCase{"exactly at the window end", -kDay, 4, false, false},
                      WindowCase{"one second after the window end", -kDay - 1, 4, true, false},
                      WindowCase{"25 hours after the window start", -25 * 3600, 2, true, false},
                      WindowCase{"a start further ahead than any wait", kDay + 1, 0, true, false},
                      WindowCase{"a start years ahead", 20 * 365 * kDay, 0, true, false},
                      WindowCase{"a streak at its epoch", -static_cast<std::int64_t>(1'700'000'000),
                                 0, true, false}));

TEST_F(DailyReward, ImpossibleStreakDaysRestartTheStreak) {
    // Valid days run from 0 to 6. For -1 the window would end exactly now, which by itself does
    // not restart a streak, so that case shows that the day is checked too.
    for (int day : {7, -1, 1000000}) {
        write_stored("daily_reward.json", streak_text(now, day, true, false));
        const model::daily_reward reward;
        EXPECT_EQ(reward.current_day, 0) << day;
        EXPECT_EQ(reward.first_reward_ts, now) << day;
        EXPECT_TRUE(reward.reward_available) << day;
    }
}

TEST_F(DailyReward, LostOrDamagedWeekListIsRebuilt) {
    give_credits(100000);
    const model::daily_reward reward;
    // No text, a list that is too short, an object in place of a list, and a list of the right
    // length whose entries are no records. The last shows that counting seven entries is not
    // enough.
    for (const char* text :
         {"", "[{\"type\": 5000}]", "{\"type\": 5000}", "[1, 2, 3, 4, 5, 6, 7]"}) {
        write_stored("weekly_rewards.json", text);
        const auto week = reward.get_rewards();
        ASSERT_EQ(week.size(), 7u) << text;
        // 274 is the base for 100000 credits, so the list was built anew from the saved balance
        // and not from the fixed base of 250.
        EXPECT_EQ(week[0].price, 274) << text;
    }
}

TEST_F(DailyReward, WeekListThatCannotBeWrittenIsStillHandedOutWhole) {
    const model::daily_reward reward;
    // A folder in the document's place: it reads as no document and every
    // write of the list fails.
    readwritefile::removeFile("weekly_rewards.json");
    // The file written by the constructor has to be gone first, as a folder cannot be created
    // under a name that a file still holds.
    std::filesystem::create_directory(dir.path() + "weekly_rewards.json");
    // The list is returned from memory, so a failed write costs the stored copy but not the week
    // shown to the player.
    const auto week = reward.get_rewards();
    ASSERT_EQ(week.size(), 7u);
    EXPECT_EQ(week[0].price, 250);
    EXPECT_EQ(week[6].type, model::KIND_DICE);
}

TEST_F(DailyReward, PrintsItsState) {
    // Drops earlier log lines, so the match below comes from print().
    engine::Log::takeRecent();
    model::daily_reward().print();
    // On a first run the reward is available, not claimed and at day 0, and the time stamp is the
    // fixture's starting time.
    EXPECT_NE(engine::Log::takeRecent().find("r_a 1 r_c 0 c_d 0, frts 1700000000"),
              std::string::npos);
}

}  // namespace
