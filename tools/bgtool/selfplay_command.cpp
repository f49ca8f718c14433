/*
 * Runs a number of random games from one seed and prints how often each side won, by kind of win,
 * and the mean length. The arguments are checked first, then the shared random source is seeded
 * once, and the games draw from it one after another. The first broken invariant ends the run with
 * a message naming the game and the seed, and no tallies are printed.
 */
#include <array>
#include <iomanip>
#include <ostream>
#include <random>

#include "command_arguments.h"
#include "command_registry.h"
#include "platform/services/random.h"
#include "random_game.h"

namespace bgtool {

namespace {

struct SideTally {
    std::array<int, 3> byKind{};  // single, gammon, backgammon

    int total() const { return byKind[0] + byKind[1] + byKind[2]; }
};

// Which side won and how, from the round's outcome.
void count(BOARD_STATE state, std::array<SideTally, 2>& tallies) {
    // A game still in play adds nothing, so the totals count finished games only.
    switch (state) {
        case USER_WON_SINGLE:
            ++tallies[OWNER_USER].byKind[0];
            break;
        case USER_WON_GAMMON:
            ++tallies[OWNER_USER].byKind[1];
            break;
        case USER_WON_BACKGAMMON:
            ++tallies[OWNER_USER].byKind[2];
            break;
        case RIVAL_WON_SINGLE:
            ++tallies[OWNER_RIVAL].byKind[0];
            break;
        case RIVAL_WON_GAMMON:
            ++tallies[OWNER_RIVAL].byKind[1];
            break;
        case RIVAL_WON_BACKGAMMON:
            ++tallies[OWNER_RIVAL].byKind[2];
            break;
        case BOARD_IN_PLAY:
            break;
    }
}

// Expects the number of games in args[0], which selfplay has already parsed. With that alone a
// seed is drawn; otherwise exactly `--seed S` must follow.
std::optional<std::uint32_t> readSeed(const Arguments& args, std::ostream& err) {
    if (args.size() == 1) {
        return std::random_device{}();
    }
    if (args.size() == 3 && args[1] == "--seed") {
        // Every seed a run reports, drawn ones included, can be given back.
        if (const auto seed = parseSeed(args[2])) {
            return seed;
        }
    }
    err << "error: selfplay takes N [--seed S], with S a non-negative integer\n";
    return std::nullopt;
}

int selfplay(const Arguments& args, std::ostream& out, std::ostream& err) {
    // The emptiness test guards args[0].
    const auto games = args.empty() ? std::nullopt : parseCount(args[0]);
    if (!games) {
        err << "error: selfplay takes N [--seed S], with N a non-negative integer\n";
        return kExitUsage;
    }
    const auto seed = readSeed(args, err);
    if (!seed) {
        return kExitUsage;
    }
    // Seeded once for the run, not per game: to reach game 7 again, use the same seed with N of at
    // least 7.
    engine::Random::seed(*seed);
    std::array<SideTally, 2> tallies{};
    // Games may last thousands of plies. At 4999 each, a 32-bit sum would overflow after about
    // 429,000 games.
    long long plies = 0;
    for (int game = 0; game < *games; ++game) {
        GameOutcome outcome;
        if (const auto failure = playRandomGame(outcome)) {
            err << "error: invariant broken in game " << game + 1 << " of seed " << *seed << ": "
                << *failure << '\n';
            return kExitFailure;
        }
        count(outcome.state, tallies);
        plies += outcome.plies;
    }
    out << "games " << *games << " seed " << *seed << '\n';
    for (int side : {OWNER_USER, OWNER_RIVAL}) {
        const SideTally& t = tallies[static_cast<std::size_t>(side)];
        // The space after "user" keeps both rows aligned.
        out << (side == OWNER_USER ? "user " : "rival") << " wins " << t.total() << ": single "
            << t.byKind[0] << " gammon " << t.byKind[1] << " backgammon " << t.byKind[2] << '\n';
    }
    // N may be 0, which prints 0.0 instead of dividing by zero. Three games of 170 plies in all
    // print 56.7.
    const double mean = *games > 0 ? static_cast<double>(plies) / *games : 0.0;
    out << "mean plies " << std::fixed << std::setprecision(1) << mean << '\n';
    return kExitOk;
}

const RegisterCommand kSelfplay{{"selfplay", "selfplay N [--seed S]", selfplay}};

}  // namespace

}  // namespace bgtool
