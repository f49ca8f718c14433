/*
 * Draws the board of a position ID given on the command line.
 */
#include <ostream>

#include "board_diagram.h"
#include "command_registry.h"
#include "position_id.h"

namespace bgtool {

namespace {

int showPosition(const Arguments& args, std::ostream& out, std::ostream& err) {
    if (args.size() != 1) {
        err << "error: show takes POSID\n";
        return kExitUsage;
    }
    std::string error;
    // Stops at the key instead of calling decodePositionId, which would refuse impossible
    // positions.
    const auto key = decodePositionKey(args[0], error);
    if (!key) {
        err << "error: malformed position ID '" << args[0] << "': " << error << "\n";
        return kExitUsage;
    }
    // Any well-formed ID can be looked at, even one no game reaches.
    out << "Position ID: " << args[0] << '\n';
    // Only a remark: the drawing follows and the command still succeeds.
    if (const std::string impossible = whyImpossible(*key); !impossible.empty()) {
        out << "impossible position: " << impossible << '\n';
    }
    out << drawBoard(tableFromKey(*key));
    return kExitOk;
}

const RegisterCommand kShow{{"show", "show POSID", showPosition}};

}  // namespace

}  // namespace bgtool
