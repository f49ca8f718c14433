#pragma once

#include <optional>
#include <string_view>

#include "analysis/match_score.h"
#include "rules/evaluator.h"

namespace analysis {

// Cube actions judged by Janowski's cube-life model: the cubeful equity is
// x times the equity with a fully live cube (each side doubles and passes
// at the ideal moment) plus (1 - x) times the dead-cube (cubeless) equity.
// x = 0.68 is the cube life used for money and match play alike.
inline constexpr double kCubeLife = 0.68;

enum class CubeOwner { Centred, Doubler, Opponent };

enum class CubeAction { NoDouble, DoubleTake, DoublePass, TooGood };

// The words the hint shows and bgtool prints.
std::string_view cubeActionName(CubeAction action);

struct CubeDecision {
    CubeAction action = CubeAction::NoDouble;
    // Whether the opponent should take a double now.
    bool take = true;
    // The doubler's cubeful equities of the three choices: for money in
    // points per unit of the present cube, at a match score as the chance
    // to win the match.
    double noDouble = 0.0;
    double doubleTake = 0.0;
    double doublePass = 0.0;
};

// The decision of the side on roll, before it rolls, from its cubeless
// chances; `owner` is who holds the cube now (the doubler may double only
// from the centre or when it owns the cube). At a score the cube's value is
// the score's; in the Crawford game nobody may double.
CubeDecision decideCube(const Chances& doublerChances, CubeOwner owner,
                        const std::optional<MatchScore>& score = std::nullopt,
                        double cubeLife = kCubeLife);

}  // namespace analysis
