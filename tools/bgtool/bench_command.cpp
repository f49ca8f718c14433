#include <algorithm>
#include <chrono>
#include <iomanip>
#include <ostream>

#include "command_registry.h"
#include "platform/engine/random.h"
#include "position_id.h"
#include "random_game.h"
#include "rules/ai_agent.h"

namespace bgtool {

namespace {

constexpr std::uint32_t kBenchSeed = 20261223;
constexpr std::size_t kSampleCount = 4000;
constexpr double kMinSeconds = 1.0;

using Clock = std::chrono::steady_clock;

// A position with the side to move on roll (as OWNER_RIVAL) and its roll.
struct Sample {
    TablePosition position;
    AIAgent::Dice roll;
};

std::vector<Sample> samplesFromRandomGames() {
    engine::Random::seed(kBenchSeed);
    std::vector<Sample> samples;
    const TurnObserver collect = [&samples](const TablePosition& position, int side, int first,
                                            int second) {
        if (samples.size() < kSampleCount) {
            samples.push_back(
                {side == OWNER_RIVAL ? position : position.mirrored(), {first, second}});
        }
    };
    while (samples.size() < kSampleCount) {
        GameOutcome outcome;
        if (playRandomGame(outcome, collect)) {
            break;
        }
    }
    return samples;
}

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void benchThroughput(const std::vector<Sample>& samples, std::ostream& out) {
    AIAgent agent;
    long long positions = 0;
    long long sequences = 0;
    const auto start = Clock::now();
    while (secondsSince(start) < kMinSeconds) {
        for (const Sample& s : samples) {
            sequences += static_cast<long long>(
                agent.rollDiceOver(s.roll, s.position.board, s.position.bar, s.position.removed)
                    .size());
        }
        positions += static_cast<long long>(samples.size());
    }
    const double seconds = secondsSince(start);
    const auto doubles = std::count_if(samples.begin(), samples.end(),
                                       [](const Sample& s) { return s.roll[0] == s.roll[1]; });
    out << "movegen: " << samples.size() << " positions from random games (seed " << kBenchSeed
        << ", " << doubles << " with doubles), " << std::fixed << std::setprecision(0)
        << positions / seconds << " positions/s, " << sequences / seconds << " sequences/s\n";
}

// The side on roll with one checker on each of its points 10..24 and nothing
// in its way: every step of a double can start from almost any point.
TablePosition spreadSingles() {
    PositionKey key;
    for (std::size_t point = 9; point < 24; ++point) {
        key.onRoll[point] = 1;
    }
    key.notOnRoll[23] = 15;
    return tableFromKey(key);
}

// The position and double that list the most sequences, among the samples
// and a position built to be slow, timed on its own.
void benchWorstDoubles(std::vector<Sample> samples, std::ostream& out) {
    samples.push_back({spreadSingles(), {}});
    AIAgent agent;
    const Sample* worst = nullptr;
    int worstDie = 1;
    std::size_t most = 0;
    for (const Sample& s : samples) {
        for (int die = 1; die <= 6; ++die) {
            const std::size_t listed =
                agent.rollDiceOver({die, die}, s.position.board, s.position.bar, s.position.removed)
                    .size();
            if (listed > most) {
                most = listed;
                worst = &s;
                worstDie = die;
            }
        }
    }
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
    out << "movegen worst doubles: " << encodePositionId(worst->position) << ' ' << worstDie << '-'
        << worstDie << ", " << most << " sequences, " << std::fixed << std::setprecision(1)
        << secondsSince(start) * 1e6 / static_cast<double>(calls) << " us per rollDiceOver\n";
}

void benchMoveGeneration(std::ostream& out) {
    const std::vector<Sample> samples = samplesFromRandomGames();
    benchThroughput(samples, out);
    benchWorstDoubles(samples, out);
}

int bench(const Arguments& args, std::ostream& out, std::ostream& err) {
    if (!args.empty()) {
        err << "error: bench takes no arguments\n";
        return kExitUsage;
    }
    for (const BenchSection& section : CommandRegistry::instance().benchSections()) {
        section.run(out);
    }
    return kExitOk;
}

const RegisterBenchSection kMoveGenerationBench{{"move generation", benchMoveGeneration}};
const RegisterCommand kBench{{"bench", "bench", bench}};

}  // namespace

}  // namespace bgtool
