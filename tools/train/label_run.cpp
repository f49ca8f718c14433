/*
 * Plays backgammon games, labels positions met on the way, and reads the batch files back.
 * runLabelling hands batch numbers to threads, labelBatch turns each into a range of game numbers,
 * and playAndLabel plays one game with a generator seeded from the settings and its number, so no
 * random state passes between games or threads. Rollout dice come from a generator of the
 * Labeller's own and leave the game's stream alone. Play, ranking and labelling share one board,
 * so each trial move is undone before the game goes on.
 */
#include "label_run.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>
#include <sstream>
#include <thread>

#include "lookahead.h"
#include "money_game.h"
#include "platform/services/seeded_draws.h"
#include "pubeval.h"

namespace train {

namespace {

constexpr int kMaxRolls = 5000;

// A braced list is evaluated left to right, so the first die is always drawn first and a seed
// gives the same roll; plain function arguments would not fix that order.
BoardPosition::Dice throwDice(std::mt19937& rng) {
    return {engine::seeded::between(rng, 1, 6), engine::seeded::between(rng, 1, 6)};
}

// True with the chance `share` (0 never, 1 always).
bool chance(std::mt19937& rng, float share) {
    // A number is drawn whatever the share, so adding, dropping or reordering calls changes the
    // dice of the rest of the game.
    return engine::seeded::unitFloat(rng) < share;
}

// Labels positions by the settings' search or rollout; rollouts draw dice
// of their own from the seed, the game and the turn. A turn's candidates are
// rolled out with the same dice: what decides the move is how they differ,
// and common dice keep most of the luck out of the differences.
class Labeller {
  public:
    // The settings are held by reference and must outlive the labeller.
    Labeller(const TdNetwork& net, const LabelSettings& settings, long game)
        : settings_(settings),
          game_(game),
          search_(net, settings.plies, settings.filterWidth),
          rollout_(net, settings.rolloutPlies, settings.rolloutTrials) {}

    // `candidate` is below zero for the position before the turn's roll.
    Outcomes label(MoneyGame& play, int side, int turn, int candidate) const {
        if (settings_.rolloutPlies <= 0) {
            return search_.evaluate(play, side);
        }
        // `candidate` counts only by its sign: candidates 0 and 3 of a turn get equal seeds and so
        // the same dice, while -1 leaves out one entry and gives another sequence.
        std::vector<std::uint32_t> seeds{settings_.seed, static_cast<std::uint32_t>(game_),
                                         static_cast<std::uint32_t>(turn)};
        // Candidates' dice stay apart from those of the position before the
        // roll, whose labels older runs hold.
        if (candidate >= 0) seeds.push_back(0xca4du);
        seeds.push_back(0x7011u);
        std::seed_seq seq(seeds.begin(), seeds.end());
        std::mt19937 dice(seq);
        return rollout_.evaluate(play, side, dice);
    }

  private:
    const LabelSettings& settings_;
    long game_;
    Lookahead search_;
    TruncatedRollout rollout_;
};

// The moves whose resulting positions a turn labels: the best candidates by
// the network, then others drawn from the rest.
std::vector<std::size_t> chosenCandidates(const TdNetwork& net, const LabelSettings& settings,
                                          MoneyGame& play, const BoardPosition::MoveList& moves,
                                          int side, std::mt19937& rng) {
    // The ranking holds one move for each distinct network input. With 4 ranked, `candidates` 2
    // and `randomCandidates` 3, the top two are taken, then both others in random order, and the
    // draw stops because `rest` is empty.
    const std::vector<RatedMove> ranked = rankMoves(net, play, moves, side);
    const std::size_t best = std::min(ranked.size(), static_cast<std::size_t>(settings.candidates));
    std::vector<std::size_t> rest;
    for (std::size_t r = best; r < ranked.size(); ++r) rest.push_back(ranked[r].move);
    std::vector<std::size_t> chosen;
    for (std::size_t r = 0; r < best; ++r) chosen.push_back(ranked[r].move);
    for (int k = 0; k < settings.randomCandidates && !rest.empty(); ++k) {
        const std::size_t pick = engine::seeded::below(rng, rest.size());
        chosen.push_back(rest[pick]);
        rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(pick));
    }
    return chosen;
}

// Labels the position after each chosen move with the other side on roll. The moves are made on
// the game's own board and taken back, also when one ends the game and gets no label, so `play` is
// unchanged on return.
void labelCandidates(const TdNetwork& net, const LabelSettings& settings, const Labeller& labeller,
                     MoneyGame& play, const BoardPosition::MoveList& moves, int side, int turn,
                     std::mt19937& rng, std::vector<LabelledPosition>& out) {
    const std::vector<std::size_t> chosen = chosenCandidates(net, settings, play, moves, side, rng);
    for (std::size_t c = 0; c < chosen.size(); ++c) {
        const BackgammonMove& move = moves[chosen[c]];
        const HitRecord hits = play.rules().takeAction(move, side);
        if (!play.over()) {
            const NetworkInputKey key = networkInputKeyOf(play.rules(), 1 - side);
            if (keyHasContact(key) || chance(rng, settings.raceShare)) {
                out.push_back({key, labeller.label(play, 1 - side, turn, static_cast<int>(c))});
            }
        }
        play.rules().undoAction(move, side, hits);
    }
}

void playAndLabel(const TdNetwork& net, const LabelSettings& settings, long game,
                  std::vector<LabelledPosition>& out) {
    std::seed_seq seq{settings.seed, static_cast<std::uint32_t>(game),
                      static_cast<std::uint32_t>(game >> 32), 0x1abe1u};
    std::mt19937 rng(seq);
    const Labeller labeller(net, settings, game);
    // Game 1 gives benchmarkSide 0, game 3 gives 1 and game 5 gives 0 again; an even game gives
    // -1, which equals no side, so the network plays both.
    PubevalPicker benchmark;
    // Odd games face the benchmark evaluator, which takes either side.
    const int benchmarkSide = game % 2 == 0 ? -1 : static_cast<int>((game / 2) % 2);

    MoneyGame play;
    BoardPosition::Dice roll = throwDice(rng);
    // An opening double is thrown again, since the higher die decides who begins. The deciding
    // roll is also the first one played.
    while (roll[0] == roll[1]) {
        roll = throwDice(rng);
    }
    int side = roll[0] > roll[1] ? 1 : 0;
    // `k` counts turns, passes included, and is the turn number that seeds the rollout dice.
    for (int k = 0; k < kMaxRolls && !play.over(); ++k) {
        const BoardPosition::MoveList moves = play.legalMoves(side, roll);
        if (settings.candidates > 0) {
            if (!moves.empty() && chance(rng, settings.keepShare)) {
                labelCandidates(net, settings, labeller, play, moves, side, k, rng, out);
            }
        } else {
            // The roll is already thrown, but neither the key nor the label uses it, so the label
            // is that of the position before the roll.
            const NetworkInputKey key = networkInputKeyOf(play.rules(), side);
            // A number is drawn only without contact. With `raceShare` 0.1 and `keepShare` 0.5,
            // about 5 in 100 race positions and half of those with contact are kept.
            bool keep = keyHasContact(key) || chance(rng, settings.raceShare);
            // At a full share no number is drawn; without this test the later dice of such games
            // would shift.
            if (keep && settings.keepShare < 1.0f) {
                keep = chance(rng, settings.keepShare);
            }
            if (keep) {
                out.push_back({key, labeller.label(play, side, k, -1)});
            }
        }
        if (!moves.empty()) {
            std::size_t chosen = 0;
            if (side == benchmarkSide) {
                // The picker returns a move, not its place, so the move is looked up; it must be
                // one of `moves` for the index to be valid.
                const BackgammonMove move = benchmark.pick(play, moves, roll, side);
                chosen = static_cast<std::size_t>(std::find(moves.begin(), moves.end(), move) -
                                                  moves.begin());
            } else if (chance(rng, settings.exploration)) {
                chosen = engine::seeded::below(rng, moves.size());
            } else {
                chosen = static_cast<std::size_t>(chooseGreedy(net, play, moves, side).index);
            }
            play.play(moves[chosen], side);
        }
        side = 1 - side;
        roll = throwDice(rng);
    }
}

}  // namespace

// Rollout, keep-share and candidate settings appear only when in use. `batches` is left out, so
// runs that differ only in length have the same description.
std::string describe(const LabelSettings& s, const std::string& networkName) {
    std::ostringstream text;
    text << "seed " << s.seed << " plies " << s.plies << " filter " << s.filterWidth
         << " games-per-batch " << s.gamesPerBatch << " race-share " << s.raceShare
         << " exploration " << s.exploration;
    if (s.rolloutPlies > 0) {
        text << " rollout-plies " << s.rolloutPlies << " rollout-trials " << s.rolloutTrials;
    }
    if (s.keepShare < 1.0f) {
        text << " keep-share " << s.keepShare;
    }
    if (s.candidates > 0) {
        text << " candidates " << s.candidates << " random-candidates " << s.randomCandidates;
    }
    text << " network " << networkName;
    return text.str();
}

std::vector<LabelledPosition> labelBatch(const TdNetwork& net, const LabelSettings& settings,
                                         long index) {
    std::vector<LabelledPosition> out;
    for (int k = 0; k < settings.gamesPerBatch; ++k) {
        // Batches do not overlap: with 32 games each, batch 3 plays games 96 to 127. Another
        // `gamesPerBatch` gives that batch other games.
        playAndLabel(net, settings, index * settings.gamesPerBatch + k, out);
    }
    return out;
}

// Padding to six digits makes name order equal number order up to 999999, which the sort in
// readLabelRuns relies on: 42 gives /batch-000042.bin. The buffer has room for 20 digits besides
// the fixed parts.
std::string batchPath(const std::string& dir, long index) {
    char name[32];
    std::snprintf(name, sizeof name, "/batch-%06ld.bin", index);
    return dir + name;
}

bool runLabelling(const TdNetwork& net, const LabelSettings& settings, const std::string& dir,
                  int threads, double progressSeconds,
                  const std::function<void(const LabelProgress&)>& progress) {
    const auto started = std::chrono::steady_clock::now();
    std::atomic<long> next{0};
    std::atomic<long> done{0};
    std::atomic<long> found{0};
    std::atomic<long> positions{0};
    std::atomic<bool> failed{false};
    std::atomic<int> running{threads};
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t) {
        workers.emplace_back([&] {
            // The increment gives each number to one thread. After a failed write the other
            // threads finish the batch in hand and take no more.
            for (long b = next++; b < settings.batches && !failed; b = next++) {
                const std::string path = batchPath(dir, b);
                std::error_code error;
                if (!std::filesystem::exists(path, error)) {
                    const std::vector<LabelledPosition> labelled = labelBatch(net, settings, b);
                    if (!writePositions(path, labelled)) {
                        failed = true;
                    }
                    // Counts what this call labelled; positions in files already there are not
                    // added.
                    positions += static_cast<long>(labelled.size());
                } else {
                    ++found;
                }
                ++done;
            }
            --running;
        });
    }
    LabelProgress report;
    report.batchesTotal = settings.batches;
    auto lastReport = std::chrono::steady_clock::now();
    while (running > 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        const auto now = std::chrono::steady_clock::now();
        if (std::chrono::duration<double>(now - lastReport).count() >= progressSeconds) {
            lastReport = now;
            report.batchesDone = done;
            report.batchesFound = found;
            report.positions = positions;
            report.seconds = std::chrono::duration<double>(now - started).count();
            if (progress) progress(report);
        }
    }
    // The workers use this call's locals by reference, so they must be joined before it returns;
    // from then on the counters are final.
    for (auto& worker : workers) worker.join();
    report.batchesDone = done;
    report.batchesFound = found;
    report.positions = positions;
    report.seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    if (progress) progress(report);
    return !failed;
}

namespace {

// "FOLDER: N batch files up to batch-NNNNNN.bin", with the numbers missing
// below the last when there are gaps (a run labels a few batches at once,
// so a part read while it labels has a gap for each batch in flight).
std::string describeBatchFiles(const std::string& folder, const std::vector<std::string>& files) {
    // Enough to name the batches in flight of any thread count used here.
    constexpr std::size_t kNamedGaps = 16;
    std::vector<long> missing;
    long expected = 0;
    long last = -1;
    for (const std::string& file : files) {
        const std::string name = std::filesystem::path(file).filename().string();
        const char* digits = name.c_str() + std::strlen("batch-");
        char* end = nullptr;
        const long index = std::strtol(digits, &end, 10);
        if (end == digits || std::strcmp(end, ".bin") != 0 || index < expected) {
            continue;
        }
        // Stops at 17 entries, one over the limit, and that extra entry is what brings up "and
        // more". Files 0, 1 and 4 give "3 batch files up to batch-000004.bin, without 2 3".
        for (; expected < index && missing.size() <= kNamedGaps; ++expected) {
            missing.push_back(expected);
        }
        expected = index + 1;
        last = index;
    }
    std::ostringstream line;
    line << folder << ": " << files.size() << " batch files";
    if (last >= 0) {
        line << " up to " << std::filesystem::path(batchPath(folder, last)).filename().string();
    }
    if (!missing.empty()) {
        line << ", without";
        for (std::size_t i = 0; i < missing.size() && i < kNamedGaps; ++i) {
            line << ' ' << missing[i];
        }
        if (missing.size() > kNamedGaps) line << " and more";
    }
    return line.str();
}

}  // namespace

// Every batch file of the labelling run folders, each folder in file-name order.
bool readLabelRuns(const std::string& list, std::vector<LabelledPosition>& out,
                   std::string& problem, std::vector<std::string>* read) {
    std::stringstream folders(list);
    std::string folder;
    while (std::getline(folders, folder, ',')) {
        std::vector<std::string> files;
        std::error_code error;
        // A folder that cannot be opened sets `error` and yields no entries, so it ends in the
        // same message as one without batch files.
        for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
            const std::string name = entry.path().filename().string();
            if (name.rfind("batch-", 0) == 0 && entry.path().extension() == ".bin") {
                files.push_back(entry.path().string());
            }
        }
        if (error || files.empty()) {
            problem = "no labelled positions in " + folder;
            return false;
        }
        // Directory order is unspecified; sorting gives the positions the same order on each read.
        std::sort(files.begin(), files.end());
        for (const std::string& file : files) {
            // On failure `out` still holds what earlier files appended.
            if (!readPositions(file, out)) {
                problem = "damaged file " + file;
                return false;
            }
        }
        if (read) read->push_back(describeBatchFiles(folder, files));
    }
    return true;
}

}  // namespace train
