#pragma once

#include <string>

#include "rules/backgammon_move.h"

namespace bgtool {

// Standard notation in the mover's own point numbering 1..24: "24/18 13/8",
// "bar/22*" for an entry that hits, "6/off" for bearing off. Steps are
// written in the order they are played, each on its own; a step repeated
// with the same start, end and hit (doubles) is written once with its count,
// as in "8/5(2) 6/5(2)". An empty move is written "-".
std::string formatMove(const BackgammonMove& move, int side);

// A place of the rules engine as the mover calls it: "bar", "off" or 1..24.
std::string formatPlace(int place, int side);

}  // namespace bgtool
