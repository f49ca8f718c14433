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

#include <cstdio>
#include <string>
#include <vector>

#include "commands.h"
#include "network_average.h"

namespace {

void usage() {
    std::fprintf(stderr,
                 "usage: bgtrain selfplay --out DIR [--hidden H] [--alpha A] [--alpha-final A]\n"
                 "                        [--alpha-decay-games N] [--seed S] [--games N]\n"
                 "                        [--checkpoint-every N] [--eval-pairs N]\n"
                 "                        [--eval-seed S] [--threads T] [--mirror 0|1]\n"
                 "       bgtrain label --net FILE --out DIR [--batches N] [--games-per-batch N]\n"
                 "                     [--plies P] [--filter K] [--seed S] [--race-share F]\n"
                 "                     [--rollout-plies L] [--rollout-trials N]\n"
                 "                     [--exploration F] [--keep-share F] [--threads T]\n"
                 "                     [--candidates K] [--random-candidates R]\n"
                 "       bgtrain fit --data DIR[,DIR...] --out DIR [--init FILE.net]\n"
                 "                   [--hidden H] [--epochs N] [--alpha A] [--alpha-final A]\n"
                 "                   [--mirror 0|1] [--loss squared|cross-entropy] [--seed S]\n"
                 "                   [--eval-pairs N] [--rank-weight W] [--rank-temperature T]\n"
                 "                   [--eval-seed S] [--threads T] [--batch N] [--set FILE]\n"
                 "                   [--split-turns 0|1]\n"
                 "       bgtrain pack --data DIR[,DIR...] --out FILE [--limit N]\n"
                 "                    [--contact-only 0|1]\n"
                 "       bgtrain error --net FILE --set FILE [--turns 0|1]\n"
                 "       bgtrain duel --net FILE [--plies P] [--filter K] [--pairs N]\n"
                 "                    [--seed S] [--threads T]\n"
                 "       bgtrain average OUT.net IN.net...\n");
}

}  // namespace

int main(int argc, char** argv) {
    const std::string command = argc >= 2 ? argv[1] : "";
    if (command == "average" && argc >= 4) {
        const std::vector<std::string> inputs(argv + 3, argv + argc);
        const std::string error = train::averageFannFiles(inputs, argv[2]);
        if (!error.empty()) {
            std::fprintf(stderr, "bgtrain: %s\n", error.c_str());
            return 1;
        }
        return 0;
    }
    train::CommandFlags flags;
    if (!flags.parse(argc, argv, 2)) {
        usage();
        return 2;
    }
    if (command == "selfplay") return train::runSelfplayCommand(flags);
    if (command == "label") return train::runLabelCommand(flags);
    if (command == "fit") return train::runFitCommand(flags);
    if (command == "error") return train::runErrorCommand(flags);
    if (command == "pack") return train::runPackCommand(flags);
    if (command == "duel") return train::runDuelCommand(flags);
    usage();
    return 2;
}
