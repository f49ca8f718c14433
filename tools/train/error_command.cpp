// bgtrain error: a network's error on a set of labelled positions, e.g. the
// benchmark sets kept in benchmark/. With --turns 1 the set is read as runs of
// candidate moves, one turn each, and the network is also judged as level 2
// uses it: by how it ranks each turn's candidates.

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "command_files.h"
#include "command_options.h"
#include "commands.h"
#include "supervised_trainer.h"

namespace train {

namespace {

struct ErrorOptions {
    std::string netPath;
    std::string setPath;
    bool turns = false;
};

int runError(const ErrorOptions& options) {
    const std::string& netPath = options.netPath;
    const std::string& setPath = options.setPath;
    const bool turns = options.turns;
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

}  // namespace

void addErrorCommand(CLI::App& bgtrain, CommandRun& run) {
    CLI::App* command =
        bgtrain.add_subcommand("error", "A network's error on a set of labelled positions");
    auto options = std::make_shared<ErrorOptions>();
    command->add_option("--net", options->netPath, "The network")->type_name("FILE")->required();
    command->add_option("--set", options->setPath, "The position set")
        ->type_name("FILE")
        ->required();
    addSwitch(*command, "--turns", options->turns,
              "Read the set as turns and judge how the network ranks each turn's candidates");
    command->callback([options, &run] { run = [options] { return runError(*options); }; });
}
}  // namespace train
