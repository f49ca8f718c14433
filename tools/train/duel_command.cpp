// bgtrain duel: the opponent with a search in place of its network's
// rating (see search_picker.h) against the benchmark evaluator.

#include <cstdio>
#include <memory>
#include <string>

#include "command_options.h"
#include "commands.h"
#include "pubeval.h"
#include "search_picker.h"

namespace train {

namespace {

// The initial values double as the defaults shown in the help. 500 pairs of games make 1000 games.
struct DuelOptions {
    std::string netPath;
    int plies = 1;
    int filterWidth = 4;
    int pairs = 500;
    std::uint32_t seed = 20261223;
    int threads = 1;
};

// Loads the network once just to check it, so that a bad file ends with a message and exit code 1
// before any game starts. That picker is dropped at once; the duel builds its own.
int runSearchDuel(const DuelOptions& options) {
    const std::string& netPath = options.netPath;
    const int plies = options.plies;
    const int filterWidth = options.filterWidth;
    const int pairs = options.pairs;
    const std::uint32_t seed = options.seed;
    const int threads = options.threads;
    if (!SearchLevelPicker(netPath, plies, filterWidth).loaded()) {
        std::fprintf(stderr, "bgtrain duel: %s is not a network of the trainer's layout\n",
                     netPath.c_str());
        return 1;
    }
    // Takes factories instead of pickers, so players can be made as they are needed and need not
    // be shared. The first one captures locals by reference, which live until the result is back.
    const DuelResult result = runDuelOnThreads(
        [&] { return std::make_unique<SearchLevelPicker>(netPath, plies, filterWidth); },
        [] { return std::make_unique<PubevalPicker>(); }, pairs, seed, threads);
    std::printf("search of %d rolls over the best %d moves: %s\n", plies, filterWidth,
                describe(result).c_str());
    return 0;
}

}  // namespace

void addDuelCommand(CLI::App& bgtrain, CommandRun& run) {
    CLI::App* command = bgtrain.add_subcommand(
        "duel", "The opponent with a search, against the benchmark evaluator");
    auto options = std::make_shared<DuelOptions>();
    command->add_option("--net", options->netPath, "The network, of the trainer's layout")
        ->type_name("FILE")
        ->required();
    addCount(*command, "--plies", options->plies, 0, 2, "Rolls searched ahead");
    addCount(*command, "--filter", options->filterWidth, 1, 64,
             "Moves searched, the network's best");
    addCount(*command, "--pairs", options->pairs, 1, 10000000, "Pairs of games with the same dice");
    addSeed(*command, "--seed", options->seed, "Seed of the dice");
    addCount(*command, "--threads", options->threads, 1, 64, "Threads that play");
    // Reading the command line only stores the work in run. The stored function holds its own
    // share of the options, which keeps them alive until it is called.
    command->callback([options, &run] { run = [options] { return runSearchDuel(*options); }; });
}
}  // namespace train
