#include <CLI/CLI.hpp>
#include <memory>
#include <ostream>

#include "board_diagram.h"
#include "command_line/quoted_text.h"
#include "command_registry.h"
#include "position_id.h"

namespace bgtool {

namespace {

int showPosition(const std::string& id, std::ostream& out, std::ostream& err) {
    std::string error;
    const auto key = decodePositionKey(id, error);
    if (!key) {
        err << "error: malformed position ID " << command_line::shortQuote(id) << ": " << error
            << "\n";
        return kExitUsage;
    }
    // Any well-formed ID can be looked at, even one no game reaches.
    out << "Position ID: " << id << '\n';
    if (const std::string impossible = whyImpossible(*key); !impossible.empty()) {
        out << "impossible position: " << impossible << '\n';
    }
    out << drawBoard(tableFromKey(*key));
    return kExitOk;
}

CommandRun defineShow(CLI::App& command) {
    auto id = std::make_shared<std::string>();
    command.add_option("POSID", *id, "The position")->required();
    return [id](std::ostream& out, std::ostream& err) { return showPosition(*id, out, err); };
}

const RegisterCommand kShow{
    {"show", "A text diagram of the position with both pip counts", defineShow}};

}  // namespace

}  // namespace bgtool
