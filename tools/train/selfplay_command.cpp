// bgtrain selfplay: TD self-play, measured against the benchmark evaluator
// at every checkpoint.
//
// DIR receives checkpoint.bin (resumed from when present), latest.net,
// net-<games>.net and train.log. A resumed run keeps its settings; when any
// --alpha or --mirror option is given, the three --alpha values and --mirror
// (defaults for those not given) replace them, e.g. to anneal a run.

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "command_files.h"
#include "commands.h"
#include "selfplay_trainer.h"
#include "strength.h"
#include "training_log.h"

namespace train {

namespace {

// Games each thread plays per round of a parallel run.
constexpr int kGamesPerThread = 4;

}  // namespace

// Returns 2 for unusable flags, 1 when a checkpoint cannot be read or the run's files cannot be
// saved, and 0 once the game total is reached.
int runSelfplayCommand(CommandFlags& flags) {
    const std::string outDir = flags.text("--out");
    TrainerSettings settings;
    settings.hidden = flags.count("--hidden", settings.hidden, 1, 1024);
    settings.alpha = static_cast<float>(flags.number("--alpha", settings.alpha, 0, 10));
    settings.alphaFinal =
        static_cast<float>(flags.number("--alpha-final", settings.alphaFinal, 0, 10));
    settings.alphaDecayGames =
        flags.longCount("--alpha-decay-games", settings.alphaDecayGames, 0, 1000000000000L);
    settings.seed = flags.seed("--seed", settings.seed);
    settings.mirror = flags.onOff("--mirror", false);
    // By now the settings hold defaults where a flag was missing, so only has() can tell whether
    // the user asked for a new schedule.
    const bool scheduleGiven = flags.has("--alpha") || flags.has("--alpha-final") ||
                               flags.has("--alpha-decay-games") || flags.has("--mirror");
    // A total that includes the games of earlier runs: resuming at game 800 with --games 1000
    // plays about 200 more, and resuming at or past the total plays none.
    const auto games = flags.longCount("--games", 1000, 0, 1000000000000L);
    const auto checkpointEvery = flags.longCount("--checkpoint-every", 10000, 1, 1000000000000L);
    const int evalPairs = flags.count("--eval-pairs", 200, 0, 10000000);
    const auto evalSeed = flags.seed("--eval-seed", 20261223);
    const int threads = flags.count("--threads", 1, 1, 64);
    if (!flags.ready("selfplay", !outDir.empty(), "--out DIR is needed")) {
        return 2;
    }

    std::error_code error;
    std::filesystem::create_directories(outDir, error);
    const std::string checkpointPath = outDir + "/checkpoint.bin";
    TrainingLog log(outDir + "/train.log");

    SelfPlayTrainer trainer(settings);
    char text[512];
    // Loading replaces all the trainer's settings, so --hidden and --seed only matter when there
    // is no checkpoint yet.
    if (std::filesystem::exists(checkpointPath)) {
        if (!trainer.loadCheckpoint(checkpointPath)) {
            std::fprintf(stderr, "bgtrain: cannot read %s\n", checkpointPath.c_str());
            return 1;
        }
        std::snprintf(text, sizeof text, "resumed at game %ld", trainer.gamesPlayed());
        log.line(text);
        if (scheduleGiven) {
            // These come from the flags, not from the checkpoint: the local settings were not
            // touched by the load.
            trainer.reschedule(settings.alpha, settings.alphaFinal, settings.alphaDecayGames,
                               settings.mirror);
            std::snprintf(
                text, sizeof text, "new schedule alpha %.4f -> %.4f over %ld games, mirror %d",
                static_cast<double>(settings.alpha), static_cast<double>(settings.alphaFinal),
                settings.alphaDecayGames, settings.mirror ? 1 : 0);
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
    // Counts this process's moves only, while the game count in the same log line carries over
    // from the checkpoint.
    long moves = 0;
    while (trainer.gamesPlayed() < games) {
        const long before = trainer.gamesPlayed();
        // One thread learns after every move; several learn after every round.
        moves += threads == 1 ? trainer.playGame() : trainer.playRound(threads, kGamesPerThread);
        const long played = trainer.gamesPlayed();
        // Compares quotients because a parallel round advances by several games and can jump over
        // an exact multiple. With 8 threads a round is 32 games, so for a checkpoint every 10000
        // the step from 9984 to 10016 takes the quotient from 0 to 1 and saves at 10016. Reaching
        // the total saves as well, whatever the quotient.
        if (played / checkpointEvery == before / checkpointEvery && played < games) {
            continue;
        }
        const std::string netPath = outDir + "/net-" + std::to_string(played) + ".net";
        // Must come before the measurement, which loads the network back from netPath.
        if (!saveRunFiles("selfplay", trainer, checkpointPath, netPath, outDir)) {
            return 1;
        }
        // Taken before this checkpoint's measurement, but it includes the time spent on earlier
        // ones.
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        std::snprintf(text, sizeof text, "games %ld moves %ld elapsed %.0fs alpha %.4f", played,
                      moves, seconds, static_cast<double>(trainer.currentAlpha()));
        std::string line = text;
        if (evalPairs > 0) {
            // The same seed serves every checkpoint, so the results of one run are compared on the
            // same dice seed. With --eval-pairs 0 this is skipped and training is only logged.
            line += " vs-pubeval " + describe(measureLevel2(netPath, evalPairs, evalSeed, threads));
        }
        log.line(line);
    }
    return 0;
}

}  // namespace train
