// bgtrain fit: supervised training on the positions of labelling runs.
//
// DIR receives fit.bin (resumed from when present), net-e<epoch>.net,
// latest.net and fit.log; a fit resumed with nothing left to do writes its
// network as fit.net and latest.net. The first run starts from --init (a network file
// of the trainer's layout), widened to --hidden units when that is larger;
// a resumed run keeps its settings, but for --epochs, which extends it (the
// learning rate then falls over the new count).
//
// --batch N learns N turns (with the turn loss, else positions) of the
// shuffled order at once, their steps computed with the same weights on
// --threads threads; the weights do not depend on the thread count. Batch 1,
// the default, is the sequential fit, one step after the other.
//
// --split-turns 1 (with --rank-weight) cuts the turn loss's runs also where
// two neighbouring positions cannot be candidates of one turn.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "command_files.h"
#include "command_options.h"
#include "commands.h"
#include "label_run.h"
#include "strength.h"
#include "supervised_trainer.h"
#include "training_log.h"

namespace train {

namespace {

// What the command line fills in. The settings member goes to the trainer; the rest steers this
// command alone, so on a resumed fit those values come from the new command line.
struct FitOptions {
    std::string dataList;
    std::string outDir;
    std::string initPath;
    std::string setPath;
    int hidden = 0;
    FitSettings settings;
    // --epochs given: a resumed fit is extended to that many.
    bool epochsGiven = false;
    int evalPairs = 500;
    std::uint32_t evalSeed = 20261223;
    int threads = 1;
};

// Prepares a trainer from the checkpoint or from the first network, reads the positions, then
// repeats epoch, save, measure and log until the epoch count is reached. Returns 1 as soon as a
// needed file cannot be read or written.
int runFit(const FitOptions& options) {
    const std::string& dataList = options.dataList;
    const std::string& outDir = options.outDir;
    const std::string& initPath = options.initPath;
    const std::string& setPath = options.setPath;
    const int hidden = options.hidden;
    const FitSettings& settings = options.settings;
    const bool epochsGiven = options.epochsGiven;
    const int evalPairs = options.evalPairs;
    const std::uint32_t evalSeed = options.evalSeed;
    const int threads = options.threads;

    std::error_code error;
    // With an error code passed in, this does not throw, and a folder that already exists is no
    // error. It comes before the log, which lies in that folder.
    std::filesystem::create_directories(outDir, error);
    TrainingLog log(outDir + "/fit.log");
    const std::string checkpointPath = outDir + "/fit.bin";
    // Only a placeholder, so that the trainer exists for both branches: one loads the checkpoint
    // into it, the other replaces it once the real network is read.
    TdNetwork start;
    SupervisedTrainer trainer(start, settings);
    if (std::filesystem::exists(checkpointPath)) {
        // A checkpoint that cannot be read ends the command. Falling through to a fresh start
        // would overwrite fit.bin after the first epoch.
        if (!trainer.loadCheckpoint(checkpointPath)) {
            std::fprintf(stderr, "bgtrain fit: cannot read %s\n", checkpointPath.c_str());
            return 1;
        }
        // Taken from the trainer and not from the options, whose batch size may differ from the
        // one the resumed fit goes on with.
        log.line("resumed after epoch " + std::to_string(trainer.epochsDone()) + " batch " +
                 std::to_string(trainer.settings().batch) + " threads " + std::to_string(threads));
        // Without this test the default epoch count would replace the one in the checkpoint
        // whenever --epochs is left out.
        if (epochsGiven) {
            trainer.setEpochs(settings.epochs);
            log.line("now " + std::to_string(settings.epochs) + " epochs in all");
        }
    } else {
        // --init is checked here and not marked as required in the options, because a resumed fit
        // does without it.
        if (initPath.empty() || !start.importFann(initPath)) {
            std::fprintf(stderr,
                         "bgtrain fit: --init must name a network of the trainer's layout\n");
            return 1;
        }
        // Widening must come before the trainer is built from the network. The seed supplies the
        // new units' weights, so the same seed and sizes give the same start.
        start = start.widened(hidden, settings.seed);
        trainer = SupervisedTrainer(start, settings);
        log.line("start from " + initPath + " hidden " + std::to_string(start.hiddenCount()) +
                 " epochs " + std::to_string(settings.epochs) + " batch " +
                 std::to_string(settings.batch) + " threads " + std::to_string(threads) +
                 (settings.splitTurns ? " split-turns" : ""));
    }
    // Set after both branches, since the new-fit branch replaces the whole trainer and the thread
    // count is not one of the fit settings.
    trainer.setThreads(threads);

    std::vector<LabelledPosition> data;
    std::string problem;
    std::vector<std::string> filesRead;
    if (!readLabelRuns(dataList, data, problem, &filesRead)) {
        std::fprintf(stderr, "bgtrain fit: %s\n", problem.c_str());
        return 1;
    }
    std::vector<LabelledPosition> benchmarkSet;
    // An empty path leaves the set empty, which later turns off the measurement on it; a path that
    // was given but cannot be read is an error.
    if (!setPath.empty() && !readPositions(setPath, benchmarkSet)) {
        std::fprintf(stderr, "bgtrain fit: cannot read the position set %s\n", setPath.c_str());
        return 1;
    }
    log.line(std::to_string(data.size()) + " labelled positions from " + dataList);
    for (const std::string& line : filesRead) log.line(line);

    const auto started = std::chrono::steady_clock::now();
    // Epochs done before this run. The time estimate counts from here, and an unchanged value
    // after the loop shows that nothing was left to learn.
    const int firstEpoch = trainer.epochsDone();
    // The limit comes from the trainer's settings, which hold the checkpoint's count or the
    // extended one; the options may hold a mere default.
    while (trainer.epochsDone() < trainer.settings().epochs) {
        // Read before the epoch runs, because the rate depends on the epochs done and the log
        // should show the one this epoch started with.
        const float alpha = trainer.currentAlpha();
        const auto epochStart = std::chrono::steady_clock::now();
        const double mse = trainer.runEpoch(data);
        const auto now = std::chrono::steady_clock::now();
        const double epochSeconds = std::chrono::duration<double>(now - epochStart).count();
        const int epoch = trainer.epochsDone();
        const std::string netPath = outDir + "/net-e" + std::to_string(epoch) + ".net";
        // Saving comes before the measurements: a run stopped during them resumes after this
        // epoch, and the games below read the network back from netPath.
        if (!saveRunFiles("fit", trainer, checkpointPath, netPath, outDir)) {
            return 1;
        }
        const double elapsed = std::chrono::duration<double>(now - started).count();
        // Divides by the epochs of this run only, which is at least 1 here. Resumed after epoch 10
        // of 40, with 60 s gone at the end of epoch 12, this gives 60 / 2 * 28 = 840 s.
        const double left = elapsed / (epoch - firstEpoch) * (trainer.settings().epochs - epoch);
        char text[256];
        std::snprintf(text, sizeof text,
                      "epoch %d/%d alpha %.4f positions/s %.0f train mse %.5f elapsed %.0fs "
                      "left about %.0fs",
                      epoch, trainer.settings().epochs, static_cast<double>(alpha),
                      static_cast<double>(data.size()) / epochSeconds, mse, elapsed, left);
        std::string line = text;
        // Measured on the training positions themselves, with runs cut the way the trainer cuts
        // them, so the figure matches what the turn loss learns from.
        const TurnError turns = turnError(trainer.network(), data, trainer.settings().splitTurns);
        char turnText[96];
        std::snprintf(turnText, sizeof turnText, " turn error %.4f best agreed %.3f", turns.rms,
                      turns.bestAgreed);
        line += turnText;
        if (!benchmarkSet.empty()) {
            line += " set " + describe(errorOn(trainer.network(), benchmarkSet));
        }
        // With --eval-pairs 0 no games are played. The same seed serves each epoch, so the results
        // of different epochs can be compared.
        if (evalPairs > 0) {
            line += " vs-pubeval " + describe(measureLevel2(netPath, evalPairs, evalSeed, threads));
        }
        log.line(line);
    }
    // A fit already done still hands out its network.
    if (trainer.epochsDone() == firstEpoch &&
        !finishRunFiles("fit", trainer.network().exportFann(outDir + "/fit.net"),
                        outDir + "/fit.net", outDir)) {
        return 1;
    }
    return 0;
}

}  // namespace

void addFitCommand(CLI::App& bgtrain, CommandRun& run) {
    CLI::App* command =
        bgtrain.add_subcommand("fit", "Supervised training on the positions of labelling runs");
    auto options = std::make_shared<FitOptions>();
    // Refers into the shared options. The --loss function below keeps this reference, and the
    // share held by the command's callback keeps its target alive.
    FitSettings& settings = options->settings;
    command->add_option("--data", options->dataList, "Folders of labelling runs")
        ->type_name("DIR[,DIR...]")
        ->required();
    command->add_option("--out", options->outDir, "Folder of the fit's files, resumed from")
        ->type_name("DIR")
        ->required();
    command->add_option("--init", options->initPath, "The network a new fit starts from")
        ->type_name("FILE.net");
    addCount(*command, "--hidden", options->hidden, 0, 4096,
             "Hidden units the first network is widened to, when more than it has");
    // Kept to ask later whether --epochs was given; the value alone cannot tell, as the user may
    // type the default.
    const CLI::Option* epochs =
        addCount(*command, "--epochs", settings.epochs, 1, 1000, "Epochs in all");
    addNumber(*command, "--alpha", settings.alpha, 0, 10, "Learning rate of the first epoch");
    addNumber(*command, "--alpha-final", settings.alphaFinal, 0, 10,
              "Learning rate of the last epoch");
    addSwitch(*command, "--mirror", settings.mirror,
              "Also learn every position seen from the other side");
    addSeed(*command, "--seed", settings.seed, "Seed of the order and of new weights");
    command
        ->add_option_function<std::string>(
            "--loss",
            [&settings](const std::string& loss) {
                // Anything but cross-entropy would become squared error here; the check below
                // refuses other words, so a misspelt loss does not slip through.
                settings.loss = loss == "cross-entropy" ? TdNetwork::Loss::CrossEntropy
                                                        : TdNetwork::Loss::SquaredError;
            },
            "The loss of a position")
        ->type_name("squared|cross-entropy")
        ->default_str("squared")
        ->check(command_line::oneOf({"squared", "cross-entropy"}));
    addNumber(*command, "--rank-weight", settings.rankWeight, 0, 1000,
              "Weight of the turn loss (with cross-entropy)");
    addNumber(*command, "--rank-temperature", settings.rankTemperature, 0, 10,
              "Above 0: the turn loss weighs the best candidates above the rest");
    addCount(*command, "--batch", settings.batch, 1, SupervisedTrainer::kMaxBatch,
             "Turns (or positions) learnt at once");
    addSwitch(*command, "--split-turns", settings.splitTurns,
              "Cut the turn loss's runs also between positions of different turns");
    addCount(*command, "--eval-pairs", options->evalPairs, 0, 10000000,
             "Pairs of games against the benchmark after each epoch");
    addSeed(*command, "--eval-seed", options->evalSeed, "Seed of those games");
    addCount(*command, "--threads", options->threads, 1, 64, "Threads that learn and play");
    command->add_option("--set", options->setPath, "A position set to measure each epoch on")
        ->type_name("FILE");
    // Runs once the command's options are read, so a rule that joins two of them can be checked
    // here whatever order they were typed in.
    command->callback([options, epochs, &run] {
        // Looks at this command line's values, also when the fit will resume. A weight of exactly
        // 0 means no turn loss, so either loss is accepted then.
        if (options->settings.rankWeight != 0.0f &&
            options->settings.loss != TdNetwork::Loss::CrossEntropy) {
            throw CLI::ValidationError("--rank-weight", "needs --loss cross-entropy");
        }
        options->epochsGiven = epochs->count() > 0;
        run = [options] { return runFit(*options); };
    });
}

}  // namespace train
