#include <memory>
#include <ostream>
#include <unordered_set>

#include "command_arguments.h"
#include "command_registry.h"
#include "move_notation.h"
#include "position_id.h"
#include "rules/ai_agent.h"

namespace bgtool {

namespace {

// Every distinct position the side on roll can reach with the roll, in the
// rules engine's order; a position reached by several orders of the same
// steps is printed once, with the first of them.
int listMoves(const RollArguments& roll, std::ostream& out, std::ostream& err) {
    const auto position = readPosition(roll.position, err);
    if (!position) {
        return kExitUsage;
    }
    const auto dice = readDice(roll.firstDie, roll.secondDie, err);
    if (!dice) {
        return kExitUsage;
    }
    AIAgent agent;
    const auto moves = agent.rollDiceOver({dice->first, dice->second}, position->board,
                                          position->bar, position->removed);
    std::unordered_set<std::string> seen;
    for (const BackgammonMove& move : moves) {
        const HitRecord hits = agent.takeAction(move, OWNER_RIVAL);
        std::string result = encodePositionId(TablePosition::of(agent));
        agent.undoAction(move, OWNER_RIVAL, hits);
        if (seen.insert(result).second) {
            out << result << ' ' << formatMove(move, OWNER_RIVAL) << '\n';
        }
    }
    return kExitOk;
}

CommandRun defineMoves(CLI::App& command) {
    auto roll = std::make_shared<RollArguments>();
    addRollArguments(command, *roll);
    return [roll](std::ostream& out, std::ostream& err) { return listMoves(*roll, out, err); };
}

const RegisterCommand kMoves{{"moves", "Every distinct position the roll can reach", defineMoves}};

}  // namespace

}  // namespace bgtool
