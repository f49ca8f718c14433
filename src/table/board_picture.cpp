#include "table/board_picture.h"

#include <algorithm>
#include <string>

#include "table/board_geometry.h"

namespace table::picture {

namespace {

constexpr float kLeftEdge = 0.031f;
constexpr float kBarColumn = 6.625f;
constexpr float kTrayColumn = 14.52f;
// A hit track's checkers wait this many point widths from their row.
constexpr float kBarLift = 2.4f;
// An owned cube stands this many point widths from its owner's edge.
constexpr float kCubeLift = 0.7f;

// The column of a stack, in point widths from the board's left edge.
float column_of(unsigned stack, bool homeOnTheLeft) {
    if (geometry::is_hit_track(stack)) return kBarColumn;
    if (geometry::is_collect_track(stack)) return kTrayColumn;
    if (stack >= 12) return column_of(23 - stack, homeOnTheLeft);
    const auto k = static_cast<float>(stack);
    if (stack < 6) return homeOnTheLeft ? k + 0.5f : 12.75619f - k;
    return homeOnTheLeft ? k + 1.75619f : 11.5f - k;
}

float row_of(unsigned stack) {
    if (stack == geometry::kUserHitTrack) return kBottomRow + kBarLift * kPointWidth;
    if (stack == geometry::kRivalHitTrack) return kTopRow - kBarLift * kPointWidth;
    if (stack == geometry::kUserCollectTrack) return kBottomRow;
    if (stack == geometry::kRivalCollectTrack) return kTopRow;
    return stack < 12 ? kBottomRow : kTopRow;
}

}  // namespace

std::string board_file(int board) {
    return "boards/board_" + std::to_string(board) + ".jpg";
}

Spot stack_base(unsigned stack, bool homeOnTheLeft) {
    return {kLeftEdge + kPointWidth * column_of(stack, homeOnTheLeft), row_of(stack)};
}

float checker_rise(unsigned stack, std::size_t index, std::size_t count, float boardWidth,
                   float boardHeight) {
    const auto at = static_cast<float>(index);
    if (stack >= static_cast<unsigned>(geometry::kPointCount)) {
        // On the bar and in the trays each checker stands a short step
        // above the last.
        return kCheckerDiameter * (0.02f * boardWidth + 0.36f * boardHeight * at);
    }
    const float top = std::min(static_cast<float>(count) - 0.5f, 3.1f);
    const float spacing = count >= 2 ? (top - 0.5f) / static_cast<float>(count - 1) : 0.0f;
    return kCheckerDiameter * boardWidth * (0.5f + spacing * at);
}

Spot cube_spot(bool onThePlayersSide) {
    return {kLeftEdge + kBarColumn * kPointWidth, onThePlayersSide
                                                      ? kBottomRow + kCubeLift * kPointWidth
                                                      : kTopRow - kCubeLift * kPointWidth};
}

}  // namespace table::picture
