/*
 * Plays whole games with drawn dice and, on each turn, compares the positions reached by the moves
 * BoardPosition lists with those found by a small generator that works on View. checkTurn also
 * takes and undoes each listed move, counts the checkers, checks the order of the list and repeats
 * the turn on the mirrored board. The game loop then plays one drawn move and carries the
 * resulting stacks into the next turn. The agent is shared by all these steps, so it has to be
 * loaded again before the chosen move is taken.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <set>
#include <tuple>

#include "platform/services/seeded_draws.h"
#include "rules/board_position.h"
#include "rules/position_builder.h"
#include "table/owner_id.h"

// Seeded random games checked turn by turn against a second, independent
// move generator written the textbook way, in the mover's own numbering.

// The quick build plays a few games; the slow one many more, under its own name.
#ifndef BG_RANDOM_PLAY_GAMES
#define BG_RANDOM_PLAY_GAMES 20
#define BG_RANDOM_PLAY_SUITE RandomPlay
#else
#define BG_RANDOM_PLAY_SUITE RandomPlayMany
#endif

namespace {

using rules_testing::Position;
using Dice = BoardPosition::Dice;

// One side's view: its checkers on its points 1..24 and its bar (25), the
// other side's checkers on the same points and on its bar, both borne-off counts.
struct View {
    // Index 0 is unused, so a point's number is its index. Both arrays use the mover's numbering,
    // which lets a single index tell who holds a point.
    std::array<int, 26> own{};
    std::array<int, 26> other{};
    int otherBar = 0;
    int ownOff = 0;

    // Ordering and equality share this tuple. std::set needs the first to sort and drop
    // duplicates, and comparing two sets needs the second, so a new field belongs here too.
    auto tie() const { return std::tie(own, other, otherBar, ownOff); }
    bool operator<(const View& v) const { return tie() < v.tie(); }
    bool operator==(const View& v) const { return tie() == v.tie(); }
};

int ownNumber(int side, int point) {
    // Gives either side a home of 1 to 6 and moves that count down: the user's point 23 becomes
    // 24, while the rival's point 23 becomes 1.
    return side == OWNER_USER ? point + 1 : 24 - point;
}

View viewOf(const BoardPosition::Stacks& board, const BoardPosition::Stacks& bar,
            const BoardPosition::Stacks& removed, int side) {
    View v;
    for (int p = 0; p < 24; ++p) {
        for (int owner : board[static_cast<std::size_t>(p)]) {
            ++(owner == side ? v.own : v.other)[static_cast<std::size_t>(ownNumber(side, p))];
        }
    }
    v.own[25] = static_cast<int>(bar[static_cast<std::size_t>(side)].size());
    // The other side is 1 - side, which relies on the two owner ids being 0 and 1.
    v.otherBar = static_cast<int>(bar[static_cast<std::size_t>(1 - side)].size());
    v.ownOff = static_cast<int>(removed[static_cast<std::size_t>(side)].size());
    return v;
}

// Returns one new position for each way to play this single die, or an empty list when it cannot
// be played. The caller's view stays untouched because play works on a copy.
std::vector<View> singleSteps(const View& v, int die) {
    std::vector<View> next;
    const auto play = [&](int from, int to) {
        View n = v;
        --n.own[static_cast<std::size_t>(from)];
        if (to <= 0) {
            ++n.ownOff;
        } else {
            // A lone checker of the other side is hit and goes to its bar. Callers of play have
            // already ruled out points with two or more.
            if (n.other[static_cast<std::size_t>(to)] == 1) {
                n.other[static_cast<std::size_t>(to)] = 0;
                ++n.otherBar;
            }
            ++n.own[static_cast<std::size_t>(to)];
        }
        next.push_back(n);
    };
    // The bar counts as point 25, so a 3 enters on 22. The return below applies even when entry is
    // blocked, because no other checker may move while one waits.
    if (v.own[25] > 0) {
        if (v.other[static_cast<std::size_t>(25 - die)] < 2) {
            play(25, 25 - die);
        }
        return next;
    }
    bool allHome = true;
    // Points 7 to 24 are enough to look at, since the bar is known to be empty by now.
    for (int p = 7; p <= 24; ++p) {
        allHome = allHome && v.own[static_cast<std::size_t>(p)] == 0;
    }
    for (int p = 1; p <= 24; ++p) {
        if (v.own[static_cast<std::size_t>(p)] == 0) {
            continue;
        }
        const int to = p - die;
        if (to >= 1) {
            if (v.other[static_cast<std::size_t>(to)] < 2) {
                play(p, to);
            }
            continue;
        }
        // A die larger than needed bears off only from the highest occupied home point. With p = 3
        // and a 6, to is -3 and points 4, 5 and 6 must be empty; with a 3, to is 0 and they do not
        // matter.
        bool highest = true;
        for (int q = p + 1; q <= 6; ++q) {
            highest = highest && v.own[static_cast<std::size_t>(q)] == 0;
        }
        if (allHome && (to == 0 || highest)) {
            play(p, 0);
        }
    }
    return next;
}

// Positions after the longest sequences playable with the dice in this order.
void longest(const View& v, const Dice& dice, std::size_t index, int& best, std::set<View>& out) {
    // Running out of dice gives an empty list as well, so a finished sequence and a blocked one
    // end in the same branch below.
    const auto steps = index < dice.size() ? singleSteps(v, dice[index]) : std::vector<View>{};
    for (const View& n : steps) {
        longest(n, dice, index + 1, best, out);
    }
    // The index equals the number of dice played. A longer sequence throws away the shorter ones
    // found before it, and a position where nothing can be played adds nothing.
    if (steps.empty() && index > 0) {
        const int depth = static_cast<int>(index);
        if (depth > best) {
            best = depth;
            out.clear();
        }
        if (depth == best) {
            out.insert(v);
        }
    }
}

std::set<View> expectedResults(const View& v, int a, int b) {
    int best = 0;
    std::set<View> out;
    if (a == b) {
        // Round brackets make four dice of value a; braces would make the two dice 4 and a.
        longest(v, Dice(4, a), 0, best, out);
        return out;
    }
    // Both orders share best and out, so if one order plays two dice, the single steps of the
    // other are dropped.
    longest(v, {a, b}, 0, best, out);
    longest(v, {b, a}, 0, best, out);
    if (best == 1) {
        // Only one die can be played: the larger one whenever it can.
        const auto larger = singleSteps(v, std::max(a, b));
        // The smaller die counts only when the larger has no move at all. With 6-5, where either
        // could be played but not both, only the results of the 6 remain.
        const auto any = larger.empty() ? singleSteps(v, std::min(a, b)) : larger;
        return {any.begin(), any.end()};
    }
    return out;
}

// The enumeration's order: one block per dice order, and inside it moves
// depth-first by their sources (entry first, a point's ordinary step before
// its bear-off).
std::vector<int> orderKey(const BackgammonMove& move) {
    // Keys compare element by element. The moves 0 to 3, 0 to 5 and 0 to 3, 3 to 8 give {0, 0} and
    // {0, 6}, so the first comes earlier. A step from 20 gives 40, a bear-off from there 41.
    std::vector<int> key;
    for (const auto& step : move.steps) {
        key.push_back(step[0] == BackgammonMove::BAR
                          ? -1
                          : 2 * step[0] + (step[1] == BackgammonMove::REMOVED ? 1 : 0));
    }
    return key;
}

void expectEnumerationOrder(const BoardPosition::MoveList& moves, int a, int b) {
    std::size_t block = 0;
    for (std::size_t i = 1; i < moves.size(); ++i) {
        // A change in the first step's die code marks the second dice order, where the keys start
        // over. Doubles and one-step lists have a single block.
        const bool newBlock = a != b && moves[i].steps.size() == 2 &&
                              moves[i].steps[0][2] != moves[i - 1].steps[0][2];
        if (newBlock) {
            EXPECT_EQ(moves[i - 1].steps[0][2], 10);
            EXPECT_EQ(moves[i].steps[0][2], 100);
            ++block;
            continue;
        }
        // Strictly less, so a move listed twice within a block fails too.
        EXPECT_LT(orderKey(moves[i - 1]), orderKey(moves[i])) << "move " << i;
    }
    EXPECT_LE(block, 1u);
}

BoardPosition::MoveList mirroredMoves(const BoardPosition::MoveList& moves) {
    BoardPosition::MoveList mirrored = moves;
    for (auto& move : mirrored) {
        for (auto& step : move.steps) {
            for (int i : {0, 1}) {
                // Point 0 becomes 23 and 10 becomes 13; values from 24 up stay as they are.
                if (step[static_cast<std::size_t>(i)] < 24) {
                    step[static_cast<std::size_t>(i)] = 23 - step[static_cast<std::size_t>(i)];
                }
            }
        }
    }
    // Mirroring reverses the order of the sources, so lists can be compared only after sorting.
    std::sort(mirrored.begin(), mirrored.end(),
              [](const BackgammonMove& x, const BackgammonMove& y) { return x.steps < y.steps; });
    return mirrored;
}

Position mirrored(const Position& p) {
    Position m;
    // Takes the stack by value, so the position being mirrored is not changed.
    const auto swap = [](std::vector<int> stack) {
        for (int& owner : stack) {
            owner = 1 - owner;
        }
        return stack;
    };
    for (std::size_t i = 0; i < 24; ++i) {
        m.board[23 - i] = swap(p.board[i]);
    }
    for (std::size_t s = 0; s < 2; ++s) {
        m.bar[1 - s] = swap(p.bar[s]);
        m.removed[1 - s] = swap(p.removed[s]);
    }
    return m;
}

class RandomPlay : public ::testing::Test {
  protected:
    int die() { return engine::seeded::between(rng_, 1, 6); }
    std::size_t pick(std::size_t n) { return engine::seeded::below(rng_, n); }

    // Checks one turn and returns the moves it listed.
    BoardPosition::MoveList checkTurn(const Position& p, int side, int a, int b) {
        const Dice remaining = a == b ? Dice(4, a) : Dice{a, b};
        BoardPosition::MoveList moves = side == OWNER_RIVAL
                                            ? rules_testing::rivalMoves(agent_, p, a, b)
                                            : rules_testing::userMoves(agent_, p, a, b, remaining);
        // Listing moves must leave the agent's position just as it was loaded.
        EXPECT_EQ(agent_.board, p.board);
        EXPECT_EQ(agent_.bar, p.bar);
        EXPECT_EQ(agent_.removed, p.removed);

        std::set<View> results;
        for (const BackgammonMove& move : moves) {
            // Only the longest sequences are legal, so every move in one list has the same number
            // of steps.
            EXPECT_EQ(move.steps.size(), moves.front().steps.size());
            const HitRecord hits = agent_.takeAction(move, side);
            results.insert(viewOf(agent_.board, agent_.bar, agent_.removed, side));
            for (int s : {OWNER_USER, OWNER_RIVAL}) {
                std::size_t count = agent_.bar[static_cast<std::size_t>(s)].size() +
                                    agent_.removed[static_cast<std::size_t>(s)].size();
                for (const auto& stack : agent_.board) {
                    count += static_cast<std::size_t>(std::count(stack.begin(), stack.end(), s));
                }
                EXPECT_EQ(count, 15u);
            }
            agent_.undoAction(move, side, hits);
            EXPECT_EQ(agent_.board, p.board);
            EXPECT_EQ(agent_.bar, p.bar);
        }
        // Different moves may lead to the same position, so sets are compared. A missing result
        // and an illegal one both show up as a difference.
        EXPECT_EQ(results, expectedResults(viewOf(p.board, p.bar, p.removed, side), a, b))
            << "side " << side << " roll " << a << "-" << b;
        expectEnumerationOrder(moves, a, b);

        const Position m = mirrored(p);
        const auto other = side == OWNER_RIVAL
                               ? rules_testing::userMoves(agent_, m, a, b, remaining)
                               : rules_testing::rivalMoves(agent_, m, a, b);
        // Mirroring the moves twice restores their points and leaves them sorted, ready to compare
        // with the mirrored list of the other side.
        EXPECT_EQ(mirroredMoves(other), mirroredMoves(mirroredMoves(moves)));
        return moves;
    }

    // The fixed seed repeats the same number sequence in each run, so a failing game can be played
    // again.
    std::mt19937 rng_{20261223};
    BoardPosition agent_;
};

using RandomPlayMany = RandomPlay;

TEST_F(BG_RANDOM_PLAY_SUITE, EveryTurnListsExactlyTheLegalMoves) {
    int plies = 0;
    for (int game = 0; game < BG_RANDOM_PLAY_GAMES && !HasFailure(); ++game) {
        Position p = Position::start();
        int side = game % 2;
        while (p.removed[0].size() < 15 && p.removed[1].size() < 15 && !HasFailure()) {
            const int a = die();
            const int b = die();
            const auto moves = checkTurn(p, side, a, b);
            if (!moves.empty()) {
                // checkTurn leaves the agent holding the mirrored position, so p is loaded again
                // before the move is taken.
                p.loadInto(agent_);
                agent_.takeAction(moves[pick(moves.size())], side);
                p.board = agent_.board;
                p.bar = agent_.bar;
                p.removed = agent_.removed;
            }
            // A side without a legal move passes: p stays as it is and the turn still changes.
            side = 1 - side;
            ++plies;
        }
    }
    // Guards against a loop that ends early and checks next to nothing: 20 games must give more
    // than 400 turns.
    EXPECT_GT(plies, BG_RANDOM_PLAY_GAMES * 20);
}

}  // namespace
