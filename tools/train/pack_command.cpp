// bgtrain pack: the positions of labelling runs gathered into one file, e.g.
// a fixed set of contact positions to measure networks on.

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "command_options.h"
#include "commands.h"
#include "label_run.h"

namespace train {

namespace {

struct PackOptions {
    std::string dataList;
    std::string outPath;
    bool contactOnly = true;
    long limit = 1000000000L;
};

// Reads all folders into memory before filtering, so an empty folder or a damaged file ends the
// command before any output is written. Returns 0, or 1 after a message on stderr.
int runPack(const PackOptions& options) {
    const std::string& dataList = options.dataList;
    const std::string& outPath = options.outPath;
    const bool contactOnly = options.contactOnly;
    // The option's range starts at 1, so the cast keeps the value.
    const auto limit = static_cast<std::size_t>(options.limit);
    std::vector<LabelledPosition> all;
    std::string problem;
    if (!readLabelRuns(dataList, all, problem)) {
        std::fprintf(stderr, "bgtrain pack: %s\n", problem.c_str());
        return 1;
    }
    std::vector<LabelledPosition> kept;
    for (const LabelledPosition& p : all) {
        // The limit counts positions that pass the filter: with 10 read, 6 of them with contact
        // and a limit of 4, the first 4 contact positions are kept in reading order.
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

}  // namespace

void addPackCommand(CLI::App& bgtrain, CommandRun& run) {
    CLI::App* command =
        bgtrain.add_subcommand("pack", "The positions of labelling runs gathered into one file");
    // The parser fills these fields after this function has returned, so the callbacks share
    // ownership of them.
    auto options = std::make_shared<PackOptions>();
    command->add_option("--data", options->dataList, "Folders of labelling runs")
        ->type_name("DIR[,DIR...]")
        ->required();
    command->add_option("--out", options->outPath, "The file written")
        ->type_name("FILE")
        ->required();
    addCount(*command, "--limit", options->limit, 1, 1000000000LL, "Positions kept at most");
    addSwitch(*command, "--contact-only", options->contactOnly,
              "Keep only the positions with contact");
    // Parsing only stores the job in `run`, which main calls afterwards; `run` is held by
    // reference and must outlive the parse.
    command->callback([options, &run] { run = [options] { return runPack(*options); }; });
}
}  // namespace train
