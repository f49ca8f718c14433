// The review of a recorded match on the command line: the figures the
// review screen shows and the time it took, on one core.

#include <CLI/CLI.hpp>
#include <algorithm>
#include <chrono>
#include <iomanip>
#include <memory>
#include <ostream>
#include <sstream>

#include "analysis/match_review.h"
#include "command_line/quoted_text.h"
#include "command_registry.h"
#include "model/storage/storage.h"
#include "record_file.h"
#include "review/kept_reviews.h"
#include "rules/network_evaluator.h"
#include "shipped_network.h"

namespace bgtool {

namespace {

namespace mr = model::match_record;

// The bar and the borne-off tray are special values in a step, so they must be caught before the
// number is printed as a point.
std::string pointName(int point) {
    if (point == mr::kBar) return "bar";
    if (point == mr::kOff) return "off";
    return std::to_string(point);
}

// Joins the steps with spaces and stars the hits: 13 to 7 with a hit, then 8 to 7, gives "13/7*
// 8/7". An empty play is a turn without a move and still gets a text.
std::string playText(const std::vector<mr::step>& play) {
    if (play.empty()) return "(no move)";
    std::string text;
    for (const mr::step& s : play) {
        if (!text.empty()) text += ' ';
        text += pointName(s.from) + "/" + pointName(s.to) + (s.hit ? "*" : "");
    }
    return text;
}

// What was done, in the words of the worst-decisions list. A roll puts its dice before the play,
// so 3 and 1 played 8 to 5 and 6 to 5 read "31: 8/5 6/5".
std::string actionText(const analysis::ReviewedAction& action) {
    switch (action.kind) {
        case mr::action_kind::roll:
            return std::to_string(action.dice[0]) + std::to_string(action.dice[1]) + ": " +
                   playText(action.played);
        case mr::action_kind::double_offer:
            return "doubles";
        case mr::action_kind::take:
            return "takes";
        case mr::action_kind::drop:
            return "passes";
    }
    return "";
}

// The counterpart of actionText: what the analysis advises for the same action. Take and drop
// share the last line, because both answer a double and takeAdvised settles which answer was
// right.
std::string bestText(const analysis::ReviewedAction& action) {
    if (action.kind == mr::action_kind::roll) return playText(action.best);
    if (action.kind == mr::action_kind::double_offer) {
        return std::string(analysis::cubeActionName(action.cubeAdvice));
    }
    return action.takeAdvised ? "take" : "pass";
}

// One row of the table. A width holds for one field, but alignment, precision and sign stay set on
// the stream, so the row goes back to right alignment after the name and drops the plus sign after
// the luck; otherwise later counts would be printed with a plus.
void summaryLine(std::ostream& out, const std::string& who, const analysis::SideSummary& s) {
    out << "  " << std::left << std::setw(10) << who << std::right << std::setw(9) << s.decisions
        << std::setw(11) << std::fixed << std::setprecision(1) << s.errorRate << std::setw(9)
        << s.doubtful << std::setw(5) << s.bad << std::setw(9) << s.veryBad << std::setw(10)
        << std::showpos << std::setprecision(3) << s.luck << std::noshowpos << "\n";
}

// Reads the record, reviews it step by step against the clock, times a reopening from the kept
// figures, then prints the totals, a table for each game, one for the match and the worst
// decisions. The record is read before the network is loaded, so an unreadable record is reported
// first.
int reviewRecord(const std::string& path, std::size_t index, std::ostream& out, std::ostream& err) {
    const auto match = readRecord(rwfile::readFile(path), index);
    if (!match) {
        err << "error: RECORD: " << command_line::shortQuote(path)
            << " holds no readable match record" << (index > 0 ? " at that --match" : "") << "\n";
        return kExitFailure;
    }
    NetworkEvaluator network;
    if (!network.load(shippedNetworkPath())) {
        err << "error: the shipped network " << kShippedNetwork << " was not found\n";
        return kExitFailure;
    }
    using Clock = std::chrono::steady_clock;
    // The total time starts before the reviewer is built, so it covers its construction, every
    // step and finish, but not the loading of the network.
    const auto start = Clock::now();
    analysis::MatchReviewer reviewer(*match, network);
    // The longest single action: what a frame waits for where the review
    // shares the frame's thread.
    double slowestMillis = 0.0;
    // The clock is read anew before each step, so a measurement spans one step. The last call,
    // which returns false, ends the loop and is not measured.
    for (auto before = Clock::now(); reviewer.step(); before = Clock::now()) {
        slowestMillis =
            std::max(slowestMillis,
                     std::chrono::duration<double, std::milli>(Clock::now() - before).count());
    }
    const std::optional<analysis::MatchReview> review = reviewer.finish();
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    // What opening the review again costs: its kept figures over the replayed record.
    const review::KeptReview kept = review::kept_of(*review);
    // Timed apart from the review: this interval holds the restoring and not the making of the
    // kept figures.
    const auto reopened = Clock::now();
    const bool restores = review::restored(*match, kept).has_value();
    const double reopenMillis =
        std::chrono::duration<double, std::milli>(Clock::now() - reopened).count();

    std::size_t actions = 0;
    for (const analysis::GameReview& game : review->games) actions += game.actions.size();
    out << (match->length > 0 ? std::to_string(match->length) + "-point match" : "money game")
        << ", " << review->games.size() << (review->games.size() == 1 ? " game, " : " games, ")
        << actions << " actions, reviewed in " << std::fixed << std::setprecision(2) << seconds
        << " s ("
        << (review->atScore ? "equity from the match-winning chance at the score"
                            : "cubeless money equity")
        << ")\n"
        << "slowest action " << std::setprecision(1) << slowestMillis
        << " ms; kept, it opens again in " << reopenMillis << " ms"
        << (restores ? "" : " (but does not fit the record)") << "\n";
    // Prints the heading and both sides, and serves the games and the whole match alike. Side 0 is
    // the player and side 1 the computer; those words stand in where the record has no name.
    const auto table = [&out, &match](const std::array<analysis::SideSummary, 2>& sides) {
        out << "  " << std::left << std::setw(10) << "" << std::right
            << " decisions error rate doubtful  bad very bad      luck\n";
        summaryLine(out, match->names[0].empty() ? "player" : match->names[0], sides[0]);
        summaryLine(out, match->names[1].empty() ? "computer" : match->names[1], sides[1]);
    };
    for (std::size_t g = 0; g < review->games.size(); ++g) {
        const analysis::GameReview& game = review->games[g];
        out << "game " << g + 1 << " at " << game.score[0] << "-" << game.score[1]
            << (game.crawford ? " (Crawford)" : "") << ":\n";
        table(game.sides);
    }
    out << "match:\n";
    table(review->sides);
    out << "the player's worst decisions:\n";
    // An entry marked missedDouble is about the double not offered at that action, not about the
    // action itself. It therefore shows the cube advice and compares the equities without and with
    // the double, where other entries compare the played and the best equity.
    for (const analysis::ActionRef& ref : review->worst) {
        const analysis::ReviewedAction& a = review->at(ref);
        const bool missed = ref.missedDouble;
        // Game and action are indexes from 0 and are printed from 1. The equities carry a sign,
        // the loss does not.
        out << "  game " << ref.game + 1 << ", action " << ref.action + 1 << ": "
            << (missed ? "no double" : actionText(a)) << "  best "
            << (missed ? std::string(analysis::cubeActionName(a.cubeAdvice)) : bestText(a)) << "  ("
            << std::showpos << std::setprecision(3) << (missed ? a.noDoubleEquity : a.playedEquity)
            << " against " << (missed ? a.doubleEquity : a.bestEquity) << std::noshowpos
            << ", loss " << review->lossOf(ref) << ")  " << a.positionId << ":" << a.matchId
            << "\n";
    }
    return kExitOk;
}

// The options write into these variables when the command line is parsed, after this function has
// returned. The returned callable shares their ownership, which keeps them alive until it runs.
CommandRun defineReview(CLI::App& command) {
    auto path = std::make_shared<std::string>();
    auto index = std::make_shared<std::size_t>(0);
    command
        .add_option("RECORD", *path,
                    "A match record, or the list of finished matches (the last is reviewed)")
        ->required();
    // Zero is refused here because it is the default that stands for the last match.
    command.add_option("--match", *index, "Which match of the list, counted from 1 (the oldest)")
        ->check(CLI::PositiveNumber);
    return [path, index](std::ostream& out, std::ostream& err) {
        return reviewRecord(*path, *index, out, err);
    };
}

const RegisterCommand kReview{
    {"review", "The review of a recorded match: error rates, luck, the worst decisions",
     defineReview}};

}  // namespace

}  // namespace bgtool
