/*
 * Turns the tool into a line server: each input line is split into words, run through the command
 * registry and answered on one stream.
 */
#include "serve_command.h"

#include <iostream>
#include <sstream>

#include "command_registry.h"

namespace bgtool {

namespace {

// Runs of blanks count as one separator and quotes have no meaning; a blank line gives no words.
Arguments splitWords(const std::string& line) {
    std::istringstream words(line);
    Arguments args;
    for (std::string word; words >> word;) {
        args.push_back(word);
    }
    return args;
}

int serve(const Arguments& args, std::ostream& out, std::ostream& err) {
    if (!args.empty()) {
        err << "error: serve takes no arguments\n";
        return kExitUsage;
    }
    serveLines(std::cin, out);
    return kExitOk;
}

const RegisterCommand kServe{{"serve", "serve   (one command per line on standard input)", serve}};

}  // namespace

void serveLines(std::istream& in, std::ostream& out) {
    for (std::string line; std::getline(in, line);) {
        const Arguments args = splitWords(line);
        // Answers and diagnostics share the one output stream, in order.
        if (!args.empty() && args.front() == "serve") {
            // A nested serve would read the same standard input and take the lines meant for this
            // loop.
            out << "error: serve cannot be nested\n";
        } else {
            CommandRegistry::instance().run(args, out, out);
        }
        // Flushed each time, since a program at the other end of a pipe may wait for the "."
        // before sending more.
        out << ".\n" << std::flush;
    }
}

}  // namespace bgtool
