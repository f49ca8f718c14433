#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "position_record.h"
#include "td_network.h"

namespace train {

struct LabelSettings {
    std::uint32_t seed = 1;
    // Rolls searched ahead for each label, and the candidates searched
    // deeper from two rolls on.
    int plies = 1;
    int filterWidth = 4;
    // When above zero, labels come from truncated rollouts of this many
    // rolls, `rolloutTrials` games per first roll, instead of the search.
    int rolloutPlies = 0;
    int rolloutTrials = 1;
    int gamesPerBatch = 32;
    long batches = 1000;
    // Share of the positions without contact that are kept: the game plays
    // those by fixed rules, so only a few teach the network how races end.
    float raceShare = 0.1f;
    // Share of the network's moves played at random, so the games wander
    // beyond the network's own habits.
    float exploration = 0.05f;
    // Share of the positions labelled at all: below 1 a set of a given size
    // spreads over more games.
    float keepShare = 1.0f;
    // When above zero, a turn's labels are not of the position before the
    // roll but of the positions after its `candidates` best moves by the
    // network and `randomCandidates` others drawn at random, each with the
    // other side on roll: the positions a move choice compares, most of
    // which the games themselves never reach.
    int candidates = 0;
    int randomCandidates = 0;
};

// The text that identifies a labelling run: its settings and the network.
std::string describe(const LabelSettings& settings, const std::string& networkName);

// Plays the games of batch `index` and labels every position with contact
// (and a share of the race positions) by a search with `net`, the side on
// roll before its roll, or the candidates' positions after each turn's roll
// (see LabelSettings::candidates). Games alternate between self-play and the network
// against the benchmark evaluator, whose positions are the ones the
// opponent meets when measured. Each game's dice and choices come from the
// seed and the game's number, so a batch is the same whenever it is played.
std::vector<LabelledPosition> labelBatch(const TdNetwork& net, const LabelSettings& settings,
                                         long index);

struct LabelProgress {
    long batchesDone = 0;
    // Of those, the batches whose files were already there (a resumed run):
    // they took no time, so the time left is reckoned from the others.
    long batchesFound = 0;
    long batchesTotal = 0;
    long positions = 0;
    double seconds = 0.0;
};

// Labels batches 0 .. batches-1 into `dir`/batch-NNNNNN.bin on `threads`
// threads; a batch whose file exists is kept, so a stopped run resumes
// where it stopped and ends with the files of a straight run. `progress` is
// called from the calling thread about every `progressSeconds`. Returns
// false when a file cannot be written.
bool runLabelling(const TdNetwork& net, const LabelSettings& settings, const std::string& dir,
                  int threads, double progressSeconds,
                  const std::function<void(const LabelProgress&)>& progress);

std::string batchPath(const std::string& dir, long index);

// Appends the positions of every batch file in the comma-separated run
// folders, each folder in file-name order; false with `problem` set when a
// folder has none or a file is damaged. `read`, when given, gets one line a
// folder of the files it held (a run still labelling holds a part): with
// the log of a fit, that part can be read again exactly.
bool readLabelRuns(const std::string& folders, std::vector<LabelledPosition>& out,
                   std::string& problem, std::vector<std::string>* read = nullptr);

}  // namespace train
