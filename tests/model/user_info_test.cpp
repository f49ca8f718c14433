/*
 * Tests the player's profile: its defaults, its stored form, and the limits on credits, experience
 * and avatar. Two tables drive update_credits and user_finished_round, each of which changes the
 * profile, tells a listener and saves. A user_info built afterwards reads the document back, so
 * comparing the two shows that the save took place. Listeners are set before the call they are to
 * observe.
 */
#include "model/user_info.h"

#include <climits>
#include <cstdint>
#include <vector>

#include "model_fixture.h"

namespace {

using model_testing::ModelTest;
using UserInfo = ModelTest;

// Building a profile must not create a document; that is left to the first save.
TEST_F(UserInfo, NewProfileHasDefaultsAndWritesNothing) {
    const model::user_info user;
    EXPECT_EQ(user.credits, 1000u);
    EXPECT_EQ(user.level, 1);
    EXPECT_EQ(user.total_exp, 0u);
    EXPECT_EQ(user.name, "Player");
    EXPECT_EQ(user.avatar, 0);
    EXPECT_EQ(user.avatar_name(), "avatars/1.png");
    EXPECT_FALSE(stored("user_info.json"));
}

TEST_F(UserInfo, SavesInKeyOrderScrambledAndReadsBack) {
    model::user_info user;
    // Above the largest signed 32-bit number, so a signed step anywhere in writing or reading
    // would spoil it.
    user.credits = 4000000000u;
    user.avatar = 11;
    // The literal is split because a hex escape takes every hex digit that follows, and the next
    // letter, e, is one.
    user.name =
        "Ay\xc5\x9f"
        "e \"the\" best";
    user.level = 17;
    user.total_exp = 12345;
    user.save();

    EXPECT_EQ(stored_keys("user_info.json"),
              (std::vector<std::string>{"credits", "avatar", "name", "level", "total_exp"}));
    expect_scrambled("user_info.json");
    // The search text also pins the layout: credits on a line of its own, indented by four spaces.
    EXPECT_NE(stored_text("user_info.json").find("\n    \"credits\": 4000000000"),
              std::string::npos);

    const model::user_info again;
    EXPECT_EQ(again.credits, 4000000000u);
    EXPECT_EQ(again.avatar, 11);
    EXPECT_EQ(again.avatar_name(), "avatars/12.png");
    EXPECT_EQ(again.name, user.name);
    EXPECT_EQ(again.level, 17);
    EXPECT_EQ(again.total_exp, 12345u);
}

// Valid avatars run from 0 to 11 and the file number is one higher, so 11 shows 12.png and 12 is
// already outside.
TEST_F(UserInfo, AvatarOutsideTheTwelveShowsTheFirst) {
    model::user_info user;
    for (int avatar : {-1, 12, INT_MAX}) {
        user.avatar = avatar;
        EXPECT_EQ(user.avatar_name(), "avatars/1.png") << avatar;
    }
}

// The change is 64 bits wide while the balance has 32, so changes far beyond any balance can be
// tried.
struct CreditCase {
    std::uint32_t balance;
    std::int64_t delta;
    std::uint32_t expected;
};

void PrintTo(const CreditCase& c, std::ostream* out) {
    *out << c.balance << " by " << c.delta;
}

class CreditChange : public ModelTest, public ::testing::WithParamInterface<CreditCase> {};

TEST_P(CreditChange, NeverLeavesFewerThanTheFloor) {
    const CreditCase c = GetParam();
    model::user_info user;
    user.credits = c.balance;
    // Keeping every call in a vector checks that the listener is told exactly once, and with the
    // final balance.
    std::vector<unsigned long> told;
    user.credits_listener = [&told](unsigned long balance) { told.push_back(balance); };
    user.update_credits(c.delta);
    EXPECT_EQ(user.credits, c.expected);
    EXPECT_EQ(told, std::vector<unsigned long>{c.expected});
    EXPECT_TRUE(stored("user_info.json")) << "saved even when nothing changed";
    EXPECT_EQ(model::user_info().credits, c.expected) << "saved";
}

// The result stays between 100 and 4294967295. A balance of 80 is lifted to 100 even by a change
// of 0, and 300 - 199 = 101 is left alone just above the floor. The last row would overflow 64
// bits if 1000 were simply added to the change.
INSTANTIATE_TEST_SUITE_P(Table, CreditChange,
                         ::testing::Values(CreditCase{1000, 0, 1000}, CreditCase{80, 0, 100},
                                           CreditCase{40, 50, 100}, CreditCase{150, -100, 100},
                                           CreditCase{300, -500, 100}, CreditCase{300, -300, 100},
                                           CreditCase{300, -199, 101}, CreditCase{1000, -200, 800},
                                           CreditCase{1000, 250, 1250},
                                           CreditCase{0, INT64_MIN, 100},
                                           CreditCase{4294967295u, 1, 4294967295u},
                                           CreditCase{1000, 5000000000, 4294967295u},
                                           CreditCase{1000, INT64_MAX, 4294967295u}));

struct RoundCase {
    BOARD_STATE state;
    float room_factor;
    int doubling_exponent;
    std::uint32_t gained;
};

void PrintTo(const RoundCase& c, std::ostream* out) {
    *out << "state " << c.state << " room " << c.room_factor << " cube " << c.doubling_exponent;
}

class RoundExperience : public ModelTest, public ::testing::WithParamInterface<RoundCase> {};

// The expected gain is checked in the profile, at the listener and in the saved document, together
// with the level that follows from the new total.
TEST_P(RoundExperience, IsRoomFactorTimesPointsTimesCube) {
    const RoundCase c = GetParam();
    model::user_info user;
    user.total_exp = 1000;
    // Starts at -1 so that a listener that was never called differs from one told of a gain of 0.
    int told_gain = -1;
    model::level_info told_level;
    user.level_listener = [&](model::level_info info, int gain) {
        told_level = info;
        told_gain = gain;
    };
    user.user_finished_round(c.state, c.room_factor, c.doubling_exponent);
    EXPECT_EQ(user.total_exp, 1000u + c.gained);
    EXPECT_EQ(told_gain, static_cast<int>(c.gained));
    EXPECT_EQ(told_level.level, convert::xp_to_level(user.total_exp).level);
    EXPECT_EQ(user.level, told_level.level);
    const model::user_info saved;
    EXPECT_EQ(saved.total_exp, user.total_exp);
    EXPECT_EQ(saved.level, user.level);
}

// The cube counts as a power of two: a single win is worth 30, so a room factor of 2 and exponent
// 1 give 30 x 2 x 2 = 120. A gammon win is worth 45, and 45 x 1.5 x 4 = 270. A backgammon loss
// brings 0 however high the room and cube are.
INSTANTIATE_TEST_SUITE_P(Table, RoundExperience,
                         ::testing::Values(RoundCase{USER_WON_GAMMON, 1.5f, 2, 270},
                                           RoundCase{USER_WON_BACKGAMMON, 1.0f, 0, 100},
                                           RoundCase{USER_WON_SINGLE, 1.0f, 0, 30},
                                           RoundCase{USER_WON_SINGLE, 2.0f, 1, 120},
                                           RoundCase{RIVAL_WON_GAMMON, 1.0f, 0, 1},
                                           RoundCase{RIVAL_WON_SINGLE, 1.5f, 0, 4},
                                           RoundCase{RIVAL_WON_BACKGAMMON, 3.0f, 5, 0},
                                           RoundCase{BOARD_IN_PLAY, 2.0f, 3, 0}));

TEST_F(UserInfo, InPlayRoundStillRecomputesTheStoredLevel) {
    model::user_info user;
    user.total_exp = 100;
    // The round below adds no experience, yet the level is worked out again from the total of 100,
    // which belongs to level 3, and is saved.
    user.level = 1;  // stale
    user.user_finished_round(BOARD_IN_PLAY, 1.0f, 0);
    EXPECT_EQ(user.level, 3);
    EXPECT_EQ(model::user_info().level, 3);
}

TEST_F(UserInfo, ExperienceStopsAtTheTopOfItsRange) {
    model::user_info user;
    // Only 295 below the top of 32 bits, so the huge gain must stop there instead of wrapping
    // round to a small total.
    user.total_exp = 4294967000u;
    user.user_finished_round(USER_WON_BACKGAMMON, 1e30f, 30);
    EXPECT_EQ(user.total_exp, 4294967295u);
    EXPECT_EQ(user.level_info().level, 200);
    // A negative room factor turns the gain into a loss, which has to stop at 0, as an unsigned
    // total would otherwise wrap to a huge one.
    user.user_finished_round(USER_WON_BACKGAMMON, -1e30f, 0);
    EXPECT_EQ(user.total_exp, 0u);
}

}  // namespace
