/*
 * Checks the calls between the game and the phone's companion in both directions, without a phone.
 * For outgoing calls, FakeCompanion registers handlers in the shared companionMethods table, and
 * each handler records what reached it. For incoming calls, the tests invoke nativeMethods entries
 * and watch the callables installed in AdManager. The tables, the reminder scheduler and AdManager
 * outlive a single test, so each test clears what it put there.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/companion/method_table.h"
#include "services/ad_manager.h"
#include "services/local_notification.h"
#include "services/localization.h"
#include "services/reminder_notifications.h"
#include "services/tpm.h"

namespace {

using companion::Arguments;
using companion::Value;

// The default comparison covers class, method and arguments in order, so two swapped arguments
// make a test fail.
struct Call {
    std::string className;
    std::string method;
    Arguments arguments;
    bool operator==(const Call&) const = default;
};

// The phone's companion as the game must find it: every method under the
// class, name and type signature the companion declares.
class FakeCompanion {
  public:
    static constexpr const char* kAnalytics = "org/backgammon/companion/AnalyticsAdapter";
    static constexpr const char* kAds = "org/backgammon/companion/AdsAdapter";
    static constexpr const char* kActivity = "org/backgammon/companion/MainActivity";

    FakeCompanion() {
        // The signatures use JNI notation: (II)V takes two ints and returns nothing, and ()Z
        // returns a boolean.
        offer(kAnalytics, "logGameStart", "(I)V");
        offer(kAnalytics, "logGameEnd", "(II)V");
        offer(kAnalytics, "logItemPurchase", "(I)V");
        offer(kAnalytics, "logSource",
              "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V");
        offer(kAnalytics, "logSink", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V");
        offer(kAds, "showRewardedAd", "()V");
        // The flag is read when the call arrives, so a test can change adAvailable after
        // construction.
        offer(kAds, "isRewardedAdAvailable", "()Z", [this] { return Value{adAvailable}; });
        offer(kActivity, "showLocalNotification", "(Ljava/lang/String;II)V");
        offer(kActivity, "cancelLocalNotification", "(I)V");
    }
    // The handlers hold this object's address, so they must leave the table before it is gone.
    // This empties the whole table, so two fakes cannot usefully exist at once.
    ~FakeCompanion() { companion::companionMethods().clear(); }

    std::vector<Call> calls;
    bool adAvailable = false;

  private:
    // Methods that return nothing answer with an empty Value unless a case passes its own answer.
    void offer(
        const char* className, const char* name, const char* signature,
        std::function<Value()> answer = [] { return Value{}; }) {
        // The names are captured as pointers, which is enough here because the callers pass
        // constants and literals that last for the whole run.
        companion::companionMethods().add({className, name, signature},
                                          [=, this](const Arguments& arguments) {
                                              calls.push_back({className, name, arguments});
                                              return answer();
                                          });
    }
};

struct BridgeCase {
    const char* what;
    std::function<void()> call;
    Call expected;
};

// The same cases run both with a companion and without one. The actions are stored as callables so
// that none of them runs while the table is built.
std::vector<BridgeCase> bridgeCases() {
    using S = std::string;
    return {
        {"logGameStart",
         [] { tpm::logGameStart(5); },
         {FakeCompanion::kAnalytics, "logGameStart", {5}}},
        {"logGameEnd",
         [] { tpm::logGameEnd(1, 7); },
         {FakeCompanion::kAnalytics, "logGameEnd", {1, 7}}},
        {"logItemPurchase",
         [] { tpm::logItemPurchase(203); },
         {FakeCompanion::kAnalytics, "logItemPurchase", {203}}},
        {"logSource",
         [] { tpm::logSource("chip", 400, "game", "win"); },
         {FakeCompanion::kAnalytics, "logSource", {S("chip"), S("game"), S("win"), 400}}},
        {"logSink",
         [] { tpm::logSink("chip", 150, "2", "14"); },
         {FakeCompanion::kAnalytics, "logSink", {S("chip"), S("2"), S("14"), 150}}},
        {"showRewardedAd",
         [] { tpm::showRewardedAd(); },
         {FakeCompanion::kAds, "showRewardedAd", {}}},
        {"isRewardedAvailable",
         [] { tpm::isRewardedAvailable(); },
         {FakeCompanion::kAds, "isRewardedAdAvailable", {}}},
        {"show notification",
         [] { LocalNotification::show("Get your daily reward now!", 3600, 1); },
         {FakeCompanion::kActivity,
          "showLocalNotification",
          {S("Get your daily reward now!"), 3600, 1}}},
        {"cancel notification",
         [] { LocalNotification::cancel(2); },
         {FakeCompanion::kActivity, "cancelLocalNotification", {2}}},
    };
}

TEST(CompanionBridge, EachCallReachesItsMethodWithTheArgumentsInTheCompanionsOrder) {
    for (const auto& c : bridgeCases()) {
        SCOPED_TRACE(c.what);
        // A new fake for each case starts with no recorded calls. Comparing with a list of one
        // therefore also catches a call made twice.
        FakeCompanion fake;
        c.call();
        EXPECT_EQ(fake.calls, std::vector<Call>{c.expected});
    }
}

TEST(CompanionBridge, WithoutACompanionEveryCallIsSkipped) {
    // With an empty table there is nothing to reach: the calls must simply return, and
    // availability falls back to false.
    companion::companionMethods().clear();
    for (const auto& c : bridgeCases()) c.call();
    EXPECT_FALSE(tpm::isRewardedAvailable());
}

TEST(CompanionBridge, AMethodUnderAnotherSignatureIsNotCalled) {
    companion::companionMethods().clear();
    // Both handlers below capture this counter by reference, so the table is cleared again before
    // the test returns.
    int calls = 0;
    // The amount where the game's own function has it: not the companion's method.
    companion::companionMethods().add(
        {FakeCompanion::kAnalytics, "logSource",
         "(Ljava/lang/String;ILjava/lang/String;Ljava/lang/String;)V"},
        [&](const Arguments&) {
            ++calls;
            return Value{};
        });
    // The name matches but the result type is an int instead of a boolean. The answer 1 would
    // count as a call, so a lookup by name alone would show up here.
    companion::companionMethods().add({FakeCompanion::kAds, "isRewardedAdAvailable", "()I"},
                                      [&](const Arguments&) {
                                          ++calls;
                                          return Value{1};
                                      });
    tpm::logSource("chip", 1000, "rewarded_ad", "menu");
    EXPECT_FALSE(tpm::isRewardedAvailable());
    EXPECT_EQ(calls, 0);
    companion::companionMethods().clear();
}

TEST(CompanionBridge, RewardedAvailabilityIsTheCompanionsAnswer) {
    FakeCompanion fake;
    EXPECT_FALSE(tpm::isRewardedAvailable());
    // The second answer must differ from the first, which proves that the companion is asked each
    // time and no earlier result is kept.
    fake.adAvailable = true;
    EXPECT_TRUE(tpm::isRewardedAvailable());
}

TEST(CompanionBridge, DailyRewardRemindersArriveInThePlayersLanguage) {
    FakeCompanion fake;
    services::ReminderNotifications::install();
    auto* reminders = model::reminder_scheduler::installed();
    // Stops the test here if nothing was installed, because the pointer is used on the next lines.
    ASSERT_NE(reminders, nullptr);
    // The caller passes a text key, and the installed scheduler has to translate it before the
    // companion sees it. The delay of 7200 and the id 2 go through unchanged.
    reminders->show("NOTIFICATION_2", 7200, 2);
    reminders->cancel(2);
    EXPECT_EQ(fake.calls,
              (std::vector<Call>{{FakeCompanion::kActivity,
                                  "showLocalNotification",
                                  {Localization::localize("NOTIFICATION_2"), 7200, 2}},
                                 {FakeCompanion::kActivity, "cancelLocalNotification", {2}}}));
    // Without this, the comparison above would also hold if both sides were empty strings.
    EXPECT_NE(Localization::localize("NOTIFICATION_2"), "");
    // The installed scheduler is shared state, so it is removed for the tests that follow.
    model::reminder_scheduler::install(nullptr);
}

class AdCallbacksTest : public ::testing::Test {
  protected:
    void SetUp() override { AdManager::bindCallbacks(); }
    void TearDown() override {
        // The callables capture local variables of the test by reference and AdManager is a single
        // shared instance, so they must not stay installed after the test.
        AdManager::getInstance().onReward = nullptr;
        AdManager::getInstance().onLoad = nullptr;
    }
    static void companionCalls(const companion::MethodId& id) {
        // A result without a value means no native method is registered under this class, name and
        // signature.
        EXPECT_TRUE(companion::nativeMethods().call(id, {}).has_value());
    }
};

TEST_F(AdCallbacksTest, TheCompanionsCallbacksRunTheInstalledCallables) {
    int rewards = 0;
    int loads = 0;
    AdManager::getInstance().onReward = [&] { ++rewards; };
    AdManager::getInstance().onLoad = [&] { ++loads; };
    // One reward and two loads give different totals, so callbacks bound to the wrong callable
    // would be noticed.
    companionCalls({FakeCompanion::kAds, "rewardedOnReward", "()V"});
    companionCalls({FakeCompanion::kAds, "rewardedOnLoad", "()V"});
    companionCalls({FakeCompanion::kAds, "rewardedOnLoad", "()V"});
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(loads, 2);
}

TEST_F(AdCallbacksTest, CallbacksWithNothingInstalledAreIgnored) {
    companionCalls({FakeCompanion::kAds, "rewardedOnReward", "()V"});
    // Calls the native entry function directly, without the table, and it too must cope with an
    // empty callable.
    tpm_rewardedOnLoad();
    EXPECT_FALSE(AdManager::getInstance().onReward);
}

// A scene change inside the callback replaces the callable that is running.
TEST_F(AdCallbacksTest, ACallableMayReplaceItselfWhileItRuns) {
    std::string seen;
    AdManager::getInstance().onReward = [&seen, text = std::string("first scene")] {
        AdManager::getInstance().onReward = [&seen] { seen += " second"; };
        // text belongs to the callable that was just replaced, so it can still be read only if the
        // caller keeps that callable alive until it returns.
        seen += text;
    };
    tpm_rewardedOnReward();
    // The first call ran the old callable to its end, and this one reaches the replacement, which
    // appends the second part.
    tpm_rewardedOnReward();
    EXPECT_EQ(seen, "first scene second");
}

}  // namespace
