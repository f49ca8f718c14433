#pragma once

#include <string>

#include "model/dice_fairness.h"
#include "model/win_rate.h"

// The figures of the statistics' third page as they are written: plain
// numbers, the same in every language.
namespace figure_texts {

// "60 %" (whole percents).
std::string percent(double share);
// "3/5 · 12/20 · 60 % (39-78 %)": matches won of played, games won of
// played, and the games' win rate with its interval once it has one; "-"
// for the rate before the first game.
std::string level_line(int matchesWon, int matchesPlayed, const model::win_rate& games);
// "16.9 17.2 16.1 16.5 16.8 16.5": each face's share in percent, one decimal.
std::string faces_line(const model::dice_fairness& dice);
// "16.9 %", one decimal.
std::string share_with_decimal(double share);
// "+0.034", "-0.120": an equity in three decimals with its sign; "0.000",
// unsigned, for one that rounds to nothing.
std::string signed_equity(double equity);

}  // namespace figure_texts
