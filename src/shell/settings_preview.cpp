/*
 * Computes where each checker of the preview stands from tables alone, with no state but the
 * cached point list. place_of finds the checker's group, takes the group's point from point_of and
 * the point's spot from points(), then adds the height within the group.
 */
#include "shell/settings_preview.h"

#include <algorithm>

namespace settings_preview {

namespace {

constexpr float LOWER_ROW = 0.11f;
constexpr float UPPER_ROW = 0.89f;
constexpr float STACK_DEPTH = 10;

// The first checker of each group and the group's point for each side and
// direction.
constexpr std::array<int, 4> GROUP_STARTS = {0, 2, 7, 10};
// Indexed by group. The rival's point is 23 minus the player's, the same column on the other row:
// 16 against 7.
constexpr std::array<int, 4> PLAYER_LEFT_TO_RIGHT = {23, 12, 7, 5};
constexpr std::array<int, 4> RIVAL_LEFT_TO_RIGHT = {0, 11, 16, 18};
// The tables above mirrored left to right: a lower point p becomes 11 - p and an upper one 35 - p,
// so 7 turns into 4 and 23 into 12.
constexpr std::array<int, 4> PLAYER_RIGHT_TO_LEFT = {12, 23, 4, 6};
constexpr std::array<int, 4> RIVAL_RIGHT_TO_LEFT = {11, 0, 19, 17};

std::size_t group_of(int checker) {
    std::size_t group = 0;
    while (group + 1 < GROUP_STARTS.size() && checker >= GROUP_STARTS[group + 1]) ++group;
    return group;
}

}  // namespace

const std::array<engine::Vec2, POINT_COUNT>& points() {
    static const std::array<engine::Vec2, POINT_COUNT> all = [] {
        constexpr std::array<float, 12> columns = {0.0632f, 0.1264f, 0.1896f, 0.2528f,
                                                   0.316f,  0.3792f, 0.5214f, 0.5846f,
                                                   0.6478f, 0.711f,  0.7742f, 0.8374f};
        std::array<engine::Vec2, POINT_COUNT> list{};
        for (std::size_t i = 0; i < columns.size(); ++i) {
            list[i] = {columns[i], LOWER_ROW};
            // Counting back from 23 makes the upper row run right to left, so points i and 23 - i
            // share a column.
            list[POINT_COUNT - 1 - i] = {columns[i], UPPER_ROW};
        }
        return list;
    }();
    return all;
}

int point_of(int checker, bool player, bool directionLeftToRight) {
    const auto& groups = directionLeftToRight
                             ? (player ? PLAYER_LEFT_TO_RIGHT : RIVAL_LEFT_TO_RIGHT)
                             : (player ? PLAYER_RIGHT_TO_LEFT : RIVAL_RIGHT_TO_LEFT);
    return groups[group_of(std::clamp(checker, 0, CHECKERS_PER_SIDE - 1))];
}

engine::Vec3 place_of(int checker, bool player, bool directionLeftToRight,
                      const engine::Size& board) {
    const int clamped = std::clamp(checker, 0, CHECKERS_PER_SIDE - 1);
    const int point = point_of(clamped, player, directionLeftToRight);
    // Checker 8 is in group 2, which starts at checker 7, so its height is 1, the second of its
    // stack.
    const int height = clamped - GROUP_STARTS[group_of(clamped)];
    const engine::Vec2 spot = points()[static_cast<std::size_t>(point)];
    const float towardsMiddle = point < POINT_COUNT / 2 ? 1.0f : -1.0f;
    return {spot.x * board.width,
            spot.y * board.height +
                towardsMiddle * static_cast<float>(height) * POINT_STEP * board.height,
            STACK_DEPTH * static_cast<float>(height)};
}

}  // namespace settings_preview
