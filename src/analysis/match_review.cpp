/*
 * Replays a recorded match through the rules engine and measures what each decision cost against
 * the analyser's best. replay_match() rebuilds the position, cube and legality before every
 * action; MatchReviewer::step() then judges one action per call from those stored values, and
 * summarise() turns the losses into totals, rates and a list of the player's worst mistakes. Plays
 * are compared by the position they lead to, and match-winning chances are rescaled to equities,
 * so money and match losses are graded by the same limits. An action that does not follow the
 * rules, and the rest of its game, is replayed but not judged.
 */
#include "analysis/match_review.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "analysis/match_equity.h"
#include "analysis/match_score.h"
#include "notation/match_id.h"
#include "notation/position_id.h"
#include "rules/network_input_key.h"
#include "rules/weighted_rolls.h"
#include "table/board_geometry.h"

namespace analysis {

namespace mr = model::match_record;

namespace {

constexpr int kPoints = table::geometry::kPointCount;
// The cube shows 64 at most.
constexpr int kHighestCube = 64;

// The two set-ups mirror each other: index i for the player matches 23 - i for the computer, as 5
// and 18 do, and each side has 2 + 5 + 3 + 5 = 15 checkers.
BoardPosition startingPosition() {
    BoardPosition position;
    BoardPosition::Stacks board(kPoints);
    const auto put = [&board](int side, std::size_t point, std::size_t count) {
        board[point].assign(count, side);
    };
    put(mr::kPlayer, 23, 2);
    put(mr::kPlayer, 12, 5);
    put(mr::kPlayer, 7, 3);
    put(mr::kPlayer, 5, 5);
    put(mr::kComputer, 0, 2);
    put(mr::kComputer, 11, 5);
    put(mr::kComputer, 16, 3);
    put(mr::kComputer, 18, 5);
    position.loadPosition(board, BoardPosition::Stacks(2), BoardPosition::Stacks(2));
    return position;
}

// A point of the mover's numbering (25 the bar, 0 off) as a place of the
// rules engine, and back.
int placeOf(int side, int point) {
    if (point == mr::kBar) return BackgammonMove::BAR;
    if (point == mr::kOff) return BackgammonMove::REMOVED;
    // With 24 points, the mover's point 6 is place 5 for the player and place 18 for the computer.
    return side == mr::kPlayer ? point - 1 : kPoints - point;
}

int pointOf(int side, int place) {
    if (place == BackgammonMove::BAR) return mr::kBar;
    if (place == BackgammonMove::REMOVED) return mr::kOff;
    return side == mr::kPlayer ? place + 1 : kPoints - place;
}

// Takes the position by value and plays the steps on that copy one at a time, because a hit is
// only known once the steps before it have been made. The caller's board stays as it was.
std::vector<mr::step> stepsOf(int side, const BackgammonMove& move, BoardPosition position) {
    std::vector<mr::step> steps;
    for (const BackgammonMove::Step& s : move.steps) {
        BackgammonMove one;
        one.appendMove(s);
        // The action holds a single step, so the first entry of the hit record is the one that
        // counts.
        const HitRecord hits = position.takeAction(one, side);
        steps.push_back({pointOf(side, s[0]), pointOf(side, s[1]), hits[0] == 1});
    }
    return steps;
}

// Plays the move, takes the key with the other side to roll, and undoes the move. Two moves with
// the same result give equal keys whatever the order of their steps. The position is changed for a
// moment, so it must not be shared with another thread meanwhile.
NetworkInputKey keyAfter(BoardPosition& position, int side, const BackgammonMove& move) {
    const HitRecord hits = position.takeAction(move, side);
    const NetworkInputKey key = networkInputKeyOf(position, 1 - side);
    // The undo needs the hit record to put hit checkers back.
    position.undoAction(move, side, hits);
    return key;
}

// The match state of a game for one side.
struct Stand {
    // Both are references: the match record must outlive the Stand.
    const mr::record& match;
    const mr::game& game;
    int cube = 1;
    int owner = mr::kNobody;

    bool money() const { return match.length <= 0; }

    std::optional<MatchScore> scoreOf(int side) const {
        if (money()) return std::nullopt;
        const auto own = static_cast<std::size_t>(side);
        const int away = match.length - game.score[own];
        const int opponentAway = match.length - game.score[1 - own];
        const bool atMatchPoint = away == 1 || opponentAway == 1;
        // The third value is true only when a side is one point away and this is not the Crawford
        // game. In a match to 7 at 6-3 the sides are 1 and 4 away, and game.crawford decides
        // between the two cases.
        return MatchScore{away, opponentAway, atMatchPoint && !game.crawford, cube};
    }

    // The decider's equity on the scale of a single game at the cube.
    double equityOf(int side, double value) const {
        // Money values are already equities and pass through unchanged; a match-winning chance is
        // rescaled below.
        const std::optional<MatchScore> score = scoreOf(side);
        if (!score) return value;
        const MatchEquityTable& table = MatchEquityTable::standard();
        const double winOne = score->afterGame(score->cube, table);
        const double loseOne = score->afterGame(-score->cube, table);
        // When winning and losing the game leave the same chance, there is no scale to divide by.
        if (winOne - loseOne < 1e-9) return 0.0;
        // Maps the chance after a single win to 1 and after a single loss to -1. With 0.6 and 0.4
        // for those, a value of 0.55 gives (1.1 - 1.0) / 0.2 = 0.5.
        return (2.0 * value - winOne - loseOne) / (winOne - loseOne);
    }

    CubeOwner ownerFor(int doubler) const {
        if (owner == mr::kNobody) return CubeOwner::Centred;
        return owner == doubler ? CubeOwner::Doubler : CubeOwner::Opponent;
    }
};

// The side on roll may offer a double, as the match has the rules: doubling
// on in the match (not known for an old record: never judged), the cube in
// play at the game's score (under the Crawford rule not once a side is a
// point from the match), below 64, and not its own last double.
bool mayDouble(const Stand& stand, int side) {
    if (!stand.match.doubling.value_or(false) || stand.game.crawford) return false;
    if (stand.match.crawford_rule && !stand.money()) {
        for (const int score : stand.game.score) {
            // In a match to 7, a score of 6 on either side stops the cube, while 5 does not.
            if (score + 1 >= stand.match.length) return false;
        }
    }
    return stand.cube < kHighestCube && (stand.owner == mr::kNobody || stand.owner == side);
}

std::string matchIdOf(const Stand& stand, int onRoll, int turn, bool offered,
                      std::array<int, 2> dice) {
    notation::MatchKey key;
    // Finds the power of two of the cube: 1 gives 0, 8 gives 3. The limit of 15 ends the loop for
    // an oversized cube value.
    int exponent = 0;
    while ((1 << exponent) < stand.cube && exponent < 15) ++exponent;
    key.cubeExponent = exponent;
    key.cubeOwner = stand.owner == mr::kNobody ? notation::MatchKey::kCentred : stand.owner;
    // On roll and turn differ while a double awaits its answer: the doubler is on roll, but the
    // other side has the turn.
    key.onRoll = onRoll;
    key.crawford = stand.game.crawford;
    key.gameState = 1;
    key.turn = turn;
    key.doubleOffered = offered;
    key.dice = dice;
    // Money play may be recorded with a length below zero, which is written as 0.
    key.length = std::max(0, stand.match.length);
    key.score = stand.game.score;
    return notation::encodeMatchId(key);
}

// An evaluation that failed (a network that overflows) judges nothing.
bool finite(const Chances& chances) {
    return std::all_of(chances.begin(), chances.end(), [](float p) { return std::isfinite(p); });
}

}  // namespace

void markMissedDouble(ReviewedAction& action, double noDouble, double doubled) {
    action.missedDouble = true;
    action.noDoubleEquity = noDouble;
    // The doubled equity is raised to at least the undoubled one, so the loss is never negative:
    // 0.40 against 0.55 loses 0.15, 0.40 against 0.30 loses nothing.
    action.doubleEquity = std::max(doubled, noDouble);
    action.missedLoss = action.doubleEquity - noDouble;
}

namespace {

void judge(ReviewedAction& action, double played, double best) {
    action.judged = true;
    action.playedEquity = played;
    // If the played move comes out above the supposed best, it becomes the best and the loss is 0.
    action.bestEquity = std::max(best, played);
    action.loss = action.bestEquity - played;
    action.quality = qualityOfLoss(action.loss);
}

// Judges single actions, writing the results into the action it is given. The evaluator is held by
// reference and must outlive this object.
class Reviewer {
  public:
    Reviewer(Evaluator& evaluator, const RankingSettings& settings)
        : evaluator_(evaluator), ranker_(evaluator), settings_(settings) {}

    // The equity the roller gets from the roll's best play at 0-ply.
    double bestAtZeroPly(BoardPosition& position, int side, const BoardPosition::Dice& dice,
                         const Stand& stand) {
        RankingSettings quick;
        quick.maxPlies = 0;
        quick.score = stand.scoreOf(side);
        const std::vector<RankedPlay> plays = ranker_.rank(position, side, dice, quick);
        // The front play is the best one. An empty list means the roll cannot be played, so the
        // position is valued as it stands with the other side to roll.
        if (!plays.empty()) return stand.equityOf(side, plays.front().value);
        return stand.equityOf(side, valueStanding(position, side, stand));
    }

    // The side's value of the position left as it is, the other side on roll
    // (a failed evaluation: an even game).
    double valueStanding(BoardPosition& position, int side, const Stand& stand) {
        const Chances rival = evaluator_.evaluateOne(networkInputKeyOf(position, 1 - side)).chances;
        // The stand-by chances are half the games won and no gammons either way, which keeps a
        // failed evaluation out of the sums.
        const Chances own = finite(rival) ? chancesOf(side, rival) : Chances{0.5f, 0, 0, 0, 0};
        const std::optional<MatchScore> score = stand.scoreOf(side);
        return score ? matchWinningChance(own, *score) : moneyEquity(own);
    }

    // Luck is the equity of the best play for the roll thrown minus the average over all 36
    // throws, so it does not depend on how the roll was played. If the roll is worth 0.20 and the
    // average is 0.05, the luck is 0.15.
    double luckOf(BoardPosition& position, int side, std::array<int, 2> dice, const Stand& stand) {
        double total = 0.0;
        double rolled = 0.0;
        // Both rolls are put in high-low order, so that a recorded 3-5 matches 5-3.
        const int high = std::max(dice[0], dice[1]);
        const int low = std::min(dice[0], dice[1]);
        for (const WeightedRoll& roll : allRolls()) {
            const double value = bestAtZeroPly(position, side, roll.dice, stand);
            // Each roll is weighted by how many of the 36 throws give it; the weights must sum to
            // 36 for the division below.
            total += roll.throws * value;
            const int rollHigh = std::max(roll.dice[0], roll.dice[1]);
            const int rollLow = std::min(roll.dice[0], roll.dice[1]);
            if (rollHigh == high && rollLow == low) rolled = value;
        }
        return rolled - total / 36.0;
    }

    // Ranks the plays of the roll, finds the one made by its resulting position, and records the
    // equity lost against the best. The action's position is lent to the ranker and to keyAfter(),
    // so it must still be the one before the play.
    void judgePlay(ReviewedAction& action, const Stand& stand) {
        BoardPosition& position = action.position;
        const BoardPosition::Dice dice{action.dice[0], action.dice[1]};
        RankingSettings settings = settings_;
        settings.score = stand.scoreOf(action.side);
        const std::vector<RankedPlay> plays = ranker_.rank(position, action.side, dice, settings);
        // With fewer than two plays there was no choice, so the action stays unjudged and does not
        // count as a decision.
        if (plays.size() < 2) return;
        const NetworkInputKey playedKey = keyAfter(position, action.side, action.playedMove);
        const RankedPlay& best = plays.front();
        RankedPlay played = best;
        for (const RankedPlay& play : plays) {
            if (keyAfter(position, action.side, play.move) == playedKey) {
                played = play;
                break;
            }
        }
        // Values from different depths do not compare fairly. If the best was judged at 1 ply and
        // the play made only at 0, the latter is judged again at 1 ply.
        if (played.plies < best.plies) {
            played = ranker_.judge(position, action.side, played.move, best.plies, settings.score);
        }
        // A play that reaches the best position by other steps counts as the best. It is then
        // shown with the steps of the record, and the same value is used on both sides below,
        // giving a loss of 0.
        const bool playedBest = keyAfter(position, action.side, best.move) == playedKey;
        action.bestMove = playedBest ? action.playedMove : best.move;
        action.best = playedBest ? action.played : stepsOf(action.side, best.move, position);
        judge(action, stand.equityOf(action.side, played.value),
              stand.equityOf(action.side, playedBest ? played.value : best.value));
    }

    // The analyser's cube decision for the doubler before the action, and
    // its equities on the decider's scale; nothing when the evaluation failed.
    struct CubeJudgement {
        CubeDecision decision;
        double noDouble = 0.0;
        double take = 0.0;
        double pass = 0.0;
        // A double gets the worse for the doubler of take and pass.
        double doubled() const { return std::min(take, pass); }
    };

    std::optional<CubeJudgement> cubeJudgement(const ReviewedAction& action, int doubler,
                                               const Stand& stand) {
        const Chances rival =
            evaluator_.evaluateOne(networkInputKeyOf(action.position, doubler)).chances;
        // The caller then leaves the action unjudged.
        if (!finite(rival)) return std::nullopt;
        CubeJudgement j;
        j.decision =
            decideCube(chancesOf(doubler, rival), stand.ownerFor(doubler), stand.scoreOf(doubler));
        // All three equities are put on the doubler's scale at the present cube, before the
        // double, so that they can be subtracted from each other.
        j.noDouble = stand.equityOf(doubler, j.decision.noDouble);
        j.take = stand.equityOf(doubler, j.decision.doubleTake);
        j.pass = stand.equityOf(doubler, j.decision.doublePass);
        return j;
    }

    // Judges an offer from the doubler's side and an answer from the other side's, both out of the
    // same cube decision.
    void judgeCube(ReviewedAction& action, int doubler, const Stand& stand) {
        const std::optional<CubeJudgement> j = cubeJudgement(action, doubler, stand);
        if (!j) return;
        action.cubeAdvice = j->decision.action;
        action.takeAdvised = j->decision.take;
        if (action.kind == mr::action_kind::double_offer) {
            // An offer is worth the lesser of take and pass, since the opponent picks its answer;
            // it is compared with holding the cube.
            judge(action, j->doubled(), std::max(j->noDouble, j->doubled()));
        } else {
            // The answering side's equity is the doubler's with the sign turned. With take at 0.8
            // and pass at 1.0, a pass scores -1.0 against a best of -0.8 and loses 0.2.
            const double chosen = action.kind == mr::action_kind::take ? -j->take : -j->pass;
            judge(action, chosen, std::max(-j->take, -j->pass));
        }
    }

    // A roll the side could have doubled before: a missed double when the
    // analyser says double, judged as an offer would be.
    void judgeMissedDouble(ReviewedAction& action, const Stand& stand) {
        const std::optional<CubeJudgement> j = cubeJudgement(action, action.side, stand);
        if (!j) return;
        const CubeAction advice = j->decision.action;
        // For NoDouble and TooGood, rolling on was right, and the action is left untouched.
        if (advice != CubeAction::DoubleTake && advice != CubeAction::DoublePass) return;
        action.cubeAdvice = advice;
        action.takeAdvised = j->decision.take;
        // Kept in fields of its own, because judgePlay() fills the usual ones for the same roll
        // afterwards.
        markMissedDouble(action, j->noDouble, j->doubled());
    }

  private:
    Evaluator& evaluator_;
    PlayRanker ranker_;
    RankingSettings settings_;
};

void countDecision(SideSummary& summary, double loss);

// One roll can add two decisions, a missed double and the play itself. Rolls are counted even when
// their play was not judged.
void addTo(SideSummary& summary, const ReviewedAction& action) {
    if (action.kind == mr::action_kind::roll) {
        ++summary.rolls;
        summary.luck += action.luck;
    }
    if (action.missedDouble) countDecision(summary, action.missedLoss);
    if (action.judged) countDecision(summary, action.loss);
}

// Every decision adds to the count and the total loss, but only the three graded classes have
// counters; a good one falls to the default.
void countDecision(SideSummary& summary, double loss) {
    ++summary.decisions;
    summary.totalLoss += loss;
    switch (qualityOfLoss(loss)) {
        case DecisionQuality::Doubtful:
            ++summary.doubtful;
            break;
        case DecisionQuality::Bad:
            ++summary.bad;
            break;
        case DecisionQuality::VeryBad:
            ++summary.veryBad;
            break;
        default:
            break;
    }
}

// The rate is the mean loss per decision in thousandths: 0.30 lost over 20 decisions gives 15.
// Without decisions it is 0.
void finishRate(SideSummary& summary) {
    summary.errorRate =
        summary.decisions > 0 ? 1000.0 * summary.totalLoss / summary.decisions : 0.0;
}

// The error rate is not added, since rates of different games cannot be summed; finishRate() must
// run on the result afterwards.
void addSummary(SideSummary& into, const SideSummary& from) {
    into.decisions += from.decisions;
    into.totalLoss += from.totalLoss;
    into.doubtful += from.doubtful;
    into.bad += from.bad;
    into.veryBad += from.veryBad;
    into.rolls += from.rolls;
    into.luck += from.luck;
}

// FNV-1a over the record's values.
struct KeyHash {
    std::uint64_t value = 1469598103934665603ull;
    void add(std::int64_t v) {
        // Takes the value byte by byte from the low end, so the hash does not depend on the
        // machine's byte order.
        for (int i = 0; i < 8; ++i) {
            value ^= static_cast<std::uint8_t>(v >> (8 * i));
            value *= 1099511628211ull;
        }
    }
    void add(const std::string& text) {
        // The length goes first, so that "ab" followed by "c" does not feed the same values as "a"
        // followed by "bc".
        add(static_cast<std::int64_t>(text.size()));
        for (char c : text) add(static_cast<std::int64_t>(c));
    }
};

}  // namespace

// Tested from the highest limit down, so the limits must keep that order. A loss exactly at a
// limit falls into the worse class.
DecisionQuality qualityOfLoss(double loss) {
    if (loss >= kVeryBadLoss) return DecisionQuality::VeryBad;
    if (loss >= kBadLoss) return DecisionQuality::Bad;
    if (loss >= kDoubtfulLoss) return DecisionQuality::Doubtful;
    return DecisionQuality::Good;
}

// The hash depends on the order of the values as well as on the values, so moving, adding or
// removing an add() changes the keys of existing records.
std::string reviewKey(const mr::record& match) {
    KeyHash hash;
    hash.add(match.length);
    hash.add(match.crawford_rule);
    hash.add(match.level);
    hash.add(match.room);
    hash.add(match.names[0]);
    hash.add(match.names[1]);
    hash.add(match.winner);
    hash.add(match.forfeited);
    hash.add(match.partial);
    // Records kept before doubling was recorded keep their keys.
    if (match.doubling) hash.add(*match.doubling ? 2 : 1);
    for (const mr::game& game : match.games) {
        hash.add(game.score[0]);
        hash.add(game.score[1]);
        hash.add(game.crawford);
        hash.add(game.winner);
        hash.add(game.points);
        for (const mr::action& action : game.actions) {
            // What the record keeps of each kind of action, and only that.
            hash.add(static_cast<int>(action.kind));
            hash.add(action.side);
            if (action.kind == mr::action_kind::roll) {
                // Dice stay below 8, so each ordered pair has its own number: 6-5 gives 53.
                hash.add(action.dice[0] * 8 + action.dice[1]);
                // Packs a step into one number. The destination is at most 25, so to * 2 + hit
                // stays below 64 and cannot run into the start point: 24 to 18 with a hit gives
                // 1536 + 36 + 1 = 1573.
                for (const mr::step& s : action.play) hash.add(s.from * 64 + s.to * 2 + s.hit);
                // Marks the end of the steps with a value that no step from point 0 to 25 can
                // give, so plays of different lengths stay apart.
                hash.add(-1);
            } else if (action.kind == mr::action_kind::double_offer) {
                hash.add(action.cube);
            }
        }
    }
    char text[40];
    // At most 10 digits, a dash, 16 hex digits and the closing zero make 28 characters, which fit
    // into the 40.
    std::snprintf(text, sizeof text, "%u-%016llx", static_cast<unsigned>(match.finished_at),
                  static_cast<unsigned long long>(hash.value));
    return text;
}

// These limit the ranking of plays to 1 ply; luckOf() does not use them and ranks at 0 ply with
// settings of its own.
RankingSettings reviewRankingSettings() {
    RankingSettings settings;
    settings.maxPlies = 1;
    settings.filterCount = 8;
    settings.filterWindow = 0.16;
    settings.deepCount = 0;
    return settings;
}

// Turns recorded steps into an engine move, the counterpart of stepsOf(). The order of the steps
// is kept.
BackgammonMove rulesMoveOf(int side, const std::vector<mr::step>& play) {
    BackgammonMove move;
    for (const mr::step& s : play) {
        const int from = placeOf(side, s.from);
        const int to = placeOf(side, s.to);
        // The distance is counted in the mover's numbering, with the bar as 25: 13 to 7 is 6 pips,
        // and entering on 22 is 3.
        const int pips = s.from == mr::kBar ? mr::kBar - s.to : s.from - s.to;
        move.appendMove({from, to, pips, s.hit ? BackgammonMove::HIT : BackgammonMove::NOHIT});
    }
    return move;
}

bool isLegalPlay(const BoardPosition& before, int side, std::array<int, 2> dice,
                 const BackgammonMove& move) {
    // Checked first, so the move generator is given only real dice.
    if (!table::geometry::is_die(dice[0]) || !table::geometry::is_die(dice[1])) return false;
    BoardPosition position = before;
    const BoardPosition::MoveList legal = position.legalMoves(side, {dice[0], dice[1]});
    // When nothing can be played, only an empty play is legal.
    if (legal.empty()) return move.isEmpty();
    // Compared by resulting position, so a record listing the same steps in another order is
    // accepted.
    const NetworkInputKey wanted = keyAfter(position, side, move);
    return std::any_of(legal.begin(), legal.end(), [&](const BackgammonMove& m) {
        return keyAfter(position, side, m) == wanted;
    });
}

MatchReview replay_match(const mr::record& match) {
    MatchReview review;
    review.key = reviewKey(match);
    review.atScore = match.length > 0;
    for (const mr::game& game : match.games) {
        GameReview& reviewed = review.games.emplace_back();
        reviewed.score = game.score;
        reviewed.crawford = game.crawford;
        reviewed.winner = game.winner;
        reviewed.points = game.points;
        // Every game begins with the cube at 1 in the middle, and only a take changes that.
        Stand stand{match, game};
        BoardPosition position = startingPosition();
        // Once false it stays false until the game ends, since every later position rests on the
        // play that broke the rules.
        bool followsRules = true;
        bool opened = false;
        for (const mr::action& done : game.actions) {
            ReviewedAction& action = reviewed.actions.emplace_back();
            action.kind = done.kind;
            // Any side other than the computer is read as the player, so the value can index the
            // two summaries.
            action.side = done.side == mr::kComputer ? mr::kComputer : mr::kPlayer;
            action.position = position;
            action.cube = stand.cube;
            action.cubeOwner = stand.owner;
            action.score = game.score;
            const int side = action.side;
            if (done.kind == mr::action_kind::roll) {
                action.dice = done.dice;
                action.played = done.play;
                action.playedMove = rulesMoveOf(side, done.play);
                // Until the play is judged, it stands as its own best; a forced play keeps this.
                action.best = action.played;
                action.bestMove = action.playedMove;
                action.positionId = notation::positionIdOf(position.board, position.bar, side);
                action.matchId = matchIdOf(stand, side, side, false, done.dice);
                // No double can come before the game's first roll. After an accepted double the
                // other side owns the cube, so the doubler's next roll does not count as a missed
                // chance either.
                action.couldDouble = opened && mayDouble(stand, side);
                opened = true;
                followsRules =
                    followsRules && isLegalPlay(position, side, done.dice, action.playedMove);
                // Made last: the identifiers, the doubling test and the legality test all need the
                // position before the play.
                position.takeAction(action.playedMove, side);
            } else {
                const int doubler = done.kind == mr::action_kind::double_offer ? side : 1 - side;
                action.positionId = notation::positionIdOf(position.board, position.bar, doubler);
                action.matchId = matchIdOf(stand, doubler, side,
                                           done.kind != mr::action_kind::double_offer, {0, 0});
                if (done.kind == mr::action_kind::take) {
                    // A take at 1 moves the cube to 2. A higher value in the record wins over the
                    // doubled one.
                    stand.cube = std::max(stand.cube * 2, done.cube);
                    stand.owner = side;
                }
            }
            action.followsRules = followsRules;
        }
    }
    summarise(review);
    return review;
}

// Clears the summaries before adding, so it can run again on the same review: once after the
// replay, and once more when the judging is done.
void summarise(MatchReview& review) {
    review.sides = {};
    for (GameReview& game : review.games) {
        game.sides = {};
        for (const ReviewedAction& action : game.actions) {
            addTo(game.sides[static_cast<std::size_t>(action.side)], action);
        }
        for (std::size_t s = 0; s < 2; ++s) {
            finishRate(game.sides[s]);
            addSummary(review.sides[s], game.sides[s]);
        }
    }
    // The match rate comes from the summed losses and decisions, not from averaging the games'
    // rates, which would give a short game too much weight.
    for (SideSummary& summary : review.sides) finishRate(summary);

    std::vector<ActionRef> player;
    for (std::size_t g = 0; g < review.games.size(); ++g) {
        const std::vector<ReviewedAction>& actions = review.games[g].actions;
        for (std::size_t a = 0; a < actions.size(); ++a) {
            if (actions[a].side != mr::kPlayer) continue;
            // The small threshold keeps rounding remainders out of the list. A roll may enter
            // twice, with true marking the missed double and false the play.
            if (actions[a].missedDouble && actions[a].missedLoss > 1e-9) {
                player.push_back({g, a, true});
            }
            if (actions[a].judged && actions[a].loss > 1e-9) player.push_back({g, a, false});
        }
    }
    // Worst first; the stable sort leaves equal losses in match order. The list must be cut after
    // sorting, or large losses late in the match could be dropped.
    std::stable_sort(player.begin(), player.end(),
                     [&review](const ActionRef& a, const ActionRef& b) {
                         return review.lossOf(a) > review.lossOf(b);
                     });
    if (player.size() > kWorstListed) player.resize(kWorstListed);
    review.worst = std::move(player);
}

// The analyser's judgement of one action after another.
class MatchReviewer::Judge : public Reviewer {
  public:
    using Reviewer::Reviewer;
};

// review_ is built from match_, so match_ must be declared before it in the class. The record is
// kept as well because step() refers to its games.
MatchReviewer::MatchReviewer(mr::record match, Evaluator& evaluator,
                             const RankingSettings& settings)
    : match_(std::move(match)),
      review_(replay_match(match_)),
      judge_(std::make_unique<Judge>(evaluator, settings)) {
    for (const GameReview& game : review_.games) total_ += game.actions.size();
}

// Defined here, where Judge is a complete type, as destroying the unique_ptr requires.
MatchReviewer::~MatchReviewer() = default;

// Handles one action per call, so a caller can spread the work out. Returns false once no action
// is left.
bool MatchReviewer::step() {
    // A loop rather than a single test, so games without actions are passed over.
    while (game_ < review_.games.size() && action_ >= review_.games[game_].actions.size()) {
        ++game_;
        action_ = 0;
    }
    if (game_ >= review_.games.size()) return false;
    ReviewedAction& action = review_.games[game_].actions[action_];
    if (action.followsRules) {
        // Rebuilds the match state from the cube and owner that the replay stored with the action,
        // so no state is carried between steps.
        const Stand stand{match_, match_.games[game_], action.cube, action.cubeOwner};
        if (action.kind == mr::action_kind::roll) {
            if (action.couldDouble) judge_->judgeMissedDouble(action, stand);
            action.luck = judge_->luckOf(action.position, action.side, action.dice, stand);
            judge_->judgePlay(action, stand);
        } else {
            const int doubler =
                action.kind == mr::action_kind::double_offer ? action.side : 1 - action.side;
            judge_->judgeCube(action, doubler, stand);
        }
    }
    // Actions that were not judged count as well, so done_ reaches total_ at the end.
    ++action_;
    ++done_;
    return true;
}

// Repeats the summary now that the losses are filled in, then moves the review out; call it once,
// after the last step().
MatchReview MatchReviewer::finish() {
    summarise(review_);
    return std::move(review_);
}

std::optional<MatchReview> review_match(const mr::record& match, Evaluator& evaluator,
                                        const ReviewProgress& progress,
                                        const RankingSettings& settings) {
    MatchReviewer reviewer(match, evaluator, settings);
    while (reviewer.step()) {
        // Called after each action, if a callback was given. When it returns false the review
        // stops and nothing partial is returned.
        if (progress && !progress(reviewer.done(), reviewer.total())) return std::nullopt;
    }
    return reviewer.finish();
}

}  // namespace analysis
