/*
 * Computes where the preview's checkers stand. A checker's number selects its group, the group and
 * direction select a point, and its rank within the group gives the height in the stack.
 */
#include "shell/settings_preview.h"

#include <algorithm>

namespace settings_preview {

namespace {

constexpr float kLowerRow = 0.11f;
constexpr float kUpperRow = 0.89f;
constexpr float kStackDepth = 10;

// The first checker of each group and the group's point for each side and
// direction.
constexpr std::array<int, 4> kGroupStarts = {0, 2, 7, 10};
// The rival's point is 23 minus the player's in the same group, for example 23 - 7 = 16. Changing
// one table means changing its partner.
constexpr std::array<int, 4> kPlayerLeftToRight = {23, 12, 7, 5};
constexpr std::array<int, 4> kRivalLeftToRight = {0, 11, 16, 18};
constexpr std::array<int, 4> kPlayerRightToLeft = {12, 23, 4, 6};
constexpr std::array<int, 4> kRivalRightToLeft = {11, 0, 19, 17};

// Finds the last group starting at or before the checker: 8 lies between the starts 7 and 10, so
// its group is 2.
std::size_t group_of(int checker) {
    std::size_t group = 0;
    while (group + 1 < kGroupStarts.size() && checker >= kGroupStarts[group + 1]) ++group;
    return group;
}

}  // namespace

const std::array<engine::Vec2, kPointCount>& points() {
    static const std::array<engine::Vec2, kPointCount> all = [] {
        constexpr std::array<float, 12> columns = {0.0632f, 0.1264f, 0.1896f, 0.2528f,
                                                   0.316f,  0.3792f, 0.5214f, 0.5846f,
                                                   0.6478f, 0.711f,  0.7742f, 0.8374f};
        std::array<engine::Vec2, kPointCount> list{};
        for (std::size_t i = 0; i < columns.size(); ++i) {
            list[i] = {columns[i], kLowerRow};
            // Counting back from 23 puts points 0 and 23 in the same column, one above the other.
            list[kPointCount - 1 - i] = {columns[i], kUpperRow};
        }
        return list;
    }();
    return all;
}

int point_of(int checker, bool player, bool directionLeftToRight) {
    const auto& groups = directionLeftToRight ? (player ? kPlayerLeftToRight : kRivalLeftToRight)
                                              : (player ? kPlayerRightToLeft : kRivalRightToLeft);
    // Numbers outside the side's checkers are pulled to the nearest end, so the group lookup stays
    // in range.
    return groups[group_of(std::clamp(checker, 0, kCheckersPerSide - 1))];
}

engine::Vec3 place_of(int checker, bool player, bool directionLeftToRight,
                      const engine::Size& board) {
    const int clamped = std::clamp(checker, 0, kCheckersPerSide - 1);
    const int point = point_of(clamped, player, directionLeftToRight);
    // Checker 9 of the player, left to right, is in group 2 on point 7 at height 2: its y is 0.11
    // + 2 * 0.0632 = 0.2364 of the board's height, its depth 20.
    const int height = clamped - kGroupStarts[group_of(clamped)];
    const engine::Vec2 spot = points()[static_cast<std::size_t>(point)];
    const float towardsMiddle = point < kPointCount / 2 ? 1.0f : -1.0f;
    return {spot.x * board.width,
            spot.y * board.height +
                towardsMiddle * static_cast<float>(height) * kPointStep * board.height,
            kStackDepth * static_cast<float>(height)};
}

}  // namespace settings_preview
