#pragma once

#include "rules/evaluator.h"

class BoardPosition;

// How a game stands on a position: the side that has borne off all fifteen
// checkers (-1 while the game goes on), and what it won: 1 single, 2 gammon
// (the loser has borne off none), 3 backgammon (none off and a checker on
// the bar or in the winner's home board); 0 while in play.
int winnerOf(const BoardPosition& position);
int pointsOf(const BoardPosition& position);

// The finished game's result as the rival's outcome chances (all 0 or 1).
Chances resultChances(const BoardPosition& position);
