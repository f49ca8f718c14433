// bgtrain error: a network's error on a set of labelled positions, e.g. the
// benchmark set of contact positions kept beside this file.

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
    return 0;
}

}  // namespace train
