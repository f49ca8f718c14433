#include "table/board_geometry.h"

#include <gtest/gtest.h>

namespace {

using namespace table::geometry;

TEST(BoardGeometry, HomesDirectionsAndEntries) {
    EXPECT_EQ(home_first(OWNER_USER), 0);
    EXPECT_EQ(home_last(OWNER_USER), 5);
    EXPECT_EQ(home_first(OWNER_RIVAL), 18);
    EXPECT_EQ(home_last(OWNER_RIVAL), 23);
    for (int side : {OWNER_USER, OWNER_RIVAL}) {
        const int other = 1 - side;
        int homePoints = 0;
        for (int point = -1; point <= kPointCount; ++point) {
            homePoints += in_home(side, point) ? 1 : 0;
        }
        EXPECT_EQ(homePoints, kHomeSize);
        for (int die = 1; die <= kHighestDie; ++die) {
            // Entering lands in the other side's home, die points in: one
            // step short of where the die would take a checker standing just
            // off the board behind the other side's home.
            const int entry = entry_point(side, die);
            EXPECT_TRUE(in_home(other, entry)) << side << ' ' << die;
            EXPECT_EQ(entry_die(side, entry), die);
            EXPECT_EQ(entry, step_target(side, side == OWNER_USER ? kPointCount : -1, die));
            // The point a die bears off exactly lies in the side's own home,
            // and that die, no smaller one, carries the checker off the board.
            const int bearing = point_at_distance(side, die);
            EXPECT_TRUE(in_home(side, bearing));
            EXPECT_EQ(bear_off_distance(side, bearing), die);
            EXPECT_FALSE(is_point(step_target(side, bearing, die)));
            EXPECT_TRUE(is_point(step_target(side, bearing, die - 1)));
        }
        EXPECT_EQ(bear_off_distance(side, point_at_distance(side, kPointCount)), kPointCount);
    }
    EXPECT_EQ(step_target(OWNER_USER, 12, 5), 7);
    EXPECT_EQ(step_target(OWNER_RIVAL, 12, 5), 17);
}

TEST(BoardGeometry, DiceAndPoints) {
    for (int value = -1; value <= 8; ++value) {
        EXPECT_EQ(is_die(value), value >= 1 && value <= 6) << value;
    }
    EXPECT_TRUE(is_point(0));
    EXPECT_TRUE(is_point(23));
    EXPECT_FALSE(is_point(-1));
    EXPECT_FALSE(is_point(24));
    EXPECT_FALSE(is_point(kBarPlace));
    EXPECT_FALSE(is_point(kRemovedPlace));
}

// The rules' places and the table's stacks translate into each other for
// both sides; the rules' bar and collect places are the rival's stacks.
TEST(BoardGeometry, PlacesAndStacksTranslateBothWays) {
    struct Case {
        int side;
        int place;
        unsigned stack;
    };
    const Case cases[] = {
        {OWNER_USER, kBarPlace, 24},
        {OWNER_RIVAL, kBarPlace, 25},
        {OWNER_USER, kRemovedPlace, 26},
        {OWNER_RIVAL, kRemovedPlace, 27},
        {OWNER_USER, 0, 0},
        {OWNER_RIVAL, 23, 23},
        {OWNER_USER, 17, 17},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(stack_of_place(c.side, c.place), c.stack) << c.side << ' ' << c.place;
        EXPECT_EQ(place_of_stack(c.stack), c.place) << c.stack;
    }
    for (int side : {OWNER_USER, OWNER_RIVAL}) {
        EXPECT_EQ(stack_of_place(side, kBarPlace), hit_track_of(side));
        EXPECT_EQ(stack_of_place(side, kRemovedPlace), collect_track_of(side));
        EXPECT_TRUE(is_hit_track(hit_track_of(side)));
        EXPECT_FALSE(is_collect_track(hit_track_of(side)));
        EXPECT_TRUE(is_collect_track(collect_track_of(side)));
    }
    for (unsigned stack = 0; stack < kStackCount; ++stack) {
        const int place = place_of_stack(stack);
        const int owner =
            stack == kUserHitTrack || stack == kUserCollectTrack ? OWNER_USER : OWNER_RIVAL;
        EXPECT_EQ(stack_of_place(owner, place), stack) << stack;
    }
}

// A side's pips by stack: 15 checkers on its hit track count 375, borne off
// none; the bottom row grows upwards with the user's own tracks.
TEST(BoardGeometry, PipsAndGrowthByStack) {
    EXPECT_EQ(pips_on_stack(OWNER_USER, 0), 1);
    EXPECT_EQ(pips_on_stack(OWNER_USER, 23), 24);
    EXPECT_EQ(pips_on_stack(OWNER_RIVAL, 0), 24);
    EXPECT_EQ(pips_on_stack(OWNER_RIVAL, 23), 1);
    for (int side : {OWNER_USER, OWNER_RIVAL}) {
        EXPECT_EQ(15 * pips_on_stack(side, hit_track_of(side)), 375);
        EXPECT_EQ(pips_on_stack(side, collect_track_of(side)), 0);
    }
    for (unsigned stack = 0; stack < kStackCount; ++stack) {
        const bool bottom = stack < 12 || stack == kUserHitTrack || stack == kUserCollectTrack;
        EXPECT_EQ(grows_upwards(stack), bottom) << stack;
    }
}

}  // namespace
