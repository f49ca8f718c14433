// bgtrain pack: the positions of labelling runs gathered into one file, e.g.
// a fixed set of contact positions to measure networks on.

#include <cstdio>
#include <string>
#include <vector>

#include "commands.h"
#include "label_run.h"

namespace train {

// Holds all runs in memory before it filters them. Returns 2 for unusable flags and 1 when reading
// or writing fails; race positions are dropped unless --contact-only is turned off.
int runPackCommand(CommandFlags& flags) {
    const std::string dataList = flags.text("--data");
    const std::string outPath = flags.text("--out");
    const bool contactOnly = flags.onOff("--contact-only", true);
    const auto limit =
        static_cast<std::size_t>(flags.longCount("--limit", 1000000000L, 1, 1000000000L));
    if (!flags.ready("pack", !dataList.empty() && !outPath.empty(),
                     "--data DIR and --out FILE are needed")) {
        return 2;
    }
    std::vector<LabelledPosition> all;
    std::string problem;
    if (!readLabelRuns(dataList, all, problem)) {
        std::fprintf(stderr, "bgtrain pack: %s\n", problem.c_str());
        return 1;
    }
    std::vector<LabelledPosition> kept;
    for (const LabelledPosition& p : all) {
        // The limit counts positions kept, not read: with a limit of 2 and contact only, the
        // series race, contact, contact, contact keeps its second and third. The order read is
        // preserved.
        if (kept.size() < limit && (!contactOnly || keyHasContact(p.key))) {
            kept.push_back(p);
        }
    }
    if (!writePositions(outPath, kept)) {
        std::fprintf(stderr, "bgtrain pack: cannot write %s\n", outPath.c_str());
        return 1;
    }
    std::printf("%zu of %zu positions written to %s\n", kept.size(), all.size(), outPath.c_str());
    return 0;
}

}  // namespace train
