// The computer opponent on the command line: the move it plays, duels
// against the benchmark evaluator or another network, and its timing.
//
// Without --net the shipped network is used (shipped_network.h).
// "--net none" plays without a network, on the built-in evaluation.

#include <CLI/CLI.hpp>
#include <algorithm>
#include <chrono>
#include <iomanip>
#include <memory>
#include <optional>
#include <ostream>
#include <unordered_set>

#include "analysis/play_ranking.h"
#include "coach_picker.h"
#include "command_arguments.h"
#include "command_line/value_checks.h"
#include "command_registry.h"
#include "duel.h"
#include "level_picker.h"
#include "move_notation.h"
#include "platform/services/log.h"
#include "platform/services/random.h"
#include "position_id.h"
#include "pubeval.h"
#include "rules/ai_agent.h"
#include "rules/network_evaluator.h"
#include "rules/network_input_key.h"
#include "shipped_network.h"

namespace bgtool {

namespace {

constexpr const char* kNoNetwork = "none";

// Loads --net (or the shipped network) into `network` and has `agent` play
// on it; "none" leaves the agent on its fallback. Writes one error line and
// returns false on failure.
bool loadNetwork(NetworkEvaluator& network, AIAgent& agent, const std::string& requested,
                 std::ostream& err) {
    if (requested == kNoNetwork) {
        return true;
    }
    const std::string path = requested.empty() ? shippedNetworkPath() : requested;
    if (path.empty()) {
        err << "error: the shipped network " << kShippedNetwork << " was not found\n";
        return false;
    }
    // Drops what was logged earlier, so the text taken after a failed load belongs to that load.
    engine::Log::takeRecent();
    if (!network.load(path)) {
        std::string reason = engine::Log::takeRecent();
        // Line breaks are removed to keep the diagnostic to a single line.
        reason.erase(std::remove(reason.begin(), reason.end(), '\n'), reason.end());
        err << "error: " << reason << '\n';
        return false;
    }
    // Reached only after a successful load, so a failed one leaves the agent's evaluator as it
    // was.
    agent.useEvaluator(network);
    return true;
}

// Shared by best and duel; best reads only level and net. An empty net stands for the shipped
// network, here and in the duel's report. The defaults for games and seed are repeated in the help
// texts of defineDuel, so the two must change together.
struct OpponentOptions {
    int level = 2;
    std::string net;
    std::string opponent = "pubeval";
    int games = 2000;
    std::uint32_t seed = 1;
};

void addNetOption(CLI::App& command, OpponentOptions& options) {
    command
        .add_option("--net", options.net,
                    "The network to play with, or none (default the shipped one)")
        ->type_name("FILE|none");
}

int bestMove(const RollArguments& roll, const OpponentOptions& options, std::ostream& out,
             std::ostream& err) {
    const auto position = readPosition(roll.position, err);
    // The dice are read only after a valid position, so a line with both wrong still gets one
    // error. An empty dice value then covers either failure.
    const auto dice = position ? readDice(roll.firstDie, roll.secondDie, err) : std::nullopt;
    if (!dice) {
        return kExitUsage;
    }
    NetworkEvaluator network;
    AIAgent agent;
    if (!loadNetwork(network, agent, options.net, err)) {
        return kExitFailure;
    }
    const AIAgent::Dice rolled{dice->first, dice->second};
    // rank() below is given no position: it works on the one the agent holds after this call.
    const auto moves =
        agent.rollDiceOver(rolled, position->board, position->bar, position->removed);
    // The coach takes the first of the ranked plays. With no legal move there is no first play to
    // take, so even the coach level goes through chooseForRivalLevel, which receives the empty
    // list.
    const BackgammonMove move =
        options.level == kCoachLevel && !moves.empty()
            ? analysis::PlayRanker(agent.evaluator()).rank(agent, OWNER_RIVAL, rolled).front().move
            : train::chooseForRivalLevel(agent, options.level, moves, position->board,
                                         position->bar, position->removed, rolled, OWNER_RIVAL);
    // Choosing may try plays on the agent, so the given position is loaded again before the chosen
    // move is made. The printed ID is still seen from the mover's side, because OWNER_RIVAL stays
    // the side on roll for the encoder.
    agent.loadPosition(position->board, position->bar, position->removed);
    agent.takeAction(move, OWNER_RIVAL);
    out << encodePositionId(TablePosition::of(agent)) << ' ' << formatMove(move, OWNER_RIVAL)
        << '\n';
    return kExitOk;
}

CommandRun defineBest(CLI::App& command) {
    // The options are bound by reference and filled after this function returns; the returned
    // function shares ownership and keeps them alive until it runs.
    auto roll = std::make_shared<RollArguments>();
    auto options = std::make_shared<OpponentOptions>();
    addRollArguments(command, *roll);
    addLevelOption(command, options->level);
    addNetOption(command, *options);
    return [roll, options](std::ostream& out, std::ostream& err) {
        return bestMove(*roll, *options, out, err);
    };
}

void printDuel(const train::DuelResult& r, const OpponentOptions& o, std::ostream& out) {
    // The sign is shown only for the points figures and switched off before the counts. A mean of
    // 0.1 with an interval of 0.05 prints +0.100 and +0.050 to +0.150. The game count comes from
    // the pairs played, so it can be one more than --games asked for.
    out << "level " << levelName(o.level) << " (" << (o.net.empty() ? kShippedNetwork : o.net)
        << ") against " << o.opponent << ": " << 2 * r.pairs << " games in " << r.pairs
        << " pairs, seed " << o.seed << '\n'
        << std::showpos << std::fixed << std::setprecision(3) << "points per game "
        << r.pointsPerGame << " (95% interval " << r.pointsPerGame - r.interval95 << " to "
        << r.pointsPerGame + r.interval95 << ")\n"
        << std::noshowpos << "won " << r.wins[0] << " single, " << r.wins[1] << " gammon, "
        << r.wins[2] << " backgammon; lost " << r.losses[0] << " single, " << r.losses[1]
        << " gammon, " << r.losses[2] << " backgammon";
    if (r.unfinished > 0) {
        out << "; " << r.unfinished << " unfinished";
    }
    out << '\n';
}

int duel(const OpponentOptions& options, std::ostream& out, std::ostream& err) {
    NetworkEvaluator network;
    AIAgent agent;
    if (!loadNetwork(network, agent, options.net, err)) {
        return kExitFailure;
    }
    std::unique_ptr<train::MovePicker> tested;
    // The evaluator is taken from the agent, not from the local network, so that --net none works
    // for the coach too: the network is then never loaded and the agent has its fallback.
    if (options.level == kCoachLevel) {
        tested = std::make_unique<train::CoachPicker>(agent.evaluator());
    } else {
        tested = std::make_unique<train::LevelPicker>(agent, options.level);
    }
    std::unique_ptr<train::MovePicker> opponent;
    NetworkEvaluator opponentNetwork;
    AIAgent opponentAgent;
    // The word pubeval is matched first, so a network file with exactly that name needs a path
    // such as ./pubeval. Other values follow the rules of --net, which means none gives an
    // opponent on the built-in evaluation.
    if (options.opponent == "pubeval") {
        opponent = std::make_unique<train::PubevalPicker>();
    } else {
        if (!loadNetwork(opponentNetwork, opponentAgent, options.opponent, err)) {
            return kExitFailure;
        }
        opponent = std::make_unique<train::LevelPicker>(opponentAgent, 2);
    }
    // runDuel gets the seed as an argument; seeding the shared generator as well makes draws from
    // engine::Random repeat between runs.
    engine::Random::seed(options.seed);
    // Rounds up to whole pairs: 2000 games are 1000 pairs, and 2001 become 1001 pairs, or 2002
    // games.
    const int pairs = (options.games + 1) / 2;
    printDuel(train::runDuel(*tested, *opponent, pairs, options.seed), options, out);
    return kExitOk;
}

CommandRun defineDuel(CLI::App& command) {
    auto options = std::make_shared<OpponentOptions>();
    addLevelOption(command, options->level);
    addNetOption(command, *options);
    command
        .add_option("--opponent", options->opponent,
                    "The benchmark evaluator (default), or a network at level 2")
        ->type_name("pubeval|FILE.net");
    // Two is the least value because a single pair is the smallest duel.
    command
        .add_option("--games", options->games,
                    "Games to play, at least 2, in pairs with the same dice (default 2000)")
        ->type_name("N")
        ->transform(command_line::decimalAtLeast(2));
    addSeedOption(command, options->seed)->description("Seed of the dice (default 1)");
    return [options](std::ostream& out, std::ostream& err) { return duel(*options, out, err); };
}

// --- bench --------------------------------------------------------------------

using Clock = std::chrono::steady_clock;
// Must not fall below kHintSamples, or the step in benchCoach becomes 0 and its loop never ends.
constexpr std::size_t kDecisionSamples = 10000;
constexpr std::uint32_t kBenchSeed = 20261223;
constexpr int kNetworkLoads = 20;

// A turn before its move: the position and the roll, copied out of the running game so that it can
// be timed later.
struct Decision {
    AIAgent::Stacks board;
    AIAgent::Stacks bar;
    AIAgent::Stacks removed;
    AIAgent::Dice roll;
};

// The computer's turns (rival on roll) of level-2 games against the
// benchmark evaluator, doubles included.
std::vector<Decision> decisionsFromGames(AIAgent& agent) {
    std::vector<Decision> samples;
    train::LevelPicker tested(agent, 2);
    train::PubevalPicker benchmark;
    const train::PositionObserver collect = [&samples](const train::MoneyGame& game,
                                                       const AIAgent::Dice& roll, int side) {
        // Side 1 is the rival. The size is tested here as well because a batch plays on after the
        // quota is met; the result therefore has exactly kDecisionSamples turns.
        if (side == 1 && samples.size() < kDecisionSamples) {
            const BoardPosition& p = game.rules();
            samples.push_back({p.board, p.bar, p.removed, roll});
        }
    };
    // Each batch plays 10 pairs from its own seed, so the batches differ while the whole set stays
    // repeatable. The duel results are not needed, only what the observer collects.
    for (std::uint32_t round = 0; samples.size() < kDecisionSamples; ++round) {
        train::runDuel(tested, benchmark, 10, kBenchSeed + round, collect);
    }
    return samples;
}

double percentile(std::vector<double> values, double fraction) {
    std::sort(values.begin(), values.end());
    const auto index = static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1));
    return values[index];
}

void benchOpponent(std::ostream& out) {
    NetworkEvaluator network;
    AIAgent agent;
    const std::string path = shippedNetworkPath();
    if (path.empty() || !network.load(path)) {
        out << "opponent: the shipped network " << kShippedNetwork << " was not found\n";
        return;
    }
    agent.useEvaluator(network);
    std::vector<double> loadMillis;
    for (int load = 0; load < kNetworkLoads; ++load) {
        const auto start = Clock::now();
        // A new evaluator for each pass keeps an earlier load from affecting the time. The clock
        // is read before it is destroyed, so its destruction is not counted.
        NetworkEvaluator again;
        again.load(path);
        loadMillis.push_back(
            std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    out << std::fixed << std::setprecision(2)
        << "opponent: network load, file read included: median " << percentile(loadMillis, 0.5)
        << " ms, least " << percentile(loadMillis, 0.0) << " ms over " << kNetworkLoads
        << " loads\n";
    const std::vector<Decision> samples = decisionsFromGames(agent);

    long long evaluations = 0;
    // The sum is printed as a mean, which puts the evaluated values to use and shows a change in
    // what the network returns.
    double valueSum = 0.0;
    const auto evalStart = Clock::now();
    // The clock is read once per sweep of every tenth turn, 1000 evaluations, to keep its own cost
    // small. A sweep that has begun is finished, so the loop overruns the second, and the rate
    // uses the time measured afterwards.
    while (Clock::now() - evalStart < std::chrono::seconds(1)) {
        for (std::size_t i = 0; i < samples.size(); i += 10) {
            agent.loadPosition(samples[i].board, samples[i].bar, samples[i].removed);
            valueSum += agent.positionValueAfterMove(1);
            ++evaluations;
        }
    }
    const double evalSeconds = std::chrono::duration<double>(Clock::now() - evalStart).count();

    std::vector<double> millis;
    millis.reserve(samples.size());
    std::size_t candidates = 0;
    std::size_t slowest = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const Decision& d = samples[i];
        // The time covers listing the moves and choosing among them; the chosen move itself is
        // discarded.
        const auto start = Clock::now();
        const auto moves = agent.rollDiceOver(d.roll, d.board, d.bar, d.removed);
        train::chooseForRivalLevel(agent, 2, moves, d.board, d.bar, d.removed, d.roll, 1);
        millis.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        candidates += moves.size();
        // This turn's time must already be in millis. The strict comparison keeps the earliest
        // turn when times are equal.
        slowest = millis[i] > millis[slowest] ? i : slowest;
    }
    const Decision& worst = samples[slowest];
    // The loop kept only times and counts, so the slowest turn's moves are listed again, outside
    // the timing.
    const auto worstMoves = agent.rollDiceOver(worst.roll, worst.board, worst.bar, worst.removed);
    std::unordered_set<NetworkInputKey, NetworkInputKeyHash> distinct;
    for (const BackgammonMove& move : worstMoves) {
        // Each move is made from the same start and taken back with its own hit record. Candidates
        // that give the network the same input share a key, so the set can be smaller than the
        // list.
        const HitRecord hits = agent.takeAction(move, 1);
        distinct.insert(networkInputKeyOf(agent, 0));
        agent.undoAction(move, 1, hits);
    }
    // The precision is 0 for the rate and changes to 3 within the same statement for the figures
    // after it.
    out << std::fixed << std::setprecision(0) << "opponent: " << evaluations / evalSeconds
        << " network evaluations/s, encoding included (" << kShippedNetwork << ", mean value "
        << std::setprecision(3) << valueSum / static_cast<double>(evaluations) << ")\n"
        << std::setprecision(3) << "opponent: level-2 decision over " << samples.size()
        << " turns of real games (seed " << kBenchSeed << "), "
        << static_cast<double>(candidates) / static_cast<double>(samples.size())
        << " candidates per turn: median " << percentile(millis, 0.5) << " ms, 99th percentile "
        << percentile(millis, 0.99) << " ms, maximum " << percentile(millis, 1.0) << " ms\n"
        << "opponent: slowest turn " << worst.roll[0] << '-' << worst.roll[1] << ", "
        << worstMoves.size() << " candidates, " << distinct.size() << " distinct positions\n";
}

// The coach's hint: every play of one turn ranked (0-ply all, 1-ply for the
// best eight, 2-ply for the best two within the evaluation budget), on one
// core, over a spread of the same turns.
constexpr std::size_t kHintSamples = 500;

void benchCoach(std::ostream& out) {
    NetworkEvaluator network;
    AIAgent agent;
    if (!network.load(shippedNetworkPath())) {
        out << "coach: the shipped network " << kShippedNetwork << " was not found\n";
        return;
    }
    // The ranker gets the network directly; the agent needs it too, for the level-2 games that
    // supply the turns.
    agent.useEvaluator(network);
    const std::vector<Decision> samples = decisionsFromGames(agent);
    analysis::PlayRanker ranker(network);
    std::vector<double> millis;
    std::size_t deepest = 0;
    // With 10000 turns and 500 wanted the step is 20, so turns 0, 20, 40 and so on are timed,
    // spread over all the games.
    const std::size_t step = samples.size() / kHintSamples;
    for (std::size_t i = 0; i < samples.size(); i += step) {
        const Decision& d = samples[i];
        // rank() reads the position from the agent, so it is loaded first, before the clock
        // starts.
        agent.loadPosition(d.board, d.bar, d.removed);
        const auto start = Clock::now();
        const auto plays = ranker.rank(agent, OWNER_RIVAL, d.roll);
        millis.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        // The condition covers the whole test: a turn counts once if its best play was searched to
        // 2 plies, and a turn without plays adds nothing.
        deepest += !plays.empty() && plays.front().plies == 2 ? 1 : 0;
    }
    out << std::fixed << std::setprecision(2) << "coach: hint over " << millis.size()
        << " turns of real games: median " << percentile(millis, 0.5) << " ms, 99th percentile "
        << percentile(millis, 0.99) << " ms, maximum " << percentile(millis, 1.0) << " ms; "
        << deepest << " reached 2-ply\n";
}

const RegisterCommand kBest{{"best", "The move the computer plays with the roll", defineBest}};
const RegisterCommand kDuel{
    {"duel", "The computer against the benchmark evaluator or another network", defineDuel}};
// Static objects in one file are built from top to bottom, so this section is registered ahead of
// the coach's.
const RegisterBenchSection kOpponentBench{{"opponent", benchOpponent}};
const RegisterBenchSection kCoachBench{{"coach", benchCoach}};

}  // namespace

}  // namespace bgtool
