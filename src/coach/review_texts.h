#pragma once

#include <cstddef>
#include <string>

#include "analysis/match_review.h"

// The words and figures of the match review, without any node.
namespace review_texts {

// A side's error rate, equity lost per decision x1000, with one decimal.
std::string error_rate(const analysis::SideSummary& side);
// A side's luck over its rolls x1000, signed: "+312", "-45".
std::string luck(const analysis::SideSummary& side);
// An equity with its sign and three decimals: "+0.123".
std::string equity(double value);
// What a decision lost x1000, rounded: "78".
std::string loss(double value);

// The roll as players write it, the higher die first: "64".
std::string dice(const analysis::ReviewedAction& action);
// The decision made, and the analyser's best: a play in point notation
// ("24/18 13/9*", "bar/22", "6/off", "no move"), or the cube action
// ("Double", "No double", "Take", "Pass").
std::string played(const analysis::ReviewedAction& action);
std::string best(const analysis::ReviewedAction& action);

// "You" or "Computer".
std::string side_name(int side);

// With `missedDouble` each line below is of the double the roller missed
// before the roll ("No double", best "Double") instead of the roll's play.

// A line of a game's moves list: "14. You  64: 24/18 13/9   -78" (the loss
// only for a decision that lost something).
std::string move_line(const analysis::ReviewedAction& action, std::size_t number,
                      bool missedDouble = false);
// A line of the worst decisions: "Game 2 · 14. 64: 24/18 13/9   -78".
std::string worst_line(const analysis::ReviewedAction& action, std::size_t game, std::size_t number,
                       bool missedDouble = false);

// The lines under the board for the decision shown: where it was, the best
// decision with its equity, the one made with its equity and loss, and the
// position's and the match's IDs.
std::string heading(const analysis::ReviewedAction& action, std::size_t game, std::size_t number,
                    bool missedDouble = false);
std::string best_line(const analysis::ReviewedAction& action, bool missedDouble = false);
std::string played_line(const analysis::ReviewedAction& action, bool missedDouble = false);
std::string ids_line(const analysis::ReviewedAction& action);

}  // namespace review_texts
