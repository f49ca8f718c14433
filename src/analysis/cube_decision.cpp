#include "analysis/cube_decision.h"

#include <algorithm>

namespace analysis {

namespace {

// A game's stakes as Janowski's model reads them: the chance of winning,
// the average gain of a win and the average loss of a loss in units of the
// cube, and the dead-cube equity.
struct Stakes {
    double p = 0.5;
    double win = 1.0;
    double loss = 1.0;
    double dead = 0.0;
};

// The fully live cube's equities, piecewise linear between the points
// where each side cashes.
struct LiveCube {
    explicit LiveCube(const Stakes& s)
        : stakes(s),
          takePoint((s.loss - 0.5) / (s.win + s.loss + 0.5)),
          cashPoint((s.loss + 1.0) / (s.win + s.loss + 0.5)) {}

    double centred() const {
        if (stakes.p <= takePoint) return -1.0;
        if (stakes.p >= cashPoint) return 1.0;
        return -1.0 + 2.0 * (stakes.p - takePoint) / (cashPoint - takePoint);
    }
    double owned() const {
        if (stakes.p >= cashPoint) return 1.0;
        return -stakes.loss + stakes.p * (1.0 + stakes.loss) / cashPoint;
    }
    double opponentOwns() const {
        if (stakes.p <= takePoint) return -1.0;
        return -1.0 + (stakes.win + 1.0) * (stakes.p - takePoint) / (1.0 - takePoint);
    }

    Stakes stakes;
    double takePoint;
    double cashPoint;
};

double cubeful(double live, const Stakes& s, double cubeLife) {
    return cubeLife * live + (1.0 - cubeLife) * s.dead;
}

// Who can still gain from turning the cube: a side that needs no more
// points than the cube's value already wins the match with any win, so a
// cube in its hands is dead.
struct CubeAccess {
    bool doubler = true;
    bool opponent = true;
};

// The cubeful equity for the cube's owner and who can use it; a cube nobody
// can use is dead.
double cubefulFor(const LiveCube& live, CubeOwner owner, CubeAccess access, double cubeLife) {
    const bool doublerHolds = owner != CubeOwner::Opponent && access.doubler;
    const bool opponentHolds = owner != CubeOwner::Doubler && access.opponent;
    double value = live.stakes.dead;
    if (doublerHolds && opponentHolds) {
        value = live.centred();
    } else if (doublerHolds) {
        value = live.owned();
    } else if (opponentHolds) {
        value = live.opponentOwns();
    }
    return cubeful(value, live.stakes, cubeLife);
}

// The six outcomes of a game, each as the chance of exactly that result.
struct Outcomes {
    double winSingle, winGammon, winBackgammon, loseSingle, loseGammon, loseBackgammon;
};

Outcomes outcomesOf(const Chances& c) {
    return {c[0] - c[1], c[1] - c[2], c[2], 1.0 - c[0] - c[3], c[3] - c[4], c[4]};
}

Stakes stakesFromValues(const Outcomes& o, const double (&values)[6]) {
    Stakes s;
    s.p = o.winSingle + o.winGammon + o.winBackgammon;
    const double won =
        o.winSingle * values[0] + o.winGammon * values[1] + o.winBackgammon * values[2];
    const double lost =
        o.loseSingle * values[3] + o.loseGammon * values[4] + o.loseBackgammon * values[5];
    s.win = s.p > 0.0 ? won / s.p : 1.0;
    s.loss = s.p < 1.0 ? -lost / (1.0 - s.p) : 1.0;
    s.dead = won + lost;
    return s;
}

// Match play on the money scale of the cube's value: a win of one cube is
// +1, a loss of one cube -1, every other result its match-winning chance
// on the same line.
struct MatchScale {
    MatchScale(const MatchScore& score, const MatchEquityTable& table)
        : winOne(score.afterGame(score.cube, table)), loseOne(score.afterGame(-score.cube, table)) {
        const int c = score.cube;
        const int points[6] = {c, 2 * c, 3 * c, -c, -2 * c, -3 * c};
        for (int k = 0; k < 6; ++k) {
            values[k] = toScale(score.afterGame(points[k], table));
        }
    }
    bool usable() const { return winOne - loseOne > 1e-9; }
    double toScale(double mwc) const { return (2.0 * mwc - winOne - loseOne) / (winOne - loseOne); }
    double toChance(double equity) const {
        return 0.5 * (winOne + loseOne) + 0.5 * (winOne - loseOne) * equity;
    }

    double winOne;
    double loseOne;
    double values[6]{};
};

CubeDecision decide(double noDouble, double doubleTake, double doublePass,
                    bool doubleOnEquals = false) {
    CubeDecision d;
    d.noDouble = noDouble;
    d.doubleTake = doubleTake;
    d.doublePass = doublePass;
    d.take = doubleTake <= doublePass;
    if (!d.take) {
        d.action = noDouble > doublePass ? CubeAction::TooGood : CubeAction::DoublePass;
    } else {
        const bool gains = doubleOnEquals ? doubleTake >= noDouble : doubleTake > noDouble;
        d.action = gains ? CubeAction::DoubleTake : CubeAction::NoDouble;
    }
    return d;
}

}  // namespace

std::string_view cubeActionName(CubeAction action) {
    switch (action) {
        case CubeAction::DoubleTake:
            return "double, take";
        case CubeAction::DoublePass:
            return "double, pass";
        case CubeAction::TooGood:
            return "too good to double";
        default:
            return "no double";
    }
}

CubeDecision decideCube(const Chances& chances, CubeOwner owner,
                        const std::optional<MatchScore>& score, double cubeLife) {
    const Outcomes o = outcomesOf(chances);
    CubeDecision d;
    if (!score) {
        const double money[6] = {1.0, 2.0, 3.0, -1.0, -2.0, -3.0};
        const LiveCube live(stakesFromValues(o, money));
        d = decide(cubefulFor(live, owner, {}, cubeLife),
                   2.0 * cubefulFor(live, CubeOwner::Opponent, {}, cubeLife), 1.0);
    } else {
        const MatchEquityTable& table = MatchEquityTable::standard();
        MatchScore doubled = *score;
        doubled.cube *= 2;
        const MatchScale now(*score, table);
        const MatchScale after(doubled, table);
        // After the Crawford game the leader's cube is dead and a double
        // costs the trailer nothing: only the stakes count.
        const bool trailerAfterCrawford =
            score->crawfordPlayed && score->opponentAway == 1 && score->away > 1;
        if (!now.usable() || !after.usable() || trailerAfterCrawford) {
            d = decide(matchWinningChance(chances, *score, table),
                       matchWinningChance(chances, doubled, table), now.winOne,
                       trailerAfterCrawford);
        } else {
            const CubeAccess access{score->away > score->cube, score->opponentAway > score->cube};
            const CubeAccess afterDouble{score->away > doubled.cube,
                                         score->opponentAway > doubled.cube};
            d = decide(now.toChance(cubefulFor(LiveCube(stakesFromValues(o, now.values)), owner,
                                               access, cubeLife)),
                       after.toChance(cubefulFor(LiveCube(stakesFromValues(o, after.values)),
                                                 CubeOwner::Opponent, afterDouble, cubeLife)),
                       now.winOne);
        }
    }
    const bool mayDouble = owner != CubeOwner::Opponent && !(score && score->crawfordGame());
    if (!mayDouble) {
        d.action = CubeAction::NoDouble;
    }
    return d;
}

}  // namespace analysis
