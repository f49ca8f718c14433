/*
 * Plays out random but legal backgammon games and writes them down as a match record. played_match
 * keeps the score and asks played_game for one game after another. Each game keeps its own
 * position in the rules engine and translates every chosen move into the record's numbering. One
 * seeded generator is passed through all of it, so the order of the draws is part of the result,
 * and an added or removed draw changes everything after it.
 */
#include "support/played_match.h"

#include <array>
#include <random>
#include <vector>

#include "match/board_layout.h"
#include "rules/board_position.h"
#include "table/board_geometry.h"

namespace testing_support {

namespace {

namespace mr = model::match_record;
namespace geometry = table::geometry;

// The match's own starting layout, in the rules engine's three read-outs.
BoardPosition starting_position() {
    // The layout keeps all places in one list: the board points come first, and the bar and
    // borne-off tracks are picked out by index. In both pairs the user's stack comes before the
    // rival's, matching the side numbers used as indices below.
    const board_layout layout = board_layout::starting_position();
    BoardPosition::Stacks board(layout.places.begin(),
                                layout.places.begin() + geometry::kPointCount);
    BoardPosition::Stacks bar{layout.places[geometry::kUserHitTrack],
                              layout.places[geometry::kRivalHitTrack]};
    BoardPosition::Stacks removed{layout.places[geometry::kUserCollectTrack],
                                  layout.places[geometry::kRivalCollectTrack]};
    BoardPosition position;
    position.loadPosition(board, bar, removed);
    return position;
}

// A place of the rules engine in the mover's numbering: 25 the bar, 0 off.
int mover_point(int side, int place) {
    if (place == BackgammonMove::BAR) return mr::kBar;
    if (place == BackgammonMove::REMOVED) return mr::kOff;
    return geometry::bear_off_distance(side, place);
}

std::vector<mr::step> recorded_play(int side, const BackgammonMove& move) {
    std::vector<mr::step> play;
    for (const BackgammonMove::Step& step : move.steps) {
        // The first two entries of a step are the places it leaves and reaches, and the fourth
        // tells whether it hit.
        play.push_back({mover_point(side, step[0]), mover_point(side, step[1]),
                        step[3] == BackgammonMove::HIT});
    }
    return play;
}

// Single, gammon (the loser bore nothing off) or backgammon (and still has
// a checker on the bar or in the winner's home).
int points_won(const BoardPosition& position, int winner) {
    const int loser = 1 - winner;
    // One checker borne off already makes the loss single, so the bar and the winner's home matter
    // only when this stack is empty.
    if (!position.removed[static_cast<std::size_t>(loser)].empty()) return 1;
    bool backgammon = !position.bar[static_cast<std::size_t>(loser)].empty();
    for (int point = geometry::home_first(winner); point <= geometry::home_last(winner); ++point) {
        backgammon = backgammon || position.checkersOn(loser, point) > 0;
    }
    return backgammon ? 3 : 2;
}

mr::game played_game(std::array<int, 2> score, bool offerDouble, std::mt19937& random) {
    std::uniform_int_distribution<int> die(1, 6);
    mr::game game;
    game.score = score;
    BoardPosition position = starting_position();
    // The opening roll: two different dice, the higher one's side moves.
    int first = die(random), second = die(random);
    while (second == first) second = die(random);
    int side = first > second ? mr::kPlayer : mr::kComputer;
    std::array<int, 2> dice{first, second};
    int cube = 1;
    while (true) {
        // Each turn adds one action, so two entries mean both sides have rolled. The player
        // doubles with two entries if he opened the game and with three if the computer did.
        // Clearing the flag keeps it to one double a game.
        if (offerDouble && side == mr::kPlayer && game.actions.size() >= 2) {
            game.actions.push_back(mr::cube_action(mr::action_kind::double_offer, side, 2));
            game.actions.push_back(mr::cube_action(mr::action_kind::take, 1 - side));
            cube = 2;
            offerDouble = false;
        }
        const BoardPosition::MoveList moves = position.legalMoves(side, {dice[0], dice[1]});
        BackgammonMove chosen;
        // The distribution includes its upper bound, and size() - 1 would wrap round on an empty
        // list. Without a legal move `chosen` stays as constructed and the turn is recorded
        // without steps.
        if (!moves.empty()) {
            chosen = moves[std::uniform_int_distribution<std::size_t>(0, moves.size() - 1)(random)];
            position.takeAction(chosen, side);
        }
        game.actions.push_back(mr::rolled(side, dice, recorded_play(side, chosen)));
        // Only the side that has just moved can have borne off its last checker, so this is tested
        // before the sides change.
        if (position.removed[static_cast<std::size_t>(side)].size() ==
            static_cast<std::size_t>(geometry::kCheckersPerSide)) {
            game.winner = side;
            game.points = cube * points_won(position, side);
            return game;
        }
        side = 1 - side;
        // Braces evaluate from left to right, so the two draws have a fixed order for a given
        // seed.
        dice = {die(random), die(random)};
    }
}

}  // namespace

mr::record played_match(int length, std::uint32_t seed) {
    std::mt19937 random(seed);
    mr::record match;
    match.length = length;
    match.level = 1;
    match.names = {"Player", "Computer"};
    // The time comes from the seed and not from the clock, so the same arguments give the same
    // record.
    match.finished_at = 1'800'000'000u + seed;
    std::array<int, 2> score{0, 0};
    // A side may pass the length: from 2 points in a match to 3, a gammon ends it at 4. With a
    // length of 0 no game is played and the player is named the winner.
    while (score[0] < length && score[1] < length) {
        // The game records the score as it stood before it began. The list of games is empty only
        // for the first one, so only that game gets a double.
        mr::game game = played_game(score, match.games.empty(), random);
        score[static_cast<std::size_t>(game.winner)] += game.points;
        match.games.push_back(std::move(game));
    }
    match.winner = score[0] >= length ? mr::kPlayer : mr::kComputer;
    return match;
}

}  // namespace testing_support
