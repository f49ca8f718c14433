// bgtrain: trains the opponent's network and measures it.
//
//   bgtrain selfplay --out DIR ...   TD self-play (see selfplay_command.cpp)
//   bgtrain label --net FILE --out DIR ...
//                                    positions from games, labelled by search
//   bgtrain fit --data DIR[,DIR...] --out DIR ...
//                                    supervised training on labelled positions
//   bgtrain pack --data DIR[,DIR...] --out FILE
//                                    labelled positions gathered into one file
//   bgtrain error --net FILE --set FILE [--turns 0|1]
//                                    a network's error on labelled positions
//   bgtrain duel --net FILE [--plies P] [--filter K]
//                                    the opponent with a search, against the benchmark
//   bgtrain average OUT.net IN.net...
//                                    the weight average of networks
//
// `bgtrain COMMAND --help` lists a command's options and their defaults.

#include <CLI/CLI.hpp>
#include <iostream>
#include <string>
#include <vector>

#include "command_line/argument_parse.h"
#include "commands.h"

int main(int argc, char** argv) {
    CLI::App bgtrain("bgtrain: trains the opponent's network and measures it", "bgtrain");
    command_line::keepHabits(bgtrain);
    train::CommandRun run;
    train::addSelfplayCommand(bgtrain, run);
    train::addLabelCommand(bgtrain, run);
    train::addFitCommand(bgtrain, run);
    train::addPackCommand(bgtrain, run);
    train::addErrorCommand(bgtrain, run);
    train::addDuelCommand(bgtrain, run);
    train::addAverageCommand(bgtrain, run);
    command_line::addVersionFlags(bgtrain, std::string("bgtrain ") + BG_VERSION);
    const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    if (const auto stop = command_line::parse(bgtrain, args, std::cout, std::cerr, "bgtrain: ")) {
        return *stop;
    }
    if (!run) {
        std::cerr << "bgtrain: no command given\n";
        return command_line::kUsageError;
    }
    return run();
}
