// bgtrain label: plays games with a network, labels their positions by a
// search with it and stores them in batch files (see label_run.h). DIR keeps
// label.txt, the run's settings and network; a run into a DIR with other
// settings is refused, one with the same settings resumes.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "command_files.h"
#include "command_options.h"
#include "commands.h"
#include "label_run.h"
#include "training_log.h"

namespace train {

namespace {

// The network file's name and a digest of its contents.
std::string networkIdentity(const std::string& path) {
    // Read as binary so that the digest covers the exact bytes. An unreadable file would hash as
    // empty, but runLabel has already imported the network from this path.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream contents;
    contents << in.rdbuf();
    char digest[32];
    // Sixteen hex digits and the end mark fit the buffer. The standard leaves the hash function to
    // the library, so a build with another library may give another digest for the same file.
    std::snprintf(digest, sizeof digest, "%016zx", std::hash<std::string>{}(contents.str()));
    // Only the file name counts, not its folder: a moved network still matches its run, a renamed
    // one does not.
    return std::filesystem::path(path).filename().string() + " " + digest;
}

// Drops the line end, so the result compares directly with the identity text. A missing or empty
// file gives an empty string.
std::string readFirstLine(const std::string& path) {
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    return line;
}

struct LabelOptions {
    std::string netPath;
    std::string outDir;
    LabelSettings settings;
    int threads = 1;
};

// Imports the network first, so a bad file leaves no folder behind. Then it claims the folder
// through label.txt or checks the claim, and only after that opens the log and labels.
int runLabel(const LabelOptions& options) {
    const std::string& netPath = options.netPath;
    const std::string& outDir = options.outDir;
    const LabelSettings& settings = options.settings;
    const int threads = options.threads;
    TdNetwork net;
    if (!importNetwork("label", netPath, net)) {
        return 1;
    }
    std::error_code error;
    std::filesystem::create_directories(outDir, error);
    const std::string identity = describe(settings, networkIdentity(netPath));
    const std::string settingsPath = outDir + "/label.txt";
    if (std::filesystem::exists(settingsPath)) {
        // The comparison is on the whole line, so a change in the text that describe builds makes
        // existing folders refuse to resume.
        const std::string earlier = readFirstLine(settingsPath);
        // The batch count may grow; everything else must match.
        if (earlier != identity) {
            std::fprintf(stderr, "bgtrain label: %s holds a run of other settings:\n  %s\n",
                         outDir.c_str(), earlier.c_str());
            return 1;
        }
    } else {
        // Written before any labelling, so that an interrupted run can be recognised. The
        // temporary stream closes at the end of the statement, which puts the line on disk before
        // work starts.
        std::ofstream(settingsPath) << identity << '\n';
    }
    TrainingLog log(outDir + "/label.log");
    log.line("label " + identity + " batches " + std::to_string(settings.batches) + " threads " +
             std::to_string(threads));
    const bool written =
        runLabelling(net, settings, outDir, threads, 30.0, [&](const LabelProgress& p) {
            const double rate = p.seconds > 0 ? static_cast<double>(p.positions) / p.seconds : 0;
            // Batches found from an earlier run took no time in this one and must not count in the
            // pace. With 40 found, 50 done and 100 in all after 200 s, a batch takes 200 / 10 = 20
            // s, and 50 more take about 1000 s.
            const long labelled = p.batchesDone - p.batchesFound;
            // Until a batch has been labelled in this run there is no pace to go by, and the time
            // left shows as 0.
            const double perBatch = labelled > 0 ? p.seconds / static_cast<double>(labelled) : 0;
            char text[256];
            std::snprintf(text, sizeof text,
                          "batches %ld/%ld positions %ld (%.0f/s) elapsed %.0fs left about %.0fs",
                          p.batchesDone, p.batchesTotal, p.positions, rate, p.seconds,
                          perBatch * static_cast<double>(p.batchesTotal - p.batchesDone));
            log.line(text);
        });
    if (!written) {
        std::fprintf(stderr, "bgtrain label: cannot write to %s\n", outDir.c_str());
        return 1;
    }
    return 0;
}

}  // namespace

void addLabelCommand(CLI::App& bgtrain, CommandRun& run) {
    CLI::App* command = bgtrain.add_subcommand(
        "label", "Positions from games with a network, labelled by a search with it");
    auto options = std::make_shared<LabelOptions>();
    // The options below write straight into the shared object through this reference, so it must
    // be the same object that the callback captures.
    LabelSettings& settings = options->settings;
    command->add_option("--net", options->netPath, "The network that plays and searches")
        ->type_name("FILE")
        ->required();
    command->add_option("--out", options->outDir, "Folder of the batch files, resumed from")
        ->type_name("DIR")
        ->required();
    addCount(*command, "--batches", settings.batches, 1, 1000000000LL, "Batch files in all");
    addCount(*command, "--games-per-batch", settings.gamesPerBatch, 1, 1000000,
             "Games of each batch");
    addCount(*command, "--plies", settings.plies, 0, 3, "Rolls searched ahead for each label");
    addCount(*command, "--filter", settings.filterWidth, 1, 64,
             "Candidates searched deeper from two rolls on");
    addSeed(*command, "--seed", settings.seed, "Seed of the games");
    addNumber(*command, "--race-share", settings.raceShare, 0, 1,
              "Share of the positions without contact that are kept");
    addNumber(*command, "--exploration", settings.exploration, 0, 1,
              "Share of the moves played at random");
    addCount(*command, "--rollout-plies", settings.rolloutPlies, 0, 200,
             "Above 0: labels from rollouts of this many rolls instead of the search");
    addCount(*command, "--rollout-trials", settings.rolloutTrials, 1, 1000,
             "Rollout games per first roll");
    // The lower bound is above 0, so at the least one position in a thousand is kept on average
    // and a run that labels nothing cannot be asked for.
    addNumber(*command, "--keep-share", settings.keepShare, 0.001, 1,
              "Share of the positions labelled at all");
    addCount(*command, "--candidates", settings.candidates, 0, 1000,
             "Above 0: label the positions after the network's best moves of each turn");
    addCount(*command, "--random-candidates", settings.randomCandidates, 0, 1000,
             "And after this many other moves drawn at random");
    addCount(*command, "--threads", options->threads, 1, 64, "Threads that label");
    // Labelling starts only when the caller invokes run, after the whole command line has been
    // accepted.
    command->callback([options, &run] { run = [options] { return runLabel(*options); }; });
}

}  // namespace train
