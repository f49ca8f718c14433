// bgtrain selfplay: TD self-play, measured against the benchmark evaluator
// at every checkpoint.
//
// DIR receives checkpoint.bin (resumed from when present), latest.net,
// net-<games>.net and train.log. A resumed run keeps its settings; when any
// --alpha or --mirror option is given, the three --alpha values and --mirror
// (defaults for those not given) replace them, e.g. to anneal a run.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "command_files.h"
#include "command_options.h"
#include "commands.h"
#include "selfplay_trainer.h"
#include "strength.h"
#include "training_log.h"

namespace train {

namespace {

// Games each thread plays per round of a parallel run.
constexpr int kGamesPerThread = 4;

// Values from the command line, with the defaults used for options not given. The settings in here
// describe a new run; a checkpoint's own settings take their place on resuming.
struct SelfplayOptions {
    std::string outDir;
    TrainerSettings settings;
    // Any of the --alpha options or --mirror given: a resumed run takes them.
    bool scheduleGiven = false;
    // The total for the run, including games from before a resume: with 1000 here and 600 already
    // played, 400 more are due.
    long games = 1000;
    long checkpointEvery = 10000;
    // Zero turns the measurement off and leaves only the saving and the log line.
    int evalPairs = 200;
    // Kept the same from checkpoint to checkpoint, so the networks of a run are measured from the
    // same seed.
    std::uint32_t evalSeed = 20261223;
    int threads = 1;
};

// Resumes or starts a run, then alternates between playing and saving until the game total is
// reached. Returns 0 on success and 1 when a checkpoint cannot be read or the run's files cannot
// be saved. A resumed run already at its total plays nothing and returns 0.
int runSelfplay(const SelfplayOptions& options) {
    const std::string& outDir = options.outDir;
    const TrainerSettings& settings = options.settings;
    const bool scheduleGiven = options.scheduleGiven;
    const long games = options.games;
    const long checkpointEvery = options.checkpointEvery;
    const int evalPairs = options.evalPairs;
    const std::uint32_t evalSeed = options.evalSeed;
    const int threads = options.threads;

    std::error_code error;
    // Passing an error code keeps this from throwing, and a folder that already exists is no
    // error.
    std::filesystem::create_directories(outDir, error);
    const std::string checkpointPath = outDir + "/checkpoint.bin";
    TrainingLog log(outDir + "/train.log");

    SelfPlayTrainer trainer(settings);
    char text[512];
    if (std::filesystem::exists(checkpointPath)) {
        // Stops here instead of starting afresh, because a new run would save over the existing
        // checkpoint.
        if (!trainer.loadCheckpoint(checkpointPath)) {
            std::fprintf(stderr, "bgtrain: cannot read %s\n", checkpointPath.c_str());
            return 1;
        }
        std::snprintf(text, sizeof text, "resumed at game %ld", trainer.gamesPlayed());
        log.line(text);
        if (scheduleGiven) {
            // The decay still counts from the run's first game. Resumed at game 400000 with a
            // decay of 500000, the rate starts four fifths of the way to its final value.
            trainer.reschedule(settings.alpha, settings.alphaFinal, settings.alphaDecayGames,
                               settings.mirror);
            std::snprintf(
                text, sizeof text, "new schedule alpha %.4f -> %.4f over %ld games, mirror %d",
                static_cast<double>(settings.alpha), static_cast<double>(settings.alphaFinal),
                settings.alphaDecayGames, settings.mirror ? 1 : 0);
            log.line(text);
        }
    } else {
        // Read back from the trainer, so the log shows what it is really using.
        const auto& s = trainer.settings();
        std::snprintf(text, sizeof text,
                      "start hidden %d alpha %.4f -> %.4f over %ld games seed %u mirror %d",
                      s.hidden, static_cast<double>(s.alpha), static_cast<double>(s.alphaFinal),
                      s.alphaDecayGames, s.seed, s.mirror ? 1 : 0);
        log.line(text);
    }

    // Time and move count cover this process only, while the game count spans the whole run.
    const auto started = std::chrono::steady_clock::now();
    long moves = 0;
    while (trainer.gamesPlayed() < games) {
        const long before = trainer.gamesPlayed();
        // One thread learns after every move; several learn after every round.
        moves += threads == 1 ? trainer.playGame() : trainer.playRound(threads, kGamesPerThread);
        const long played = trainer.gamesPlayed();
        // Compares whole intervals, because a round adds several games and may step over the exact
        // multiple. With 8 threads a round is 32 games, so going from 9984 to 10016 crosses 10000
        // and saves under 10016. Reaching the total always saves, even between multiples.
        if (played / checkpointEvery == before / checkpointEvery && played < games) {
            continue;
        }
        const std::string netPath = outDir + "/net-" + std::to_string(played) + ".net";
        if (!saveRunFiles("selfplay", trainer, checkpointPath, netPath, outDir)) {
            return 1;
        }
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        std::snprintf(text, sizeof text, "games %ld moves %ld elapsed %.0fs alpha %.4f", played,
                      moves, seconds, static_cast<double>(trainer.currentAlpha()));
        std::string line = text;
        if (evalPairs > 0) {
            // Measures the network file just saved, so the score belongs to the file named after
            // this game count.
            line += " vs-pubeval " + describe(measureLevel2(netPath, evalPairs, evalSeed, threads));
        }
        log.line(line);
    }
    return 0;
}

}  // namespace

void addSelfplayCommand(CLI::App& bgtrain, CommandRun& run) {
    CLI::App* command = bgtrain.add_subcommand(
        "selfplay", "TD self-play, measured against the benchmark evaluator at every checkpoint");
    // Shared because the parser writes into these fields after this function has returned; the
    // callback's copy of the pointer keeps them alive until the run.
    auto options = std::make_shared<SelfplayOptions>();
    TrainerSettings& settings = options->settings;
    command->add_option("--out", options->outDir, "Folder of the run's files, resumed from")
        ->type_name("DIR")
        ->required();
    addCount(*command, "--hidden", settings.hidden, 1, 1024, "Hidden units of a new network");
    // Kept together so the callback can tell whether any schedule option was given. They are
    // replaced as a group, so giving one resets the others to their defaults on a resumed run.
    const CLI::Option* schedule[] = {
        addNumber(*command, "--alpha", settings.alpha, 0, 10, "Learning rate of the first game"),
        addNumber(*command, "--alpha-final", settings.alphaFinal, 0, 10,
                  "Learning rate reached after --alpha-decay-games, then kept"),
        addCount(*command, "--alpha-decay-games", settings.alphaDecayGames, 0, 1000000000000LL,
                 "Games over which the learning rate falls"),
        addSwitch(*command, "--mirror", settings.mirror,
                  "Also learn every step on the mirrored position"),
    };
    addSeed(*command, "--seed", settings.seed, "Seed of the weights and the dice");
    addCount(*command, "--games", options->games, 0, 1000000000000LL,
             "Games the run has played when it ends");
    // At least 1, since the run divides by this number.
    addCount(*command, "--checkpoint-every", options->checkpointEvery, 1, 1000000000000LL,
             "Games between checkpoints");
    addCount(*command, "--eval-pairs", options->evalPairs, 0, 10000000,
             "Pairs of games against the benchmark at each checkpoint");
    addSeed(*command, "--eval-seed", options->evalSeed, "Seed of those games");
    addCount(*command, "--threads", options->threads, 1, 64, "Threads that play");
    // Only stores the work in `run` and leaves starting it to the caller. `run` is held by
    // reference, so it must outlive the parsing; the option pointers are copied.
    command->callback([options, schedule, &run] {
        // Counts appearances on the command line and not changed values, so `--alpha` with its
        // default value still replaces a resumed run's schedule.
        options->scheduleGiven = std::any_of(std::begin(schedule), std::end(schedule),
                                             [](const CLI::Option* o) { return o->count() > 0; });
        run = [options] { return runSelfplay(*options); };
    });
}

}  // namespace train
