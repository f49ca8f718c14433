// bgtrain: trains the opponent's network by TD self-play and measures it
// against the benchmark evaluator at every checkpoint.
//
//   bgtrain --out DIR [--hidden H] [--alpha A] [--alpha-final A]
//           [--alpha-decay-games N] [--seed S] [--games N]
//           [--checkpoint-every N] [--eval-pairs N] [--eval-seed S]
//           [--threads T] [--mirror 0|1]
//   bgtrain --average OUT.net IN.net...
//
// DIR receives checkpoint.bin (resumed from when present), latest.net,
// net-<games>.net and train.log. A resumed run keeps its settings; when any
// --alpha or --mirror option is given, the three --alpha values and --mirror
// (defaults for those not given) replace them, e.g. to anneal a run.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "duel.h"
#include "level_picker.h"
#include "network_average.h"
#include "pubeval.h"
#include "selfplay_trainer.h"

namespace {

struct Options {
    std::string outDir;
    train::TrainerSettings settings;
    long games = 1000;
    long checkpointEvery = 10000;
    int evalPairs = 200;
    std::uint32_t evalSeed = 20261223;
    bool scheduleGiven = false;
    int threads = 1;
};

// Games each thread plays per round of a parallel run.
constexpr int kGamesPerThread = 4;

void usage() {
    std::fprintf(stderr,
                 "usage: bgtrain --out DIR [--hidden H] [--alpha A] [--alpha-final A]\n"
                 "               [--alpha-decay-games N] [--seed S] [--games N]\n"
                 "               [--checkpoint-every N] [--eval-pairs N] [--eval-seed S]\n"
                 "               [--threads T] [--mirror 0|1]\n"
                 "       bgtrain --average OUT.net IN.net...\n");
}

bool parseNumber(const char* text, double& value) {
    char* end = nullptr;
    value = std::strtod(text, &end);
    return end != text && *end == '\0';
}

bool parse(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string flag = argv[i];
        if (i + 1 >= argc) {
            return false;
        }
        const char* text = argv[++i];
        if (flag == "--out") {
            options.outDir = text;
            continue;
        }
        double value = 0.0;
        if (!parseNumber(text, value) || value < 0.0) {
            return false;
        }
        options.scheduleGiven =
            options.scheduleGiven || flag.rfind("--alpha", 0) == 0 || flag == "--mirror";
        if (flag == "--hidden" && value >= 1 && value <= 1024) {
            options.settings.hidden = static_cast<int>(value);
        } else if (flag == "--alpha") {
            options.settings.alpha = static_cast<float>(value);
        } else if (flag == "--alpha-final") {
            options.settings.alphaFinal = static_cast<float>(value);
        } else if (flag == "--alpha-decay-games") {
            options.settings.alphaDecayGames = static_cast<long>(value);
        } else if (flag == "--seed") {
            options.settings.seed = static_cast<std::uint32_t>(value);
        } else if (flag == "--games") {
            options.games = static_cast<long>(value);
        } else if (flag == "--checkpoint-every" && value >= 1) {
            options.checkpointEvery = static_cast<long>(value);
        } else if (flag == "--eval-pairs") {
            options.evalPairs = static_cast<int>(value);
        } else if (flag == "--mirror" && value <= 1) {
            options.settings.mirror = value == 1;
        } else if (flag == "--threads" && value >= 1 && value <= 64) {
            options.threads = static_cast<int>(value);
        } else if (flag == "--eval-seed") {
            options.evalSeed = static_cast<std::uint32_t>(value);
        } else {
            return false;
        }
    }
    return !options.outDir.empty();
}

class TrainingLog {
  public:
    explicit TrainingLog(const std::string& path) : file_(path, std::ios::app) {}
    void line(const std::string& text) {
        std::printf("%s\n", text.c_str());
        std::fflush(stdout);
        file_ << text << '\n';
        file_.flush();
    }

  private:
    std::ofstream file_;
};

// Level-2 play of the exported network against the benchmark evaluator.
train::DuelResult measure(const std::string& netPath, const Options& options) {
    AIAgent agent;
    if (!agent.network.create_from_file(netPath)) {
        return {};
    }
    train::LevelPicker tested(agent, 2);
    train::PubevalPicker benchmark;
    return train::runDuel(tested, benchmark, options.evalPairs, options.evalSeed);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 4 && std::string(argv[1]) == "--average") {
        const std::vector<std::string> inputs(argv + 3, argv + argc);
        const std::string error = train::averageFannFiles(inputs, argv[2]);
        if (!error.empty()) {
            std::fprintf(stderr, "bgtrain: %s\n", error.c_str());
            return 1;
        }
        return 0;
    }
    Options options;
    if (!parse(argc, argv, options)) {
        usage();
        return 2;
    }
    std::error_code error;
    std::filesystem::create_directories(options.outDir, error);
    const std::string checkpointPath = options.outDir + "/checkpoint.bin";
    TrainingLog log(options.outDir + "/train.log");

    train::SelfPlayTrainer trainer(options.settings);
    char text[512];
    if (std::filesystem::exists(checkpointPath)) {
        if (!trainer.loadCheckpoint(checkpointPath)) {
            std::fprintf(stderr, "bgtrain: cannot read %s\n", checkpointPath.c_str());
            return 1;
        }
        std::snprintf(text, sizeof text, "resumed at game %ld", trainer.gamesPlayed());
        log.line(text);
        if (options.scheduleGiven) {
            const auto& s = options.settings;
            trainer.reschedule(s.alpha, s.alphaFinal, s.alphaDecayGames, s.mirror);
            std::snprintf(text, sizeof text,
                          "new schedule alpha %.4f -> %.4f over %ld games, mirror %d",
                          static_cast<double>(s.alpha), static_cast<double>(s.alphaFinal),
                          s.alphaDecayGames, s.mirror ? 1 : 0);
            log.line(text);
        }
    } else {
        const auto& s = trainer.settings();
        std::snprintf(text, sizeof text,
                      "start hidden %d alpha %.4f -> %.4f over %ld games seed %u mirror %d",
                      s.hidden, static_cast<double>(s.alpha), static_cast<double>(s.alphaFinal),
                      s.alphaDecayGames, s.seed, s.mirror ? 1 : 0);
        log.line(text);
    }

    const auto started = std::chrono::steady_clock::now();
    long moves = 0;
    while (trainer.gamesPlayed() < options.games) {
        const long before = trainer.gamesPlayed();
        // One thread learns after every move; several learn after every round.
        moves += options.threads == 1 ? trainer.playGame()
                                      : trainer.playRound(options.threads, kGamesPerThread);
        const long games = trainer.gamesPlayed();
        if (games / options.checkpointEvery == before / options.checkpointEvery &&
            games < options.games) {
            continue;
        }
        const std::string netPath = options.outDir + "/net-" + std::to_string(games) + ".net";
        if (!trainer.saveCheckpoint(checkpointPath) || !trainer.network().exportFann(netPath)) {
            std::fprintf(stderr, "bgtrain: cannot write to %s\n", options.outDir.c_str());
            return 1;
        }
        std::filesystem::copy_file(netPath, options.outDir + "/latest.net",
                                   std::filesystem::copy_options::overwrite_existing, error);
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        if (options.evalPairs > 0) {
            const train::DuelResult r = measure(netPath, options);
            std::snprintf(
                text, sizeof text,
                "games %ld moves %ld elapsed %.0fs alpha %.4f vs-pubeval %+.3f +- %.3f ppg "
                "(%d games; won %d/%d/%d lost %d/%d/%d)",
                games, moves, seconds, static_cast<double>(trainer.currentAlpha()), r.pointsPerGame,
                r.interval95, 2 * r.pairs, r.wins[0], r.wins[1], r.wins[2], r.losses[0],
                r.losses[1], r.losses[2]);
        } else {
            std::snprintf(text, sizeof text, "games %ld moves %ld elapsed %.0fs alpha %.4f", games,
                          moves, seconds, static_cast<double>(trainer.currentAlpha()));
        }
        log.line(text);
    }
    return 0;
}
