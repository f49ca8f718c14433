// bgtrain label: plays games with a network, labels their positions by a
// search with it and stores them in batch files (see label_run.h). DIR keeps
// label.txt, the run's settings and network; a run into a DIR with other
// settings is refused, one with the same settings resumes.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "command_files.h"
#include "commands.h"
#include "label_run.h"
#include "training_log.h"

namespace train {

namespace {

// The network file's name and a digest of its contents.
std::string networkIdentity(const std::string& path) {
    // Binary mode keeps line-end translation from altering the bytes that are hashed.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream contents;
    contents << in.rdbuf();
    char digest[32];
    // The standard leaves the function behind std::hash open, so digests are comparable only
    // between builds that share an implementation.
    std::snprintf(digest, sizeof digest, "%016zx", std::hash<std::string>{}(contents.str()));
    return std::filesystem::path(path).filename().string() + " " + digest;
}

// Gives an empty string when the file cannot be read or is empty, which then matches no run's
// settings.
std::string readFirstLine(const std::string& path) {
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    return line;
}

}  // namespace

int runLabelCommand(CommandFlags& flags) {
    const std::string netPath = flags.text("--net");
    const std::string outDir = flags.text("--out");
    LabelSettings settings;
    // Each getter is given the field's present value as fallback, so an absent flag leaves the
    // default of LabelSettings in place.
    settings.batches = flags.longCount("--batches", settings.batches, 1, 1000000000L);
    settings.gamesPerBatch = flags.count("--games-per-batch", settings.gamesPerBatch, 1, 1000000);
    settings.plies = flags.count("--plies", settings.plies, 0, 3);
    settings.filterWidth = flags.count("--filter", settings.filterWidth, 1, 64);
    settings.seed = flags.seed("--seed", settings.seed);
    settings.raceShare = static_cast<float>(flags.number("--race-share", settings.raceShare, 0, 1));
    settings.exploration =
        static_cast<float>(flags.number("--exploration", settings.exploration, 0, 1));
    // Zero labels by search with --plies and --filter; anything above zero switches to rollouts.
    settings.rolloutPlies = flags.count("--rollout-plies", settings.rolloutPlies, 0, 200);
    settings.rolloutTrials = flags.count("--rollout-trials", settings.rolloutTrials, 1, 1000);
    settings.keepShare =
        static_cast<float>(flags.number("--keep-share", settings.keepShare, 0.001, 1));
    // Zero labels the position before each roll; anything above zero labels the positions that
    // chosen moves lead to.
    settings.candidates = flags.count("--candidates", settings.candidates, 0, 1000);
    settings.randomCandidates =
        flags.count("--random-candidates", settings.randomCandidates, 0, 1000);
    const int threads = flags.count("--threads", 1, 1, 64);
    if (!flags.ready("label", !netPath.empty() && !outDir.empty(),
                     "--net FILE and --out DIR are needed")) {
        return 2;
    }
    // The network is loaded before the directory is made, so a wrong file leaves nothing behind.
    TdNetwork net;
    if (!importNetwork("label", netPath, net)) {
        return 1;
    }
    std::error_code error;
    std::filesystem::create_directories(outDir, error);
    // The identity leaves out the batch count and the thread count: neither changes what a given
    // batch contains, so both may differ when a run is resumed.
    const std::string identity = describe(settings, networkIdentity(netPath));
    const std::string settingsPath = outDir + "/label.txt";
    if (std::filesystem::exists(settingsPath)) {
        const std::string earlier = readFirstLine(settingsPath);
        // The batch count may grow; everything else must match.
        if (earlier != identity) {
            std::fprintf(stderr, "bgtrain label: %s holds a run of other settings:\n  %s\n",
                         outDir.c_str(), earlier.c_str());
            return 1;
        }
    } else {
        // Written before the first batch, so that even a run stopped early leaves its settings to
        // be compared with.
        std::ofstream(settingsPath) << identity << '\n';
    }
    TrainingLog log(outDir + "/label.log");
    log.line("label " + identity + " batches " + std::to_string(settings.batches) + " threads " +
             std::to_string(threads));
    const bool written =
        runLabelling(net, settings, outDir, threads, 30.0, [&](const LabelProgress& p) {
            const double rate = p.seconds > 0 ? static_cast<double>(p.positions) / p.seconds : 0;
            // Batches found on disk cost almost no time and are left out of the average. With 40
            // of 100 done, 30 of them found, and 200 s elapsed, 10 were labelled at 20 s each, so
            // the 60 remaining are put at 1200 s.
            const long labelled = p.batchesDone - p.batchesFound;
            const double perBatch = labelled > 0 ? p.seconds / static_cast<double>(labelled) : 0;
            char text[256];
            std::snprintf(text, sizeof text,
                          "batches %ld/%ld positions %ld (%.0f/s) elapsed %.0fs left about %.0fs",
                          p.batchesDone, p.batchesTotal, p.positions, rate, p.seconds,
                          perBatch * static_cast<double>(p.batchesTotal - p.batchesDone));
            log.line(text);
        });
    // Batches already stored stay in place, and a later run with the same settings skips them.
    if (!written) {
        std::fprintf(stderr, "bgtrain label: cannot write to %s\n", outDir.c_str());
        return 1;
    }
    return 0;
}

}  // namespace train
