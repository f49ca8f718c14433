/*
 * Turns shares and counts into the strings the statistics show. Shares arrive as fractions of 1,
 * and two private helpers multiply them by 100, one rounding to whole percents and one to a single
 * decimal.
 */
#include "economy/statistics/figure_texts.h"

#include <cmath>
#include <cstdio>

namespace figure_texts {

namespace {

std::string one_decimal(double share) {
    char text[16];
    std::snprintf(text, sizeof text, "%.1f", 100 * share);
    return text;
}

std::string whole(double share) {
    // Rounds to the nearest: 0.596 gives 60, where a bare cast would cut it to 59.
    return std::to_string(static_cast<int>(std::lround(100 * share)));
}

}  // namespace

std::string percent(double share) {
    return whole(share) + " %";
}

std::string level_line(int matchesWon, int matchesPlayed, const model::win_rate& games) {
    std::string text = std::to_string(matchesWon) + "/" + std::to_string(matchesPlayed) + " · " +
                       std::to_string(games.won) + "/" + std::to_string(games.played) + " · ";
    // Without games there is no rate to show, so the line ends here.
    if (games.played == 0) return text + "-";
    text += percent(games.share);
    if (games.low && games.high)
        text += " (" + whole(*games.low) + "-" + percent(*games.high) + ")";
    return text;
}

std::string faces_line(const model::dice_fairness& dice) {
    std::string text;
    for (const double share : dice.face_share) {
        if (!text.empty()) text += ' ';
        text += one_decimal(share);
    }
    return text;
}

std::string share_with_decimal(double share) {
    return one_decimal(share) + " %";
}

std::string signed_equity(double equity) {
    // Room for the widest float a document can hold.
    char text[64];
    std::snprintf(text, sizeof text, "%+.3f", equity);
    const std::string written = text;
    // Compared after rounding, so -0.0004, printed as "-0.000", also loses its sign.
    if (written == "+0.000" || written == "-0.000") return "0.000";
    return written;
}

}  // namespace figure_texts
