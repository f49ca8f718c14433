// bgtrain average: the weight average of networks of one layout, e.g. of
// fits from several seeds.

#include <CLI/CLI.hpp>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "commands.h"
#include "network_average.h"

namespace train {

namespace {

// Filled while the command line is read and used only once the command runs; the inputs keep the
// order they are given in.
struct AverageOptions {
    std::string outPath;
    std::vector<std::string> inputs;
};

// Success is an empty string from averageFannFiles; other text is the message to print, and the
// exit code becomes 1.
int runAverage(const AverageOptions& options) {
    const std::string error = averageFannFiles(options.inputs, options.outPath);
    if (!error.empty()) {
        std::fprintf(stderr, "bgtrain: %s\n", error.c_str());
        return 1;
    }
    return 0;
}

}  // namespace

void addAverageCommand(CLI::App& bgtrain, CommandRun& run) {
    CLI::App* command = bgtrain.add_subcommand("average", "The weight average of networks");
    // Shared, since the options are written and read after this function has returned.
    auto options = std::make_shared<AverageOptions>();
    command->add_option("OUT.net", options->outPath, "The network written")->required();
    command->add_option("IN.net", options->inputs, "The networks averaged")->required();
    command->callback([options, &run] { run = [options] { return runAverage(*options); }; });
}

}  // namespace train
