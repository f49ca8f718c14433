/*
 * Measures move generation and offers the benchmarks as a command. The two constants at the end
 * register a benchmark section and the bench command during static initialisation; running the
 * command walks the registered sections. The section here draws one seeded set of samples and
 * hands it to three reports: overall throughput, a signature of the generated moves, and the time
 * of the slowest double found.
 */
#include <algorithm>
#include <chrono>
#include <iomanip>
#include <ostream>

#include "command_registry.h"
#include "movegen_sample.h"
#include "position_id.h"
#include "rules/ai_agent.h"
#include "table/board_geometry.h"

namespace bgtool {

namespace {

// The least time each timed loop runs, in seconds.
constexpr double kMinSeconds = 1.0;

using Clock = std::chrono::steady_clock;

using Sample = MoveGenSample;

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void benchThroughput(const std::vector<Sample>& samples, std::ostream& out) {
    AIAgent agent;
    long long positions = 0;
    long long sequences = 0;
    const auto start = Clock::now();
    // The clock is read only between full passes, so every sample counts equally in the rates and
    // a run may last longer than the minimum.
    while (secondsSince(start) < kMinSeconds) {
        for (const Sample& s : samples) {
            sequences += static_cast<long long>(
                agent.rollDiceOver(s.roll, s.position.board, s.position.bar, s.position.removed)
                    .size());
        }
        positions += static_cast<long long>(samples.size());
    }
    // Read once, so that both rates divide by the same time.
    const double seconds = secondsSince(start);
    const auto doubles = std::count_if(samples.begin(), samples.end(),
                                       [](const Sample& s) { return s.roll[0] == s.roll[1]; });
    out << "movegen: " << samples.size() << " positions from random games (seed "
        << kMoveGenBenchSeed << ", " << doubles << " with doubles), " << std::fixed
        << std::setprecision(0) << positions / seconds << " positions/s, " << sequences / seconds
        << " sequences/s\n";
}

// The side on roll with one checker on each of its points 10..24 and nothing
// in its way: every step of a double can start from almost any point.
TablePosition spreadSingles() {
    notation::PositionKey key;
    // Index 9 is point 10, so the loop sets 15 points, one checker on each: the full side.
    for (std::size_t point = 9; point < 24; ++point) {
        key.onRoll[point] = 1;
    }
    key.notOnRoll[23] = 15;
    return tableFromKey(key);
}

// The position and double that list the most sequences, among the samples
// and a position built to be slow, timed on its own.
void benchWorstDoubles(std::vector<Sample> samples, std::ostream& out) {
    // The roll stays at its default because the search below tries every double itself. Samples
    // come in by value, so the caller's list does not gain this entry.
    samples.push_back({spreadSingles(), {}});
    AIAgent agent;
    const Sample* worst = nullptr;
    int worstDie = 1;
    std::size_t most = 0;
    for (const Sample& s : samples) {
        for (int die = 1; die <= table::geometry::kHighestDie; ++die) {
            const std::size_t listed =
                agent.rollDiceOver({die, die}, s.position.board, s.position.bar, s.position.removed)
                    .size();
            // A strict comparison keeps the first of equals. The pointer stays valid because the
            // list no longer changes after the insertion above.
            if (listed > most) {
                most = listed;
                worst = &s;
                worstDie = die;
            }
        }
    }
    // Still null only when no sample listed a sequence for any double.
    if (worst == nullptr) {
        return;
    }
    long long calls = 0;
    const auto start = Clock::now();
    while (secondsSince(start) < kMinSeconds) {
        agent.rollDiceOver({worstDie, worstDie}, worst->position.board, worst->position.bar,
                           worst->position.removed);
        ++calls;
    }
    // Elapsed seconds times a million over the calls: 1 s and 4000 calls print as 250.0 us.
    out << "movegen worst doubles: " << encodePositionId(worst->position) << ' ' << worstDie << '-'
        << worstDie << ", " << most << " sequences, " << std::fixed << std::setprecision(1)
        << secondsSince(start) * 1e6 / static_cast<double>(calls) << " us per rollDiceOver\n";
}

// What the timed runs generate, in two numbers: a change in move generation
// shows here before it shows in any game.
void printSignature(const std::vector<Sample>& samples, std::ostream& out) {
    const MoveGenSignature signature = movegenSignature(samples);
    // The zero fill keeps the hash at 16 digits or more. Width applies to one value only, but base
    // and fill stick to the stream, so they are put back afterwards.
    out << "movegen signature: " << signature.sequences << " sequences, position hash " << std::hex
        << std::setw(16) << std::setfill('0') << signature.positionHash << std::dec
        << std::setfill(' ') << '\n';
}

void benchMoveGeneration(std::ostream& out) {
    // The fixed seed and count give each report the same samples, so the signature can be compared
    // between runs.
    const std::vector<Sample> samples = movegenSamples(kMoveGenBenchSeed, kMoveGenBenchSamples);
    benchThroughput(samples, out);
    printSignature(samples, out);
    benchWorstDoubles(samples, out);
}

int bench(std::ostream& out) {
    for (const BenchSection& section : CommandRegistry::instance().benchSections()) {
        section.run(out);
    }
    return kExitOk;
}

const RegisterBenchSection kMoveGenerationBench{{"move generation", benchMoveGeneration}};
// The outer function runs at set-up and adds no options; the one it returns does the work.
const RegisterCommand kBench{{"bench", "Every registered benchmark section", [](CLI::App&) {
                                  return
                                      [](std::ostream& out, std::ostream&) { return bench(out); };
                              }}};

}  // namespace

}  // namespace bgtool
