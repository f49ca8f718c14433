/*
 * Checks the plain functions behind the settings screen, with no scene or fixture. The first two
 * tests cover how a stored choice is matched against the owned items and how a typed name is
 * cleaned up. The other two cover the preview board: first which point a checker stands on, then
 * where that point and the checker's place in its stack put it on a board of a given size.
 */
#include "shell/owned_choice.h"

#include <gtest/gtest.h>

#include "shell/settings_preview.h"

namespace {

TEST(OwnedChoice, StoredChoicesOutsideTheOwnedListFallBack) {
    EXPECT_EQ(owned_choice::offered({}, 11), std::vector<int>{11});
    EXPECT_EQ(owned_choice::offered({3, 5}, 11), (std::vector<int>{3, 5}));
    EXPECT_EQ(owned_choice::index_of({3, 5, 9}, 9), 2);
    // An id that is not in the list gives index 0, and an index outside the list gives the first
    // id, so both lookups end on an item the player has.
    EXPECT_EQ(owned_choice::index_of({3, 5, 9}, 4), 0);
    EXPECT_EQ(owned_choice::id_at({3, 5, 9}, 1), 5);
    EXPECT_EQ(owned_choice::id_at({3, 5, 9}, 3), 3);
    EXPECT_EQ(owned_choice::id_at({3, 5, 9}, -1), 3);
    EXPECT_EQ(owned_choice::owned_id({11, 5}, 5, 11), 5);
    EXPECT_EQ(owned_choice::owned_id({11, 5}, 7, 11), 11);
    EXPECT_EQ(owned_choice::owned_id({}, 7, 11), 11);
}

TEST(OwnedChoice, NamesKeepTenLettersAndNeverStayEmpty) {
    EXPECT_EQ(owned_choice::edited_name("Ayşe", "PLAYER"), "Ayşe");
    EXPECT_EQ(owned_choice::edited_name("", "PLAYER"), "PLAYER");
    EXPECT_EQ(owned_choice::edited_name("   ", "PLAYER"), "PLAYER");
    EXPECT_EQ(owned_choice::edited_name("abcdefghijkl", "PLAYER"), "abcdefghij");
    // Ten letters of two bytes each stay whole.
    EXPECT_EQ(owned_choice::edited_name("şşşşşşşşşşşş", "PLAYER"), "şşşşşşşşşş");
    EXPECT_EQ(owned_choice::edited_name("محمدمحمدمحمد", "PLAYER"), "محمدمحمدمح");
}

// The 15 checkers form groups of 2, 5, 3 and 5, and the first and last of each group must share a
// point. The opponent's point is 23 minus the player's, as in 7 and 16. Changing direction mirrors
// each half of the board: 7 becomes 4 and 23 becomes 12.
TEST(SettingsPreview, StartingPositionForBothDirections) {
    using settings_preview::point_of;
    struct Case {
        bool direction;
        bool player;
        int points[4];
    };
    const Case cases[] = {
        {true, true, {23, 12, 7, 5}},
        {true, false, {0, 11, 16, 18}},
        {false, true, {12, 23, 4, 6}},
        {false, false, {11, 0, 19, 17}},
    };
    const int firstOfGroup[] = {0, 2, 7, 10};
    const int lastOfGroup[] = {1, 6, 9, 14};
    for (const Case& c : cases) {
        for (int g = 0; g < 4; ++g) {
            EXPECT_EQ(point_of(firstOfGroup[g], c.player, c.direction), c.points[g]);
            EXPECT_EQ(point_of(lastOfGroup[g], c.player, c.direction), c.points[g]);
        }
    }
}

TEST(SettingsPreview, StacksGrowTowardsTheMiddle) {
    const engine::Size board(1000, 500);
    // Player checker 0 and 1 on point 23 (upper row, far left): stacked down.
    const engine::Vec3 bottom = settings_preview::place_of(0, true, true, board);
    const engine::Vec3 second = settings_preview::place_of(1, true, true, board);
    EXPECT_FLOAT_EQ(bottom.x, 63.2f);
    EXPECT_FLOAT_EQ(bottom.y, 445);
    // One checker's step is 0.0632 of the board's x size divided by two here: 31.6, so the second
    // checker lies at 413.4.
    EXPECT_FLOAT_EQ(second.y, 445 - 0.0632f * 500);
    EXPECT_FLOAT_EQ(second.z, 10);
    // Opponent checker 14 on point 18 (upper row): the fifth of its group.
    const engine::Vec3 top = settings_preview::place_of(14, false, true, board);
    EXPECT_FLOAT_EQ(top.x, 0.3792f * 1000);
    EXPECT_FLOAT_EQ(top.z, 40);
    // The lower row stacks upwards: player checker 12 on point 5.
    const engine::Vec3 low = settings_preview::place_of(12, true, true, board);
    EXPECT_FLOAT_EQ(low.x, 0.3792f * 1000);
    // Checker 12 is the third of the group that starts at 10, hence two steps of 31.6 above 55:
    // 118.2.
    EXPECT_FLOAT_EQ(low.y, 55 + 2 * 0.0632f * 500);
    // Neighbouring points are 0.0632 apart, the bar gap 0.1422.
    const auto& points = settings_preview::points();
    EXPECT_NEAR(points[1].x - points[0].x, 0.0632f, 1e-5f);
    EXPECT_NEAR(points[6].x - points[5].x, 0.1422f, 1e-5f);
    EXPECT_EQ(points[12].x, points[11].x);
    EXPECT_EQ(points[23].x, points[0].x);
}

}  // namespace
