// bgtrain error: a network's error on a set of labelled positions, e.g. the
// benchmark sets kept in benchmark/. With --turns 1 the set is read as runs of
// candidate moves, one turn each, and the network is also judged as level 2
// uses it: by how it ranks each turn's candidates.

#include <cstdio>
#include <string>
#include <vector>

#include "command_files.h"
#include "commands.h"
#include "supervised_trainer.h"

namespace train {

int runErrorCommand(CommandFlags& flags) {
    const std::string netPath = flags.text("--net");
    const std::string setPath = flags.text("--set");
    const bool turns = flags.onOff("--turns", false);
    if (!flags.ready("error", !netPath.empty() && !setPath.empty(),
                     "--net FILE and --set FILE are needed")) {
        return 2;
    }
    TdNetwork net;
    if (!importNetwork("error", netPath, net)) {
        return 1;
    }
    std::vector<LabelledPosition> set;
    if (!readPositions(setPath, set) || set.empty()) {
        std::fprintf(stderr, "bgtrain error: cannot read the position set %s\n", setPath.c_str());
        return 1;
    }
    const LabelError e = errorOn(net, set);
    std::printf("%ld positions: %s\n", e.positions, describe(e).c_str());
    if (turns) {
        const TurnError t = turnError(net, set, true);
        std::printf("%ld turns: turn error %.4f best agreed %.3f\n", t.turns, t.rms, t.bestAgreed);
    }
    return 0;
}

}  // namespace train
