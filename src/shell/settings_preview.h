#pragma once

#include <array>

#include "platform/engine/geometry.h"
#include "table/board_geometry.h"

// Where the settings screen's board preview stands its checkers: the
// starting position of backgammon for either direction of play, as
// fractions of the board picture.
namespace settings_preview {

using table::geometry::kCheckersPerSide;
using table::geometry::kPointCount;
// Neighbouring points lie this far apart (a fraction of the board's width);
// it is also the width of a checker and the step of a stack.
inline constexpr float kPointStep = 0.0632f;

// The 24 points: 0 to 11 on the lower row from left to right, 12 to 23 on
// the upper row from right to left.
const std::array<engine::Vec2, kPointCount>& points();

// The point of a side's checker in the starting position: groups of 2, 5, 3
// and 5 checkers (0-1, 2-6, 7-9, 10-14). With directionLeftToRight the
// player's home is the lower-left quarter, otherwise the lower-right one.
int point_of(int checker, bool player, bool directionLeftToRight);

// The checker's place on a board of that size: on its point, stacked
// towards the middle of the board, each higher checker nearer the viewer.
engine::Vec3 place_of(int checker, bool player, bool directionLeftToRight,
                      const engine::Size& board);

}  // namespace settings_preview
