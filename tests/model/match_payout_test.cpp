/*
 * Runs finished matches through model::pay_match and compares both its result and the stored
 * records with figures worked out by hand. The first test drives a table: for each case it writes
 * the rooms and the catalogue, resets three stored records, saves a profile and the next bet, pays
 * the match, then loads the records again. State passes between test and model through the
 * fixture's temporary directory, so everything must be saved before the payout and read afresh
 * after it. Two smaller tests call the helpers for room opening and the average cube factor
 * directly.
 */
#include "model/match_payout.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "model/game_data.h"
#include "model/market_objects.h"
#include "model/room_data.h"
#include "model/user_assets.h"
#include "model/user_info.h"
#include "model_fixture.h"
#include "payout_documents.h"

namespace {

using model_testing::ModelTest;
using MatchPayout = ModelTest;

using payout_documents::kCatalogue;
using payout_documents::kRooms;

// Items as type + id: 1004 the dice of level 2, 2021 and 3002 room 1's gifts.
std::vector<int> ids(const std::vector<model::market_object>& items) {
    // Type plus id gives one comparable number, 2000 + 21 = 2021, which the payout test later
    // splits again. That works only while ids stay below 1000.
    std::vector<int> list;
    for (const auto& item : items) list.push_back(item.type + item.asset_id);
    return list;
}

// Keeps the order of the steps, so comparing the list also checks the sequence of the rounds.
std::vector<int> gains(const std::vector<model::experience_step>& steps) {
    std::vector<int> list;
    for (const auto& step : steps) list.push_back(step.gain);
    return list;
}

// Stands for an absent lost_rounds. Zero could not, because a lost backgammon gives a step that is
// present with a gain of 0.
constexpr int kNoLostRounds = -1;

// The ladder: level 1 is 0 to 28 points, level 2 29 to 87, level 3 88 to
// 176, level 4 177 to 294, level 5 from 295. A round earns the room's factor
// x the outcome's points (backgammon 100, gammon 60, single 30; lost: 0, 1,
// 3) x (cube exponent + 1), the total truncated.
struct payout_case {
    const char* name;
    struct profile {
        std::uint32_t credits;
        std::uint32_t experience;
        // The level the market last made items available for.
        int market_seen;
    } before;
    struct match {
        bool won;
        std::uint64_t bet;
        // The bet stored for the next match.
        std::uint32_t next_bet;
        std::vector<model::round_result> rounds;
    } played;
    // winnings is the whole payout, twice the bet after a won match, while credits is the balance
    // afterwards: 1000 + 2 x 200 = 1400.
    struct earnings {
        std::uint32_t credits;
        std::uint32_t experience;
        std::uint64_t winnings;
        int lost_gain;
        std::vector<int> won_gains;
        int level;
        bool affordable;
        std::vector<int> unlocked;
    } expected;
};

// Each climb in the table starts at level 1 and meets room 1 first, so reaching level 2, 4 or 5
// unlocks this same list.
const std::vector<int> kLevelTwoUnlocks{1004, 2021, 3002};

// Worked from the ladder: the gammon earns 1.5 x 60 x (2 + 1) = 270, inside level 4, and the mixed
// match earns 6 + 30 + 60 + 200 = 296, just past the 295 of level 5. In the last case the winnings
// stop at INT64_MAX - 1, the largest even amount, and the 32-bit balance at UINT32_MAX instead of
// wrapping.
const std::vector<payout_case> kCases{
    {"won single in the first room: twice the bet, level 2 and its room",
     {1000, 0, 1},
     {true, 200, 200, {{USER_WON_SINGLE, 0, 1.0f}}},
     {1400, 30, 400, kNoLostRounds, {30}, 2, true, kLevelTwoUnlocks}},
    {"gammon at 1.5 with the cube on 4 climbs over two rooms: the first room's gifts only",
     {1000, 0, 1},
     {true, 500, 500, {{USER_WON_GAMMON, 2, 1.5f}}},
     {2000, 270, 1000, kNoLostRounds, {270}, 4, true, kLevelTwoUnlocks}},
    {"backgammon at 2.0 with the cube on 2",
     {1000, 0, 1},
     {true, 300, 300, {{USER_WON_BACKGAMMON, 1, 2.0f}}},
     {1600, 400, 600, kNoLostRounds, {400}, 5, true, kLevelTwoUnlocks}},
    {"lost match: credits kept, the lost rounds summed and truncated one by one",
     {150, 0, 1},
     {false, 200, 200, {{RIVAL_WON_SINGLE, 0, 1.5f}, {RIVAL_WON_GAMMON, 1, 1.5f}}},
     {150, 7, 0, 7, {}, 1, false, {}}},
    {"a backgammon lost earns nothing whatever the factors",
     {1000, 0, 1},
     {false, 100, 100, {{RIVAL_WON_BACKGAMMON, 2, 2.0f}}},
     {1000, 0, 0, 0, {}, 1, true, {}}},
    {"lost rounds come first, the won ones follow in play order",
     {1000, 0, 1},
     {true,
      200,
      200,
      {{USER_WON_SINGLE, 0, 1.0f},
       {RIVAL_WON_SINGLE, 1, 1.0f},
       {USER_WON_GAMMON, 0, 1.0f},
       {USER_WON_BACKGAMMON, 1, 1.0f}}},
     {1400, 296, 400, 6, {30, 60, 200}, 5, true, kLevelTwoUnlocks}},
    {"a lost match that reaches a room's level still opens it",
     {1000, 28, 1},
     {false, 200, 200, {{RIVAL_WON_SINGLE, 0, 1.0f}}},
     {1000, 31, 0, 3, {}, 2, true, kLevelTwoUnlocks}},
    {"no level gained: no item, no gift",
     {1000, 29, 2},
     {true, 100, 100, {{USER_WON_SINGLE, 0, 1.0f}}},
     {1200, 59, 200, kNoLostRounds, {30}, 2, true, {}}},
    {"the next bet beyond the credits left",
     {1000, 29, 2},
     {true, 200, 5000, {{USER_WON_SINGLE, 0, 1.0f}}},
     {1400, 59, 400, kNoLostRounds, {30}, 2, false, {}}},
    {"a bet beyond any balance pays the most a credit change carries",
     {1000, 29, 2},
     {true, UINT64_MAX, 200, {{USER_WON_SINGLE, 0, 1.0f}}},
     {UINT32_MAX,
      59,
      2 * (static_cast<std::uint64_t>(INT64_MAX) / 2),
      kNoLostRounds,
      {30},
      2,
      true,
      {}}},
};

TEST_F(MatchPayout, GrantsWhatTheRulesOfTheEconomySay) {
    for (const payout_case& c : kCases) {
        SCOPED_TRACE(c.name);
        write_asset("rooms.json", kRooms);
        write_asset("market_config.json", kCatalogue);
        // Each case starts from the records' defaults. An empty document would
        // read as damaged and bring back the case before as its previous
        // version.
        for (const char* name : {"user_info.json", "user_assets.json", "market_objects.json"}) {
            write_stored(name, "{}");
        }
        // Has to precede the payout: it stores the level already checked, from which the expected
        // last_checked_level is worked out.
        model::market_objects().update_newly_availables(c.before.market_seen);
        model::user_info profile;
        profile.credits = c.before.credits;
        profile.total_exp = c.before.experience;
        // Derived from total_exp, so it must follow that assignment: 28 points give level 1, 29
        // give level 2. The payout receives it as the level before the match.
        profile.level = profile.level_info().level;
        profile.save();
        model::game_data settings;
        settings.bet = c.played.next_bet;
        settings.save();

        const model::match_payout payout =
            model::pay_match(c.played.won, c.played.bet, c.played.rounds, profile.level);

        const payout_case::earnings& want = c.expected;
        // Constructed after the payout so that it loads the stored result; profile still holds the
        // figures from before.
        const model::user_info paid;
        EXPECT_EQ(paid.credits, want.credits);
        EXPECT_EQ(paid.total_exp, want.experience);
        EXPECT_EQ(paid.level, want.level);
        EXPECT_EQ(payout.winnings, want.winnings);
        EXPECT_EQ(payout.lost_rounds ? payout.lost_rounds->gain : kNoLostRounds, want.lost_gain);
        EXPECT_EQ(gains(payout.won_rounds), want.won_gains);
        // The lost rounds form one step ahead of the won ones, so the final standing is in the
        // last won round, or in the lost step when no round was won.
        const model::experience_step last =
            payout.won_rounds.empty() ? payout.lost_rounds.value_or(model::experience_step{})
                                      : payout.won_rounds.back();
        EXPECT_EQ(last.standing.level, want.level) << "the last step stands where it ends";
        EXPECT_EQ(payout.level_reached, want.level);
        EXPECT_EQ(payout.next_match_affordable, want.affordable);
        EXPECT_EQ(ids(payout.unlocked), want.unlocked);
        EXPECT_EQ(model::market_objects().last_checked_level,
                  std::max(c.before.market_seen, want.level));
        const model::user_assets owned;
        for (const int item : want.unlocked) {
            // Gifts must also be owned, while for items below KIND_CHECKER being listed as
            // unlocked is enough. 2021 splits into type 2000 and id 21.
            if (item >= model::KIND_CHECKER) {
                EXPECT_TRUE(owned.object_purchased(item / 1000 * 1000, item % 1000)) << item;
            }
        }
    }
}

TEST_F(MatchPayout, OnlyTheFirstRoomTheClimbReachesOpens) {
    write_asset("rooms.json", kRooms);
    const std::vector<model::room_data> rooms = model::room_data::get_rooms();
    struct climb {
        int before;
        int reached;
        int opened;  // -1: none
    };
    // A climb from 1 to 3 passes the rooms that 1 to 2 and 2 to 3 open, yet yields only room 1.
    // Standing still opens nothing, and neither does 3 to 200, where no further room waits.
    for (const climb c : {climb{1, 1, -1}, climb{1, 2, 1}, climb{1, 3, 1}, climb{2, 3, 2},
                          climb{2, 2, -1}, climb{3, 200, -1}, climb{0, 1, 0}}) {
        const model::room_data* room = model::first_room_opened(rooms, c.before, c.reached);
        EXPECT_EQ(room ? room->id : -1, c.opened) << c.before << " -> " << c.reached;
    }
}

TEST_F(MatchPayout, TheCubeFactorShownIsTheAverageOfTheRounds) {
    EXPECT_FLOAT_EQ(model::average_doubling({}), 1.0f);
    EXPECT_FLOAT_EQ(model::average_doubling({{USER_WON_SINGLE, 0, 1.0f}}), 1.0f);
    // Each round counts as its exponent + 1, whoever won it: (2 + 3) / 2 = 2.5. An empty list
    // gives the neutral factor 1.
    EXPECT_FLOAT_EQ(
        model::average_doubling({{USER_WON_SINGLE, 1, 1.0f}, {RIVAL_WON_GAMMON, 2, 1.0f}}), 2.5f);
}

}  // namespace
