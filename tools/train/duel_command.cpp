// bgtrain duel: the opponent with a search in place of its network's
// rating (see search_picker.h) against the benchmark evaluator.

#include <cstdio>
#include <memory>
#include <string>

#include "commands.h"
#include "pubeval.h"
#include "search_picker.h"

namespace train {

int runDuelCommand(CommandFlags& flags) {
    const std::string netPath = flags.text("--net");
    const int plies = flags.count("--plies", 1, 0, 2);
    const int filterWidth = flags.count("--filter", 4, 1, 64);
    const int pairs = flags.count("--pairs", 500, 1, 10000000);
    const auto seed = flags.seed("--seed", 20261223);
    const int threads = flags.count("--threads", 1, 1, 64);
    // A missing --net comes back as an empty path, which is what fails the requirement. Every flag
    // has to be read above this call, or it would be reported as unknown.
    if (!flags.ready("duel", !netPath.empty(), "--net FILE is needed")) {
        return 2;
    }
    // This picker exists only to test that the file loads, before any game is played.
    if (!SearchLevelPicker(netPath, plies, filterWidth).loaded()) {
        std::fprintf(stderr, "bgtrain duel: %s is not a network of the trainer's layout\n",
                     netPath.c_str());
        return 1;
    }
    // Both players are passed as factories, so each call makes a separate picker instead of
    // sharing one object.
    const DuelResult result = runDuelOnThreads(
        [&] { return std::make_unique<SearchLevelPicker>(netPath, plies, filterWidth); },
        [] { return std::make_unique<PubevalPicker>(); }, pairs, seed, threads);
    std::printf("search of %d rolls over the best %d moves: %s\n", plies, filterWidth,
                describe(result).c_str());
    return 0;
}

}  // namespace train
