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
int listMoves(const Arguments& args, std::ostream& out, std::ostream& err) {
    if (args.size() != 3) {
        err << "error: moves takes POSID D1 D2\n";
        return kExitUsage;
    }
    const auto position = readPosition(args[0], err);
    if (!position) {
        return kExitUsage;
    }
    const auto dice = readDice(args[1], args[2], err);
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

const RegisterCommand kMoves{{"moves", "moves POSID D1 D2", listMoves}};

}  // namespace

}  // namespace bgtool
