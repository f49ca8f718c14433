#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "analysis/cube_decision.h"
#include "analysis/play_ranking.h"
#include "model/match_record.h"
#include "rules/backgammon_move.h"
#include "rules/board_position.h"
#include "rules/evaluator.h"

// The review of a recorded match: every game replayed from the record, each
// decision that had a choice judged by the analyser against its best, the
// luck of every roll, and the figures players know from the strong
// programs, per game and per match, for both sides.
//
// Equities are the decider's, in points per unit of the cube: cubeless money
// equity when the match is a money game (length 0); at a match score the
// match-winning chance turned into equity on the line through losing (-1)
// and winning (+1) a single game at the cube, the usual scale for comparing
// match decisions with money ones.
namespace analysis {

// Equity lost from which a decision is doubtful, bad and very bad.
inline constexpr double kDoubtfulLoss = 0.04;
inline constexpr double kBadLoss = 0.08;
inline constexpr double kVeryBadLoss = 0.16;
// The player's worst decisions a review lists.
inline constexpr std::size_t kWorstListed = 5;

enum class DecisionQuality { Good, Doubtful, Bad, VeryBad };

// The quality of a decision that lost `loss` against the best.
DecisionQuality qualityOfLoss(double loss);

// One action of the record as the review shows it in the moves list.
struct ReviewedAction {
    model::match_record::action_kind kind = model::match_record::action_kind::roll;
    // Who acted: 0 the player, 1 the computer.
    int side = model::match_record::kPlayer;
    // The roll (rolls only), as it landed.
    std::array<int, 2> dice{0, 0};
    // The position before the action: before the play for a roll, before
    // the roll for a double and its answer. Sides and places as the rules
    // engine has them (0 the player).
    BoardPosition position;
    // The cube before the action, who owns it (kNobody: centred) and the
    // score before the game (the player's, then the computer's).
    int cube = 1;
    int cubeOwner = model::match_record::kNobody;
    std::array<int, 2> score{0, 0};

    // Rolls: the play made and the analyser's best, in the mover's numbering
    // (as the record keeps plays) and as the rules engine's steps {source,
    // target, die, hit} over the position's places, for arrows. A play that
    // was the best has best == played.
    std::vector<model::match_record::step> played;
    std::vector<model::match_record::step> best;
    BackgammonMove playedMove;
    BackgammonMove bestMove;

    // Cube actions: the analyser's decision for the doubler at this point
    // (offer and answer alike), and whether it says the answer should be take.
    // Rolls the side could have doubled before: the decision there.
    CubeAction cubeAdvice = CubeAction::NoDouble;
    bool takeAdvised = true;

    // Rolls only: the roller could have doubled before rolling (doubling on
    // in the match, the cube centred or its own and below 64, the cube in
    // play at the score, not the game's opening roll).
    bool couldDouble = false;
    // It did not double where the analyser says double: a missed double, a
    // decision of its own besides the play. Its equities (no double, and the
    // worse for the roller of take and pass) and what it lost.
    bool missedDouble = false;
    double noDoubleEquity = 0.0;
    double doubleEquity = 0.0;
    double missedLoss = 0.0;

    // The record follows the rules up to and including this action (a
    // record that does not is shown as it is, unjudged from there on).
    bool followsRules = true;
    // The action was a decision with a choice: a play with more than one
    // distinct legal result, a double, or the answer to one. Only those are
    // judged; for the others the figures below stay 0.
    bool judged = false;
    // The decider's equity of the action made and of the best, and the
    // difference (never negative).
    double playedEquity = 0.0;
    double bestEquity = 0.0;
    double loss = 0.0;
    DecisionQuality quality = DecisionQuality::Good;

    // Rolls only: the roll's luck for the roller, equity after the best play
    // of this roll minus the average over the 21 rolls, both at 0-ply.
    double luck = 0.0;

    // The position and the match state before the action, as other
    // backgammon programs read them.
    std::string positionId;
    std::string matchId;
};

// One side's figures over a game or a match.
struct SideSummary {
    // Decisions that had a choice, and the equity they lost together. A roll
    // that could have been doubled counts as a cube decision only when the
    // analyser says double there (a missed double): rolls that rightly were
    // not doubled are not counted, so that error rates stay comparable with
    // those of matches recorded without knowing whether doubling was on.
    int decisions = 0;
    double totalLoss = 0.0;
    // Mean equity lost per decision with a choice, times 1000.
    double errorRate = 0.0;
    int doubtful = 0;
    int bad = 0;
    int veryBad = 0;
    // The side's rolls and the sum of their luck.
    int rolls = 0;
    double luck = 0.0;
};

struct GameReview {
    // The score before the game (the player's, then the computer's), the
    // Crawford game, and how it ended (winner kNobody: unfinished).
    std::array<int, 2> score{0, 0};
    bool crawford = false;
    int winner = model::match_record::kNobody;
    int points = 0;
    // Every action of the game in the record's order.
    std::vector<ReviewedAction> actions;
    // Indexed by side.
    std::array<SideSummary, 2> sides{};
};

// Where an action is in a review; `missedDouble`: the double missed before
// the roll rather than its play.
struct ActionRef {
    std::size_t game = 0;
    std::size_t action = 0;
    bool missedDouble = false;

    bool operator==(const ActionRef&) const = default;
};

struct MatchReview {
    // The key of the recorded match the review belongs to (reviewKey).
    std::string key;
    // Equities are at the match score (false: money).
    bool atScore = true;
    std::vector<GameReview> games;
    // The whole match, indexed by side.
    std::array<SideSummary, 2> sides{};
    // The player's worst decisions, the largest loss first, at most
    // kWorstListed, only decisions that lost something.
    std::vector<ActionRef> worst;

    const ReviewedAction& at(const ActionRef& ref) const {
        return games[ref.game].actions[ref.action];
    }
    // The equity the decision referred to lost.
    double lossOf(const ActionRef& ref) const {
        const ReviewedAction& action = at(ref);
        return ref.missedDouble ? action.missedLoss : action.loss;
    }
};

// A stable name of a recorded match: the same record, also once it is kept
// and read back, always gives the same key, two different records
// practically never.
std::string reviewKey(const model::match_record::record& match);

// How deep the review ranks each play: every play at 0-ply, the best eight
// within 0.16 at 1-ply (the hint's first look ahead), no 2-ply, so that a
// 7-point match takes a few seconds on one core; the play made is always
// judged as deep as the best.
RankingSettings reviewRankingSettings();

// Called after each action reviewed with the actions done and the total;
// returning false stops the review.
using ReviewProgress = std::function<bool(std::size_t done, std::size_t total)>;

// Reviews the whole record with the evaluator; nothing when `progress`
// stopped it. Each game is replayed from the starting position; from a play
// the rules do not allow there on, the rest of that game is listed
// unjudged.
std::optional<MatchReview> review_match(const model::match_record::record& match,
                                        Evaluator& evaluator, const ReviewProgress& progress = {},
                                        const RankingSettings& settings = reviewRankingSettings());

// A review worked out one action at a time, for a caller that shares its
// thread with other work (the browser's frames) or reports progress.
class MatchReviewer {
  public:
    MatchReviewer(model::match_record::record match, Evaluator& evaluator,
                  const RankingSettings& settings = reviewRankingSettings());
    ~MatchReviewer();
    MatchReviewer(const MatchReviewer&) = delete;
    MatchReviewer& operator=(const MatchReviewer&) = delete;

    // Reviews the next action; false once every action is reviewed.
    bool step();
    std::size_t done() const { return done_; }
    std::size_t total() const { return total_; }
    // The review, once step() has returned false.
    MatchReview finish();

  private:
    class Judge;

    model::match_record::record match_;
    MatchReview review_;
    std::unique_ptr<Judge> judge_;
    std::size_t game_ = 0;
    std::size_t action_ = 0;
    std::size_t done_ = 0;
    std::size_t total_ = 0;
};

// The record replayed without judging anything: every action with the
// position before it, its IDs and the play made (a review's frame, which
// kept figures fill in).
MatchReview replay_match(const model::match_record::record& match);

// A play in the mover's numbering (as the record keeps plays) as the rules
// engine's steps over the position's places.
BackgammonMove rulesMoveOf(int side, const std::vector<model::match_record::step>& play);

// The move leads where one of the roll's legal plays leads; no play at all
// is legal only when none is.
bool isLegalPlay(const BoardPosition& position, int side, std::array<int, 2> dice,
                 const BackgammonMove& move);

// Works the summaries and the worst decisions out from the actions' figures.
void summarise(MatchReview& review);

// Marks a roll as a missed double with the equities of not doubling and of
// doubling; the loss is what doubling would have gained.
void markMissedDouble(ReviewedAction& action, double noDouble, double doubled);

}  // namespace analysis
