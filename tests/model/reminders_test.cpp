/*
 * Checks which reminders convert::set_notifications requests for the daily reward streak. It works
 * from the stored daily_reward.json and the fixture's hand-set clock, and passes its requests to
 * the installed reminder_scheduler, here one that records them. Tag 1 announces the start of the
 * next reward window; tag 2 warns two hours before that one-day window ends. Tests compare the
 * complete list of calls, so a missing, extra or reordered request fails.
 */
#include <vector>

#include "model/daily_reward.h"
#include "model/reminder_scheduler.h"
#include "model_fixture.h"

namespace {

using model_testing::ModelTest;

// Being 64-bit and signed, it lifts sums with the unsigned 32-bit clock to a type that can go
// negative.
constexpr std::int64_t kDay = 86400;

// One recorded request. The defaulted comparison covers all four fields, which lets whole vectors
// be compared.
struct Call {
    std::string what;  // "show" or "cancel"
    std::string text_key;
    int delay = 0;
    int tag = 0;
    bool operator==(const Call&) const = default;
};

class RecordingScheduler : public model::reminder_scheduler {
  public:
    void show(const std::string& text_key, int delay_seconds, int tag) override {
        calls.push_back({"show", text_key, delay_seconds, tag});
    }
    // A cancellation has neither text nor delay, so both get the neutral values that the cancel
    // helper below also uses.
    void cancel(int tag) override { calls.push_back({"cancel", "", 0, tag}); }

    std::vector<Call> calls;
};

class Reminders : public ModelTest {
  protected:
    Reminders() { model::reminder_scheduler::install(&scheduler); }
    // Uninstalls before the scheduler member is destroyed, so no pointer to it stays behind for
    // the next test.
    ~Reminders() override { model::reminder_scheduler::install(nullptr); }

    // A streak whose next window starts start_offset seconds from now.
    void window_starts_in(std::int64_t start_offset, bool claimed) const {
        // With current_day 1 the window opens one day after first_reward_ts. For an offset of
        // 18000 the stamp is now - 68400, and adding 86400 gives now + 18000.
        FileOperation::writeToFile(
            "daily_reward.json",
            "{\"first_reward_ts\": " + std::to_string(now + start_offset - kDay) +
                ", \"current_day\": 1, \"reward_available\": false, \"reward_claimed\": " +
                (claimed ? "true" : "false") + "}",
            true);
    }

    static Call cancel(int tag) { return {"cancel", "", 0, tag}; }
    static Call show(const char* key, std::int64_t delay, int tag) {
        return {"show", key, static_cast<int>(delay), tag};
    }

    RecordingScheduler scheduler;
};

TEST_F(Reminders, WaitingStreakSchedulesBothReminders) {
    window_starts_in(5 * 3600, true);
    // The window opens in 18000 seconds and closes a day later, so the warning is due after 18000
    // + 86400 - 7200 = 97200. Each tag is cancelled before it is shown again.
    convert::set_notifications();
    EXPECT_EQ(scheduler.calls,
              (std::vector<Call>{cancel(1), show("NOTIFICATION_1", 5 * 3600, 1), cancel(2),
                                 show("NOTIFICATION_2", 5 * 3600 + kDay - 7200, 2)}));
}

TEST_F(Reminders, OpenRewardOnlyGetsTheExpiryWarning) {
    // The window closes in 86400 seconds, which puts the warning at 79200. Tag 1 is not even
    // cancelled.
    convert::set_notifications();  // first run: day 1 opens now
    EXPECT_EQ(scheduler.calls,
              (std::vector<Call>{cancel(2), show("NOTIFICATION_2", kDay - 7200, 2)}));
}

TEST_F(Reminders, RemindersDueWithinAHundredSecondsAreLeftAlone) {
    struct Row {
        std::int64_t start_offset;
        bool first_rescheduled;
    };
    // The limit is exact: 99 seconds leaves tag 1 untouched, without a cancel that would drop a
    // reminder already waiting, and 100 reschedules it. Tag 2 follows in each row, for offset 50
    // after 79250 seconds.
    for (const Row row : {Row{50, false}, Row{99, false}, Row{100, true}, Row{101, true}}) {
        // The scheduler lives for the whole test, so calls of the previous row have to go.
        scheduler.calls.clear();
        window_starts_in(row.start_offset, true);
        convert::set_notifications();
        const std::vector<Call> first = {cancel(1), show("NOTIFICATION_1", row.start_offset, 1)};
        const std::vector<Call> second = {
            cancel(2), show("NOTIFICATION_2", row.start_offset + kDay - 7200, 2)};
        std::vector<Call> expected = row.first_rescheduled ? first : std::vector<Call>{};
        expected.insert(expected.end(), second.begin(), second.end());
        EXPECT_EQ(scheduler.calls, expected) << row.start_offset;
    }
}

TEST_F(Reminders, NoWarningIsRequestedForAMomentAlreadyPast) {
    // An open window with one hour left: its two-hour warning time has passed.
    FileOperation::writeToFile(
        "daily_reward.json",
        "{\"first_reward_ts\": " + std::to_string(now - kDay + 3600) +
            ", \"current_day\": 0, \"reward_available\": true, \"reward_claimed\": false}",
        true);
    // The warning would be due at 3600 - 7200, an hour ago, so tag 2 is neither cancelled nor
    // shown.
    convert::set_notifications();
    EXPECT_TRUE(scheduler.calls.empty());
    // With two hours and a hundred seconds left the warning is still due in time.
    FileOperation::writeToFile(
        "daily_reward.json",
        "{\"first_reward_ts\": " + std::to_string(now - kDay + 7300) +
            ", \"current_day\": 0, \"reward_available\": true, \"reward_claimed\": false}",
        true);
    // 7300 - 7200 leaves 100 seconds, the shortest delay that is still scheduled.
    convert::set_notifications();
    EXPECT_EQ(scheduler.calls, (std::vector<Call>{cancel(2), show("NOTIFICATION_2", 100, 2)}));
}

TEST_F(Reminders, DamagedTimeStampNeverSchedulesIntoThePastOrFarFuture) {
    // The stamps are the largest and smallest unsigned 32-bit values; adding six days to the first
    // would overflow that type. The last text is no JSON at all.
    for (const char* text : {"{\"first_reward_ts\": 4294967295, \"current_day\": 6}",
                             "{\"first_reward_ts\": 0, \"current_day\": 0}", "garbage"}) {
        scheduler.calls.clear();
        FileOperation::writeToFile("daily_reward.json", text, true);
        convert::set_notifications();
        // The streak restarts with day 1 open: only the expiry warning, a day ahead.
        EXPECT_EQ(scheduler.calls,
                  (std::vector<Call>{cancel(2), show("NOTIFICATION_2", kDay - 7200, 2)}))
            << text;
    }
}

TEST_F(Reminders, WithoutASchedulerNothingHappensButTheStreakIsKept) {
    // Takes out the scheduler that the fixture installed; its destructor may install null a second
    // time.
    model::reminder_scheduler::install(nullptr);
    convert::set_notifications();
    EXPECT_TRUE(scheduler.calls.empty());
    // The first-run streak is still stored, so that work must not depend on a scheduler being
    // present.
    EXPECT_TRUE(stored("daily_reward.json"));
}

}  // namespace
