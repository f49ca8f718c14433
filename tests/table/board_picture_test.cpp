// Where the board picture stands the stacks, their checkers and the cube.
#include "table/board_picture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>

#include "table/board_geometry.h"

namespace {

namespace picture = table::picture;
namespace geometry = table::geometry;

constexpr float TOLERANCE = 1e-5f;

TEST(BoardPicture, PointsStandInTwoMirroredRowsOfColumns) {
    const float axis = picture::stack_base(0, true).x + picture::stack_base(0, false).x;
    for (unsigned point = 0; point < static_cast<unsigned>(geometry::kPointCount); ++point) {
        SCOPED_TRACE(point);
        for (const bool homeOnTheLeft : {true, false}) {
            const picture::Spot base = picture::stack_base(point, homeOnTheLeft);
            // The opposite point shares the column, on the other edge.
            const picture::Spot opposite = picture::stack_base(23 - point, homeOnTheLeft);
            EXPECT_FLOAT_EQ(base.x, opposite.x);
            EXPECT_FLOAT_EQ(base.y, point < 12 ? picture::kBottomRow : picture::kTopRow);
            // Within a quarter, neighbours stand one point apart.
            if (point % 6 != 5) {
                const float step = picture::stack_base(point + 1, homeOnTheLeft).x - base.x;
                EXPECT_NEAR(std::abs(step), picture::kPointWidth, TOLERANCE);
            }
        }
        // The other direction of play mirrors the board about one axis.
        EXPECT_NEAR(picture::stack_base(point, true).x + picture::stack_base(point, false).x, axis,
                    TOLERANCE);
    }
}

TEST(BoardPicture, CubeStandsOnTheBarByItsOwnersEdge) {
    const picture::Spot bar = picture::stack_base(geometry::kUserHitTrack, true);
    const picture::Spot players = picture::cube_spot(true);
    const picture::Spot rivals = picture::cube_spot(false);
    EXPECT_FLOAT_EQ(players.x, bar.x);
    EXPECT_FLOAT_EQ(rivals.x, bar.x);
    // Between the edge and the hit checkers that wait on the bar.
    EXPECT_GT(players.y, picture::kBottomRow);
    EXPECT_LT(players.y, bar.y);
    EXPECT_NEAR(players.y + rivals.y, 1.0f, TOLERANCE);
}

TEST(BoardPicture, CheckersOfATallStackAreSqueezedBelowTheMiddle) {
    const float width = 1024;
    const float height = 576;
    const float diameter = picture::kCheckerDiameter * width;
    // Up to three checkers stand one diameter apart from half a diameter up.
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(picture::checker_rise(0, i, 3, width, height),
                    diameter * (0.5f + static_cast<float>(i)), 1e-3f);
    }
    // Fifteen share the same height as four would reach: the top one 3.1 up.
    EXPECT_NEAR(picture::checker_rise(0, 14, 15, width, height), 3.1f * diameter, 1e-3f);
    EXPECT_NEAR(picture::checker_rise(0, 3, 4, width, height), 3.1f * diameter, 1e-3f);
    float below = 0;
    for (std::size_t i = 0; i < 15; ++i) {
        const float rise = picture::checker_rise(0, i, 15, width, height);
        EXPECT_GT(rise, below);
        below = rise;
    }
}

TEST(BoardPicture, BoardFilesAreNamedByTheirSkin) {
    EXPECT_EQ(picture::board_file(picture::kFirstBoard), "boards/board_1.jpg");
    EXPECT_EQ(picture::board_file(12), "boards/board_12.jpg");
}

}  // namespace
