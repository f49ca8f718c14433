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

const RegisterCommand kServe{
    {"serve", "The same commands, one per line on standard input", [](CLI::App&) {
         return [](std::ostream& out, std::ostream&) {
             serveLines(std::cin, out);
             return kExitOk;
         };
     }}};

}  // namespace

void serveLines(std::istream& in, std::ostream& out) {
    for (std::string line; std::getline(in, line);) {
        Arguments args = splitWords(line);
        // A person at the prompt asks for the list of commands as "help".
        if (args == Arguments{"help"}) {
            args = {"--help"};
        }
        // Answers and diagnostics share the one output stream, in order.
        if (!args.empty() && args.front() == "serve") {
            out << "error: serve cannot be nested\n";
        } else {
            CommandRegistry::instance().run(args, out, out);
        }
        out << ".\n" << std::flush;
    }
}

}  // namespace bgtool
