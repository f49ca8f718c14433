#pragma once

#include <string>

#include "model/match_record.h"

// A recorded match as ".mat" match text, the plain format most backgammon
// programs import: a line " 7 point match", then for each game " Game 1",
// both names with their scores, and numbered lines each holding a roll and
// its play (or a cube action) of the player, on the left, and of the
// computer, on the right:
//
//    1) 31: 8/5 6/5                     64: 24/18 18/14
//    2)  Doubles => 2                    Takes
//
// Steps are written one by one in the mover's numbering, 25 the bar and 0
// off, "*" a hit; a roll that could not be played is written without steps.
// Each game ends with its winner's " Wins 2 points" in the winner's column
// (" and the match" after the last game of a decided match).
namespace model::match_record {

std::string to_match_text(const record& match);

}  // namespace model::match_record
