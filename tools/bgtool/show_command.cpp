/*
 * Draws a position given by its ID, with a line about the match if a match ID is given. Both IDs
 * are decoded before anything is written to the output, so a malformed one yields an error and no
 * partial answer.
 */
#include <CLI/CLI.hpp>
#include <memory>
#include <optional>
#include <ostream>

#include "board_diagram.h"
#include "command_line/quoted_text.h"
#include "command_registry.h"
#include "notation/match_id.h"
#include "position_id.h"

namespace bgtool {

namespace {

// The match ID is checked first, so when both are malformed the error names that one. An empty
// match ID counts as not given.
int showPosition(const std::string& id, const std::string& matchId, std::ostream& out,
                 std::ostream& err) {
    std::string error;
    std::optional<notation::MatchKey> match;
    if (!matchId.empty()) {
        match = notation::decodeMatchId(matchId, error);
        if (!match) {
            err << "error: --match-id: malformed match ID " << command_line::shortQuote(matchId)
                << ": " << error << "\n";
            return kExitUsage;
        }
    }
    const auto key = notation::decodePositionKey(id, error);
    if (!key) {
        err << "error: malformed position ID " << command_line::shortQuote(id) << ": " << error
            << "\n";
        return kExitUsage;
    }
    // Any well-formed ID can be looked at, even one no game reaches.
    out << "Position ID: " << id << '\n';
    if (match)
        out << "Match ID:    " << matchId << " (" << notation::describeMatch(*match) << ")\n";
    // A position that cannot occur is still drawn, and the command succeeds; the reason is an
    // extra line above the diagram.
    if (const std::string impossible = notation::whyImpossible(*key); !impossible.empty()) {
        out << "impossible position: " << impossible << '\n';
    }
    out << drawBoard(tableFromKey(*key));
    return kExitOk;
}

// The callable shares ownership of both strings, which the parser fills after this function has
// returned.
CommandRun defineShow(CLI::App& command) {
    auto id = std::make_shared<std::string>();
    auto matchId = std::make_shared<std::string>();
    command.add_option("POSID", *id, "The position")->required();
    command.add_option("--match-id", *matchId,
                       "A Match ID (cube, score, turn, dice) shown beside the position");
    return [id, matchId](std::ostream& out, std::ostream& err) {
        return showPosition(*id, *matchId, out, err);
    };
}

const RegisterCommand kShow{
    {"show", "A text diagram of the position with both pip counts", defineShow}};

}  // namespace

}  // namespace bgtool
