/*
 * Plays games of random moves one after another and reports who won, how, and the mean length. The
 * random source is seeded once, before the first game, and each game goes on from where the one
 * before left it. Each finished game's outcome goes through count into a tally for its side. The
 * first broken invariant ends the run with an error in place of the summary.
 */
#include <CLI/CLI.hpp>
#include <array>
#include <iomanip>
#include <memory>
#include <optional>
#include <ostream>
#include <random>

#include "command_arguments.h"
#include "command_line/value_checks.h"
#include "command_registry.h"
#include "platform/services/random.h"
#include "random_game.h"

namespace bgtool {

namespace {

// The wins of one side. count fills the three places by position and the summary prints them in
// the same order, so the order must stay the same in both.
struct SideTally {
    std::array<int, 3> byKind{};  // single, gammon, backgammon

    int total() const { return byKind[0] + byKind[1] + byKind[2]; }
};

// Which side won and how, from the round's outcome.
void count(BOARD_STATE state, std::array<SideTally, 2>& tallies) {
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
        // A game still in play belongs to neither side, so it would leave the two win totals short
        // of the number of games.
        case BOARD_IN_PLAY:
            break;
    }
}

// Without a seed one is drawn, and reported so that the run can be repeated.
int selfplay(int games, std::optional<std::uint32_t> given, std::ostream& out, std::ostream& err) {
    // The optional, not the value, tells whether a seed was given, so 0 is a seed like any other.
    const std::uint32_t seed = given ? *given : std::random_device{}();
    engine::Random::seed(seed);
    std::array<SideTally, 2> tallies{};
    long long plies = 0;
    for (int game = 0; game < games; ++game) {
        GameOutcome outcome;
        // To meet a failure in game 7 again, run at least 7 games with the reported seed: game 7
        // depends on the draws of the six before it.
        if (const auto failure = playRandomGame(outcome)) {
            err << "error: invariant broken in game " << game + 1 << " of seed " << seed << ": "
                << *failure << '\n';
            return kExitFailure;
        }
        count(outcome.state, tallies);
        plies += outcome.plies;
    }
    out << "games " << games << " seed " << seed << '\n';
    for (int side : {OWNER_USER, OWNER_RIVAL}) {
        const SideTally& t = tallies[static_cast<std::size_t>(side)];
        out << (side == OWNER_USER ? "user " : "rival") << " wins " << t.total() << ": single "
            << t.byKind[0] << " gammon " << t.byKind[1] << " backgammon " << t.byKind[2] << '\n';
    }
    // Zero games are allowed, and this keeps them from dividing by zero. Three games of 170 plies
    // in all give 56.7.
    const double mean = games > 0 ? static_cast<double>(plies) / games : 0.0;
    out << "mean plies " << std::fixed << std::setprecision(1) << mean << '\n';
    return kExitOk;
}

CommandRun defineSelfplay(CLI::App& command) {
    auto games = std::make_shared<int>(0);
    auto seed = std::make_shared<std::uint32_t>(0);
    command.add_option("N", *games, "Games to play")
        ->required()
        ->transform(command_line::decimalAtLeast(0));
    // Every seed a run reports, drawn ones included, can be given back.
    const CLI::Option* seedOption =
        addSeedOption(command, *seed)
            ->description("Seed of the dice (default: drawn, and reported)");
    return [games, seed, seedOption](std::ostream& out, std::ostream& err) {
        // The seed variable holds 0 both when 0 was given and when nothing was, so the option's
        // count has to decide. The option belongs to the command, which must still exist when this
        // runs.
        return selfplay(*games, seedOption->count() > 0 ? std::optional(*seed) : std::nullopt, out,
                        err);
    };
}

const RegisterCommand kSelfplay{
    {"selfplay", "N games of random moves, with invariant checks", defineSelfplay}};

}  // namespace

}  // namespace bgtool
