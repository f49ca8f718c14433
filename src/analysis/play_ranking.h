#pragma once

#include <optional>
#include <unordered_map>
#include <vector>

#include "analysis/match_score.h"
#include "rules/board_position.h"
#include "rules/evaluator.h"
#include "rules/network_input_key.h"

namespace analysis {

// One legal play as the analyser judged it.
struct RankedPlay {
    BackgammonMove move;
    // The mover's outcome chances after the play, at the depth it was judged.
    Chances chances{};
    // The mover's cubeless money equity of those chances, -3..3.
    double equity = 0.0;
    // What the ranking compares: the equity, or the match-winning chance at
    // the score when one is given.
    double value = 0.0;
    // 0: the position after the play evaluated; 1: averaged over the
    // opponent's 21 rolls, each answered by its best reply; 2: and over the
    // mover's 21 rolls after each reply.
    int plies = 0;
};

// How deep the ranking looks. Every play is judged at 0-ply; the best
// `filterCount` within `filterWindow` (money equity) of the best at 1-ply;
// the best `deepCount` of those at 2-ply while the evaluations spent stay
// under `evaluationBudget`.
struct RankingSettings {
    int maxPlies = 2;
    int filterCount = 8;
    double filterWindow = 0.16;
    int deepCount = 2;
    // About 50 ms of evaluations on one core: a hint's time.
    long evaluationBudget = 12000;
    // The score of the mover, or none for money play.
    std::optional<MatchScore> score;
};

// Ranks every legal play of a position for the side on roll, best first:
// the deepest judged first, then the others by their own depth. Replies at
// every depth are chosen at 0-ply by the side that plays them, to its own
// best; a play or reply that ends the game counts its actual result.
class PlayRanker {
  public:
    explicit PlayRanker(Evaluator& evaluator) : evaluator_(evaluator) {}

    std::vector<RankedPlay> rank(const BoardPosition& position, int side,
                                 const BoardPosition::Dice& roll,
                                 const RankingSettings& settings = {});

    // Positions evaluated by the last ranking.
    long evaluationsUsed() const { return evaluations_; }

    // One play judged at `plies` as rank() judges its candidates, so that a
    // play outside the candidates can be compared with the best on equal
    // terms. Evaluations of the ranking before it are reused.
    RankedPlay judge(const BoardPosition& position, int side, const BackgammonMove& move, int plies,
                     const std::optional<MatchScore>& score);

  private:
    // The rival's chances of the positions after each of `moves` by `mover`
    // from the working position, each evaluated at 0-ply.
    std::vector<Chances> afterEach(const BoardPosition::MoveList& moves, int mover);
    // The rival's chances of the working position with `roller` on roll,
    // averaged over its 21 rolls; each roll's play is the roller's best at
    // 0-ply and is then judged `depth` plies deeper.
    Chances averageOverRolls(int roller, int depth);
    // The analysed side's value of rival-frame chances.
    double valueOf(const Chances& rivalChances) const;

    Evaluator& evaluator_;
    BoardPosition work_;
    int side_ = 1;
    std::optional<MatchScore> score_;
    long evaluations_ = 0;
    // Every position evaluated in this ranking: plays and replies reach the
    // same positions by different ways.
    std::unordered_map<NetworkInputKey, Chances, NetworkInputKeyHash> known_;
};

// The chances of one side from rival-frame chances.
Chances chancesOf(int side, const Chances& rivalChances);

}  // namespace analysis
