/*
 * Turns the analyser's moves and numbers into the strings the coach shows, keeping no state. A
 * play is written step by step with its places named from the mover's side, and a line of the list
 * joins rank, notation and loss. For the cube, a localized verdict is chosen first, then the
 * figures are formatted as chances or equities and joined behind it; advice to the taker first
 * turns the doubler's figures round.
 */
#include "match/panels/hint_texts.h"

#include <cmath>
#include <cstdio>

#include "services/localization.h"
#include "table/board_geometry.h"

namespace hint_texts {

namespace {

std::string place_name(int place, int side) {
    if (place == BackgammonMove::BAR) return "bar";
    if (place == BackgammonMove::REMOVED) return "off";
    // Point 1 is the mover's last point before bearing off.
    return std::to_string(table::geometry::bear_off_distance(side, place));
}

// A chance is a share of one, so 0.5634 at a score reads "56.3%"; an equity keeps its sign, so
// 0.25 reads "+0.250".
std::string figure(double value, bool atScore) {
    char text[32];
    if (atScore) {
        std::snprintf(text, sizeof text, "%.1f%%", 100.0 * value);
    } else {
        std::snprintf(text, sizeof text, "%+.3f", value);
    }
    return text;
}

std::string with_figures(const std::string& verdict, const std::string& first,
                         const std::string& second, const std::string& third) {
    std::string text = verdict + ":  " + first + "  " + second;
    if (!third.empty()) text += "  " + third;
    return text;
}

}  // namespace

std::string play_notation(const BackgammonMove& move, int side) {
    if (move.steps.empty()) return "-";
    std::string text;
    for (const BackgammonMove::Step& step : move.steps) {
        if (!text.empty()) text += ' ';
        text += place_name(step[0], side) + '/' + place_name(step[1], side);
        if (step[3] == BackgammonMove::HIT) text += '*';
    }
    return text;
}

// Rounding comes before the test of the sign: 0.512 against 0.4703 gives 41.7 and so 42, while a
// play equal to or above the best gives 0.
int loss_millis(double bestEquity, double equity) {
    const double loss = std::round(1000.0 * (bestEquity - equity));
    return loss > 0 ? static_cast<int>(loss) : 0;
}

std::string play_line(std::size_t rank, const BackgammonMove& move, int side, int lossMillis) {
    return std::to_string(rank) + ". " + play_notation(move, side) + "   " +
           (lossMillis == 0 ? std::string("0") : "-" + std::to_string(lossMillis));
}

std::string double_advice(const analysis::CubeDecision& decision, bool atScore) {
    // Stays the verdict for every action not tested below.
    const char* verdict = "HINT_NO_DOUBLE";
    if (decision.action == analysis::CubeAction::DoubleTake ||
        decision.action == analysis::CubeAction::DoublePass) {
        verdict = "HINT_DOUBLE";
    } else if (decision.action == analysis::CubeAction::TooGood) {
        verdict = "HINT_TOO_GOOD";
    }
    return with_figures(
        Localization::localize(verdict),
        Localization::localize("HINT_FIGURE_NO_DOUBLE", figure(decision.noDouble, atScore)),
        Localization::localize("HINT_FIGURE_TAKE", figure(decision.doubleTake, atScore)),
        Localization::localize("HINT_FIGURE_PASS", figure(decision.doublePass, atScore)));
}

// At a score the doubler's 0.7 is the taker's 0.3; for money +0.6 becomes -0.6. The empty third
// figure is left out of the line.
std::string take_advice(const analysis::CubeDecision& doublers, bool atScore) {
    // The taker's side of the doubler's figures.
    const auto taker = [atScore](double value) { return atScore ? 1.0 - value : -value; };
    return with_figures(
        Localization::localize(doublers.take ? "HINT_TAKE" : "HINT_PASS"),
        Localization::localize("HINT_FIGURE_TAKE", figure(taker(doublers.doubleTake), atScore)),
        Localization::localize("HINT_FIGURE_PASS", figure(taker(doublers.doublePass), atScore)),
        "");
}

}  // namespace hint_texts
