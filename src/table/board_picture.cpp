#include "table/board_picture.h"

#include <algorithm>
#include <string>

#include "table/board_geometry.h"

namespace table::picture {

namespace {

constexpr float LEFT_EDGE = 0.031f;
constexpr float BAR_COLUMN = 6.625f;
constexpr float TRAY_COLUMN = 14.52f;
// A hit track's checkers wait this many point widths from their row.
constexpr float BAR_LIFT = 2.4f;
// An owned cube stands this many point widths from its owner's edge.
constexpr float CUBE_LIFT = 0.7f;

// The column of a stack, in point widths from the board's left edge.
float column_of(unsigned stack, bool homeOnTheLeft) {
    if (geometry::is_hit_track(stack)) return BAR_COLUMN;
    if (geometry::is_collect_track(stack)) return TRAY_COLUMN;
    if (stack >= 12) return column_of(23 - stack, homeOnTheLeft);
    const auto k = static_cast<float>(stack);
    if (stack < 6) return homeOnTheLeft ? k + 0.5f : 12.75619f - k;
    return homeOnTheLeft ? k + 1.75619f : 11.5f - k;
}

float row_of(unsigned stack) {
    if (stack == geometry::USER_HIT_TRACK) return BOTTOM_ROW + BAR_LIFT * POINT_WIDTH;
    if (stack == geometry::RIVAL_HIT_TRACK) return TOP_ROW - BAR_LIFT * POINT_WIDTH;
    if (stack == geometry::USER_COLLECT_TRACK) return BOTTOM_ROW;
    if (stack == geometry::RIVAL_COLLECT_TRACK) return TOP_ROW;
    return stack < 12 ? BOTTOM_ROW : TOP_ROW;
}

}  // namespace

std::string board_file(int board) {
    return "boards/board_" + std::to_string(board) + ".jpg";
}

Spot stack_base(unsigned stack, bool homeOnTheLeft) {
    return {LEFT_EDGE + POINT_WIDTH * column_of(stack, homeOnTheLeft), row_of(stack)};
}

float checker_rise(unsigned stack, std::size_t index, std::size_t count, float boardWidth,
                   float boardHeight) {
    const auto at = static_cast<float>(index);
    if (stack >= static_cast<unsigned>(geometry::POINT_COUNT)) {
        // On the bar and in the trays each checker stands a short step
        // above the last.
        return CHECKER_DIAMETER * (0.02f * boardWidth + 0.36f * boardHeight * at);
    }
    const float top = std::min(static_cast<float>(count) - 0.5f, 3.1f);
    const float spacing = count >= 2 ? (top - 0.5f) / static_cast<float>(count - 1) : 0.0f;
    return CHECKER_DIAMETER * boardWidth * (0.5f + spacing * at);
}

Spot cube_spot(bool onThePlayersSide) {
    return {LEFT_EDGE + BAR_COLUMN * POINT_WIDTH, onThePlayersSide
                                                      ? BOTTOM_ROW + CUBE_LIFT * POINT_WIDTH
                                                      : TOP_ROW - CUBE_LIFT * POINT_WIDTH};
}

}  // namespace table::picture
