#include "shell/room_choice.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

model::room_data room(int id, int minBet, int maxBet, int reqLevel) {
    model::room_data r;
    r.id = id;
    r.min_bet = minBet;
    r.max_bet = maxBet;
    r.req_level = reqLevel;
    return r;
}

// The rooms the game ships: bronze, silver, gold and diamond.
const std::vector<model::room_data> kRooms = {room(0, 50, 500, 1), room(1, 500, 5000, 5),
                                              room(2, 5000, 50000, 15), room(3, 25000, 250000, 30)};

TEST(RoomChoice, FirstCardIsTheLastRoomThePlayerQualifiesFor) {
    struct Case {
        int level;
        std::uint32_t credits;
        int index;
    };
    const Case cases[] = {
        {1, 1000, 0},
        {5, 499, 0},
        {5, 500, 1},
        {40, 4999, 1},
        {40, 5000, 2},
        {40, 1000000, 3},
        {14, 1000000, 1},
        // Fewer credits than the first room's minimum: still room 0.
        {1, 10, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(room_choice::initial_room_index(kRooms, c.level, c.credits), c.index)
            << c.level << " " << c.credits;
    }
    EXPECT_EQ(room_choice::initial_room_index({}, 10, 1000), 0);
}

TEST(RoomChoice, PlayNowSpendsATenthOfTheCreditsInTheBestRoomItReaches) {
    struct Case {
        int level;
        std::uint32_t credits;
        int room;
        std::uint32_t bet;
    };
    const Case cases[] = {
        // Below 1000 credits the budget is 100.
        {1, 500, 0, 100},
        {40, 999, 0, 100},
        // 25,000 credits give 2,500: capped by bronze's maximum at level 1,
        // all of it in silver from level 5.
        {1, 25000, 0, 500},
        {5, 25000, 1, 2500},
        {40, 25000, 1, 2500},
        {40, 1000000, 3, 100000},
        {40, 50000000, 3, 250000},
    };
    for (const Case& c : cases) {
        const auto pick = room_choice::play_now(kRooms, c.level, c.credits);
        ASSERT_TRUE(pick.has_value()) << c.credits;
        EXPECT_EQ(pick->room_index, c.room) << c.level << " " << c.credits;
        EXPECT_EQ(pick->bet, c.bet) << c.level << " " << c.credits;
        EXPECT_LE(pick->bet, c.credits);
    }
}

TEST(RoomChoice, PlayNowWithoutAFittingRoom) {
    // The budget of 100 does not reach a first room of 150: the first room
    // at its minimum when the credits pay for it, nothing when they do not.
    const std::vector<model::room_data> dear = {room(7, 150, 1000, 1)};
    const auto pick = room_choice::play_now(dear, 1, 900);
    ASSERT_TRUE(pick.has_value());
    EXPECT_EQ(pick->room_index, 0);
    EXPECT_EQ(pick->bet, 150u);
    EXPECT_FALSE(room_choice::play_now(dear, 1, 140).has_value());
    EXPECT_FALSE(room_choice::play_now({}, 1, 5000).has_value());
}

TEST(RoomChoice, TheMenuOffersFourRoomsAtMost) {
    std::vector<model::room_data> many = kRooms;
    many.push_back(room(4, 1, 2, 1));
    EXPECT_EQ(room_choice::menu_rooms(many).size(), 4u);
    EXPECT_EQ(room_choice::menu_rooms(kRooms).size(), 4u);
}

TEST(RoomChoice, BetRangeAndSlider) {
    // The right end is the credits when they are below the room's maximum.
    EXPECT_EQ(room_choice::max_bet(room(0, 100, 1000, 1), 10000), 1000u);
    EXPECT_EQ(room_choice::max_bet(room(0, 100, 1000, 1), 730), 730u);
    EXPECT_EQ(room_choice::max_bet(room(0, 100, 1000, 1), 40), 100u);
    EXPECT_EQ(room_choice::bet_for_percent(100, 1000, 50), 550u);
    EXPECT_EQ(room_choice::bet_for_percent(100, 1000, 0), 100u);
    EXPECT_EQ(room_choice::bet_for_percent(100, 1000, 100), 1000u);
    EXPECT_EQ(room_choice::bet_for_percent(100, 1000, 250), 1000u);
    EXPECT_EQ(room_choice::bet_for_percent(100, 1000, -3), 100u);
    // No overflow near the top of the unsigned range.
    EXPECT_EQ(room_choice::bet_for_percent(0, 4000000000u, 99), 3960000000u);
}

}  // namespace
