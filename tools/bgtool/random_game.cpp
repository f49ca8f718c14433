/*
 * Plays a random game to its end while checking two models of the board against each other: the
 * rules engine's agent and the table of checkers. Each turn lists the moves in the engine, picks
 * one, tries and undoes it there, then plays, undoes and replays it on the table. The first
 * disagreement stops the game and comes back as text with the position, roll and move. Both models
 * must hold the same position when a turn starts.
 */
#include "random_game.h"

#include <algorithm>
#include <sstream>

#include "checker_table.h"
#include "move_notation.h"
#include "platform/services/random.h"
#include "position_id.h"
#include "rules/ai_agent.h"
#include "table/board_geometry.h"

namespace bgtool {

namespace {

// Far more than any game takes; a game still running then is stuck.
constexpr int kMaxPlies = 5000;
constexpr int kHighestDie = table::geometry::kHighestDie;

using Dice = AIAgent::Dice;
using table::board_container;

class RandomGame {
  public:
    explicit RandomGame(const TurnObserver& observer)
        : observer_(observer), checkers_(TablePosition::start()) {}

    // No value means the game ended normally, with the result in outcome.state; text means a
    // failed check. The state is read before each turn, so plies counts the turns completed,
    // including those without a legal move.
    std::optional<std::string> play(GameOutcome& outcome) {
        int side = engine::Random::uniformInt(OWNER_USER, OWNER_RIVAL);
        for (outcome.plies = 0; outcome.plies < kMaxPlies; ++outcome.plies) {
            outcome.state = table().current_board_state();
            if (outcome.state != BOARD_IN_PLAY) {
                return std::nullopt;
            }
            if (auto failure = playTurn(side)) {
                return failure;
            }
            // Relies on the two owners being 0 and 1.
            side = 1 - side;
        }
        return "a game did not end within " + std::to_string(kMaxPlies) + " plies";
    }

  private:
    board_container& table() { return checkers_.table(); }

    std::optional<std::string> playTurn(int side) {
        const Dice roll{engine::Random::uniformInt(1, kHighestDie),
                        engine::Random::uniformInt(1, kHighestDie)};
        // Doubles give four dice: 3-3 becomes 3, 3, 3, 3, while 5-3 stays as it is.
        const Dice remaining = roll[0] == roll[1] ? Dice(4, roll[0]) : roll;
        const TablePosition before = TablePosition::of(table());
        if (observer_) {
            observer_(before, side, roll[0], roll[1]);
        }
        const auto moves = side == OWNER_RIVAL
                               ? agent_.rollDiceOver(roll, table())
                               : agent_.rollDiceOverForPlayer(roll, remaining, table());
        // Listing moves must leave the agent on the table's position, since the chosen move is
        // applied to it next.
        if (TablePosition::of(agent_) != before) {
            return describe("the rules engine's copy differs from the table", before, side, roll);
        }
        // Without a legal move the turn passes, which is not a failure.
        if (moves.empty()) {
            return std::nullopt;
        }
        // uniformInt includes both ends, hence the last index as upper bound.
        const auto pick = engine::Random::uniformInt(0, static_cast<int>(moves.size()) - 1);
        const BackgammonMove& move = moves[static_cast<std::size_t>(pick)];
        if (auto failure = applyInRules(move, side, before, roll)) {
            return failure;
        }
        return replayOnTable(move, side, remaining, before, roll);
    }

    // Makes the move, undoes it to test the undo, then makes it again. On success the agent is
    // left after the move, and playSteps compares the table with it.
    std::optional<std::string> applyInRules(const BackgammonMove& move, int side,
                                            const TablePosition& before, const Dice& roll) {
        const HitRecord probe = agent_.takeAction(move, side);
        agent_.undoAction(move, side, probe);
        if (TablePosition::of(agent_) != before) {
            return describe("undoing a move did not restore the position", before, side, roll,
                            &move);
        }
        agent_.takeAction(move, side);
        const TablePosition after = TablePosition::of(agent_);
        for (int s : {OWNER_USER, OWNER_RIVAL}) {
            if (after.checkerCount(s) != board_container::kCheckersPerSide) {
                return describe("a side no longer has fifteen checkers", before, side, roll, &move);
            }
        }
        return std::nullopt;
    }

    // Plays the steps on the table as the match does: the top checker of the
    // source goes to the target with the dice still left.
    std::optional<std::string> playSteps(const BackgammonMove& move, int side, Dice& dice,
                                         const TablePosition& before, const Dice& roll) {
        for (const auto& step : move.steps) {
            const unsigned source = table::geometry::stack_of_place(side, step[0]);
            const unsigned target = table::geometry::stack_of_place(side, step[1]);
            auto& stack = table().stacks[source];
            if (stack.empty()) {
                return describe("a step starts from an empty place", before, side, roll, &move);
            }
            table::checker_handle* checker = stack.back();
            // The call returns the dice still left. A refusal is recognised by the checker not
            // standing on its target afterwards.
            dice = table().move(checker, target, dice);
            if (table().get_place(checker) != target) {
                return describe("the table refused a step", before, side, roll, &move);
            }
        }
        if (TablePosition::of(table()) != TablePosition::of(agent_)) {
            return describe("the table and the rules engine disagree after a move", before, side,
                            roll, &move);
        }
        return std::nullopt;
    }

    std::optional<std::string> replayOnTable(const BackgammonMove& move, int side,
                                             const Dice& remaining, const TablePosition& before,
                                             const Dice& roll) {
        // Forgets earlier turns, so that the undo loop below stops at the start of this one.
        table().clear_moves();
        Dice left = remaining;
        if (auto failure = playSteps(move, side, left, before, roll)) {
            return failure;
        }
        // Unplayed dice and those returned by undo must together make the full roll. If 6-1 was
        // played with the 6 only, left holds 1 and undo adds 6. Both lists are sorted because undo
        // returns the dice in another order.
        Dice handedBack = left;
        while (table().is_undo_available(side)) {
            handedBack.push_back(table().undo(side));
        }
        Dice expected = remaining;
        std::sort(handedBack.begin(), handedBack.end());
        std::sort(expected.begin(), expected.end());
        if (TablePosition::of(table()) != before || handedBack != expected) {
            return describe("undoing on the table did not restore the position and the dice",
                            before, side, roll, &move);
        }
        // The undo test put the table back at the start, so the steps are played once more with
        // fresh dice to carry the game on.
        left = remaining;
        return playSteps(move, side, left, before, roll);
    }

    static std::string describe(const std::string& what, const TablePosition& before, int side,
                                const Dice& roll, const BackgammonMove* move = nullptr) {
        // A Position ID takes OWNER_RIVAL as the side on roll, so a turn of the other side is
        // mirrored first.
        const TablePosition fromMover = side == OWNER_RIVAL ? before : before.mirrored();
        std::ostringstream text;
        text << what << " (position " << encodePositionId(fromMover) << ", roll " << roll[0] << '-'
             << roll[1];
        if (move != nullptr) {
            text << ", move " << formatMove(*move, side);
        }
        text << ')';
        return text.str();
    }

    // Only a reference is kept, so the observer must outlive the game; playRandomGame ensures this
    // by running the game within its own call.
    const TurnObserver& observer_;
    CheckerTable checkers_;
    AIAgent agent_;
};

}  // namespace

std::optional<std::string> playRandomGame(GameOutcome& outcome, const TurnObserver& observer) {
    RandomGame game(observer);
    return game.play(outcome);
}

}  // namespace bgtool
