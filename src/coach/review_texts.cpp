/*
 * Turns the figures and decisions of a reviewed match into the localized strings a screen shows.
 * Small formatters at the bottom handle numbers, dice and plays; the line builders join their
 * results into list rows, a heading and the lines for the best and the actual choice. The
 * functions keep no state and read only their arguments and the localized texts. The missedDouble
 * flag runs through the line builders because one reviewed action can be told in two ways: as the
 * play or cube action itself, or as the double not offered before the roll, which has equities and
 * a loss of its own.
 */
#include "coach/review_texts.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "match/panels/hint_texts.h"
#include "services/localization.h"

namespace review_texts {

namespace {

namespace mr = model::match_record;

constexpr const char* kSeparator = "  ·  ";

// One decimal, or three with the sign, or a whole number with the sign.
std::string one_decimal(double value) {
    char text[48];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

std::string signed_three_decimals(double value) {
    char text[48];
    std::snprintf(text, sizeof text, "%+.3f", value);
    return text;
}

// Only the plus is added here, since to_string writes the minus itself; zero gets no sign.
std::string signed_whole(long value) {
    return (value > 0 ? "+" : "") + std::to_string(value);
}

// A move without steps gets a text of its own instead of empty notation.
std::string play_words(const BackgammonMove& move, int side) {
    if (move.steps.empty()) return Localization::localize("REVIEW_NO_PLAY");
    return hint_texts::play_notation(move, side);
}

// Whether the opponent should take or pass makes no difference to the advice on offering, so both
// double cases share one key.
const char* offer_advice_key(analysis::CubeAction action) {
    switch (action) {
        case analysis::CubeAction::DoubleTake:
        case analysis::CubeAction::DoublePass:
            return "HINT_DOUBLE";
        case analysis::CubeAction::TooGood:
            return "HINT_TOO_GOOD";
        case analysis::CubeAction::NoDouble:
            break;
    }
    return "HINT_NO_DOUBLE";
}

bool lost_something(const analysis::ReviewedAction& action) {
    return action.judged && std::lround(1000.0 * action.loss) > 0;
}

}  // namespace

std::string error_rate(const analysis::SideSummary& side) {
    return one_decimal(side.errorRate);
}

// Luck is shown in signed thousandths: 0.042 becomes "+42", -0.042 becomes "-42".
std::string luck(const analysis::SideSummary& side) {
    return signed_whole(std::lround(1000.0 * side.luck));
}

std::string equity(double value) {
    return signed_three_decimals(value);
}

// Thousandths without a sign, with negative values raised to 0; callers put the minus in front
// where they want one. lround returns long, so the zero must be 0L for std::max to compile.
std::string loss(double value) {
    return std::to_string(std::max(0L, std::lround(1000.0 * value)));
}

// The higher die comes first whatever the order rolled: 4 and 6 give "64".
std::string dice(const analysis::ReviewedAction& action) {
    const int high = std::max(action.dice[0], action.dice[1]);
    const int low = std::min(action.dice[0], action.dice[1]);
    return std::to_string(high) + std::to_string(low);
}

std::string played(const analysis::ReviewedAction& action) {
    switch (action.kind) {
        case mr::action_kind::roll:
            return play_words(action.playedMove, action.side);
        case mr::action_kind::double_offer:
            return Localization::localize("HINT_DOUBLE");
        case mr::action_kind::take:
            return Localization::localize("HINT_TAKE");
        case mr::action_kind::drop:
            return Localization::localize("HINT_PASS");
    }
    return {};
}

std::string best(const analysis::ReviewedAction& action) {
    switch (action.kind) {
        case mr::action_kind::roll:
            return play_words(action.bestMove, action.side);
        case mr::action_kind::double_offer:
            return Localization::localize(offer_advice_key(action.cubeAdvice));
        // The answer to a double depends on the advice alone, so a wrong drop still yields the
        // take text.
        case mr::action_kind::take:
        case mr::action_kind::drop:
            return Localization::localize(action.takeAdvised ? "HINT_TAKE" : "HINT_PASS");
    }
    return {};
}

std::string side_name(int side) {
    return Localization::localize(side == mr::kPlayer ? "REVIEW_YOU" : "REVIEW_COMPUTER");
}

namespace {

// "64: 24/18 13/9" or "Double", then the loss; or the double missed before
// the roll with what it lost.
std::string decision_text(const analysis::ReviewedAction& action, bool missedDouble) {
    if (missedDouble) {
        return Localization::localize("HINT_NO_DOUBLE") + "   -" + loss(action.missedLoss);
    }
    std::string text = action.kind == mr::action_kind::roll ? dice(action) + ": " + played(action)
                                                            : played(action);
    if (lost_something(action)) text += "   -" + loss(action.loss);
    return text;
}

}  // namespace

std::string move_line(const analysis::ReviewedAction& action, std::size_t number,
                      bool missedDouble) {
    return std::to_string(number) + ". " + side_name(action.side) + "  " +
           decision_text(action, missedDouble);
}

// Names no side, unlike move_line. Game and number are printed as given, so a caller counting from
// 0 must add one first.
std::string worst_line(const analysis::ReviewedAction& action, std::size_t game, std::size_t number,
                       bool missedDouble) {
    return Localization::localize("REVIEW_GAME", std::to_string(game)) + kSeparator +
           std::to_string(number) + ". " + decision_text(action, missedDouble);
}

std::string heading(const analysis::ReviewedAction& action, std::size_t game, std::size_t number,
                    bool missedDouble) {
    std::string text = Localization::localize("REVIEW_GAME", std::to_string(game)) + kSeparator +
                       Localization::localize("REVIEW_MOVE", std::to_string(number)) + kSeparator +
                       side_name(action.side);
    // A missed double was decided before the dice were thrown, so they are left out.
    if (action.kind == mr::action_kind::roll && !missedDouble) text += kSeparator + dice(action);
    return text;
}

std::string best_line(const analysis::ReviewedAction& action, bool missedDouble) {
    // The best choice here is the cube action, so its equity is doubleEquity; bestEquity goes with
    // the action itself.
    if (missedDouble) {
        return Localization::localize("REVIEW_BEST") + ":  " +
               Localization::localize(offer_advice_key(action.cubeAdvice)) + "   " +
               Localization::localize("REVIEW_EQUITY", equity(action.doubleEquity));
    }
    std::string text = Localization::localize("REVIEW_BEST") + ":  " + best(action);
    if (action.judged) {
        text += "   " + Localization::localize("REVIEW_EQUITY", equity(action.bestEquity));
    }
    return text;
}

std::string played_line(const analysis::ReviewedAction& action, bool missedDouble) {
    if (missedDouble) {
        return Localization::localize("REVIEW_PLAYED") + ":  " +
               Localization::localize("HINT_NO_DOUBLE") + "   " +
               Localization::localize("REVIEW_EQUITY", equity(action.noDoubleEquity)) + "   " +
               Localization::localize("REVIEW_LOSS", loss(action.missedLoss));
    }
    std::string text = Localization::localize("REVIEW_PLAYED") + ":  " + played(action);
    // An unjudged action shows just what was played, with neither equity nor loss.
    if (action.judged) {
        text += "   " + Localization::localize("REVIEW_EQUITY", equity(action.playedEquity));
    }
    if (lost_something(action)) {
        text += "   " + Localization::localize("REVIEW_LOSS", loss(action.loss));
    }
    return text;
}

std::string ids_line(const analysis::ReviewedAction& action) {
    return Localization::localize("REVIEW_POSITION_ID") + ": " + action.positionId + kSeparator +
           Localization::localize("REVIEW_MATCH_ID") + ": " + action.matchId;
}

}  // namespace review_texts
