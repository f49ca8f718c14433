/*
 * Draws a position as text, two halves of twelve points with the bar between the sixth and seventh
 * column. drawBoard calls drawHalf for 13 to 24 and then for 12 down to 1, so 13 stands above 12
 * and 24 above 1.
 */
#include "board_diagram.h"

#include <algorithm>
#include <functional>
#include <iomanip>
#include <sstream>

namespace bgtool {

namespace {

constexpr int kRowsPerHalf = 5;

// The engine's point for the side on roll's own point number 1..24.
std::size_t enginePoint(int ownNumber) {
    return static_cast<std::size_t>(24 - ownNumber);
}

// Rows count from the board's edge, starting at 1. A stack of seven shows four marks and then " 7"
// in row 5, in place of the fifth mark.
std::string cell(const std::vector<int>& stack, int row) {
    const int count = static_cast<int>(stack.size());
    if (count < row) {
        return row == 1 ? " ." : "  ";
    }
    if (row == kRowsPerHalf && count > kRowsPerHalf) {
        std::ostringstream number;
        number << std::setw(2) << count;
        return number.str();
    }
    // Two unequal neighbours are enough to prove that a stack has mixed owners.
    if (std::adjacent_find(stack.begin(), stack.end(), std::not_equal_to<>()) != stack.end()) {
        return " #";
    }
    return stack.back() == OWNER_RIVAL ? " X" : " O";
}

// One half of the board: own point numbers from `first` counting by `step`.
void drawHalf(std::ostringstream& out, const TablePosition& p, int first, int step, bool top) {
    const auto numbers = [&](std::ostringstream& line) {
        for (int i = 0; i < 12; ++i) {
            line << (i == 6 ? " |" : "") << std::setw(3) << first + step * i;
        }
        line << '\n';
    };
    if (top) {
        numbers(out);
    }
    for (int r = 0; r < kRowsPerHalf; ++r) {
        // Row 1 comes first in the top half and last in the bottom half, so stacks grow from both
        // edges towards the middle.
        const int row = top ? r + 1 : kRowsPerHalf - r;
        for (int i = 0; i < 12; ++i) {
            // A space and a two-character cell match the width of 3 used for the point numbers.
            out << (i == 6 ? " |" : "") << ' ' << cell(p.board[enginePoint(first + step * i)], row);
        }
        out << '\n';
    }
    if (!top) {
        numbers(out);
    }
}

}  // namespace

std::string drawBoard(const TablePosition& p) {
    std::ostringstream out;
    drawHalf(out, p, 13, 1, true);
    out << '\n';
    drawHalf(out, p, 12, -1, false);
    out << "bar: X " << p.bar[OWNER_RIVAL].size() << "  O " << p.bar[OWNER_USER].size()
        << "    off: X " << p.removed[OWNER_RIVAL].size() << "  O " << p.removed[OWNER_USER].size()
        << '\n';
    out << "pips: X (on roll) " << p.pipCount(OWNER_RIVAL) << "  O " << p.pipCount(OWNER_USER)
        << '\n';
    return out.str();
}

}  // namespace bgtool
