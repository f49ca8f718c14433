#pragma once

#include <cstddef>
#include <string>

// Where the table's 28 stacks and the cube stand on the board picture, the
// same on every board skin: each stack's base (the edge of the board it grows
// from) and how high each of its checkers stands, for either direction of
// play. Shares of the picture's width and height, so that any screen drawing
// a board places its checkers where the match does.
namespace table::picture {

// One point's width, a share of the board's width.
inline constexpr float kPointWidth = 0.063263f;
// A checker's diameter, a share of the board's width.
inline constexpr float kCheckerDiameter = 0.0600998f;
// The edges the two rows of points grow from, shares of the board's height
// from its bottom.
inline constexpr float kBottomRow = 0.0526227f;
inline constexpr float kTopRow = 0.9473773f;

// The board pictures' own size in pixels: an empty board of this shape keeps
// the geometry when no picture loads.
inline constexpr float kPictureWidth = 1024;
inline constexpr float kPictureHeight = 576;
// The board every player has; its picture stands in for a missing one.
inline constexpr int kFirstBoard = 1;

// The picture file of a board skin.
std::string board_file(int board);

struct Spot {
    float x = 0;
    float y = 0;
};

// The base of the stack as shares of the board's width and height. With
// homeOnTheLeft the player's home is the lower-left quarter.
Spot stack_base(unsigned stack, bool homeOnTheLeft);

// How far the checker at `index` (0 the bottom one) of a stack of `count`
// stands from the stack's base, towards the middle of the board, on a board
// of that size. Up to three checkers of a point stand one diameter apart;
// more are squeezed so that the top one stays 3.1 diameters from the edge.
float checker_rise(unsigned stack, std::size_t index, std::size_t count, float boardWidth,
                   float boardHeight);

// Where an owned cube stands: on the bar, near the edge of its owner's side
// (the lower one when the player owns it).
Spot cube_spot(bool ownedByThePlayer);

}  // namespace table::picture
