/*
 * Writes a move in backgammon notation. formatMove first merges equal steps into counted entries,
 * then prints each entry through formatPlace, so a repeated step appears where it was first
 * played.
 */
#include "move_notation.h"

#include <vector>

#include "table/board_geometry.h"

namespace bgtool {

namespace {

struct WrittenStep {
    BackgammonMove::Step step;
    int count = 0;
};

bool sameStep(const BackgammonMove::Step& a, const BackgammonMove::Step& b) {
    // Element 2 is not compared, so steps that differ only there still merge.
    return a[0] == b[0] && a[1] == b[1] && a[3] == b[3];
}

}  // namespace

std::string formatPlace(int place, int side) {
    if (place == BackgammonMove::BAR) {
        return "bar";
    }
    if (place == BackgammonMove::REMOVED) {
        return "off";
    }
    return std::to_string(table::geometry::bear_off_distance(side, place));
}

std::string formatMove(const BackgammonMove& move, int side) {
    if (move.isEmpty()) {
        return "-";
    }
    std::vector<WrittenStep> written;
    for (const auto& step : move.steps) {
        bool merged = false;
        // Earlier entries are all searched, not just the last: 8/5 6/5 8/5 6/5 becomes "8/5(2)
        // 6/5(2)". A hit keeps steps apart, as in "8/5* 8/5".
        for (WrittenStep& w : written) {
            if (sameStep(w.step, step)) {
                ++w.count;
                merged = true;
                break;
            }
        }
        if (!merged) {
            written.push_back({step, 1});
        }
    }
    std::string text;
    for (const WrittenStep& w : written) {
        if (!text.empty()) {
            text += ' ';
        }
        text += formatPlace(w.step[0], side) + '/' + formatPlace(w.step[1], side);
        if (w.step[3] == BackgammonMove::HIT) {
            text += '*';
        }
        if (w.count > 1) {
            text += '(' + std::to_string(w.count) + ')';
        }
    }
    return text;
}

}  // namespace bgtool
