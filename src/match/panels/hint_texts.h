#pragma once

#include <cstddef>
#include <string>

#include "analysis/cube_decision.h"
#include "rules/backgammon_move.h"

// The words and figures of the coach's answers, without any node.
namespace hint_texts {

// A play in point notation from the mover's side: "24/18 13/9", "bar/22*",
// "6/off"; a play of no step is "-".
std::string play_notation(const BackgammonMove& move, int side);

// What a play loses against the best, in thousandths of the equity
// (rounded, never negative).
int loss_millis(double bestEquity, double equity);

// One line of the list: "2. 13/9 13/7  -42".
std::string play_line(std::size_t rank, const BackgammonMove& move, int side, int lossMillis);

// The asking side's cube action with its three figures (money equity per
// unit of the cube, or the match-winning chance at a score).
std::string double_advice(const analysis::CubeDecision& decision, bool atScore);

// Take or pass a double offered by the other side, with the taker's figures
// of both choices; `doublers` is the doubler's decision.
std::string take_advice(const analysis::CubeDecision& doublers, bool atScore);

}  // namespace hint_texts
