/*
 * Builds the match text from a record by appending to strings, without changing the record. The
 * length line comes first, then one block per game, in which actions are gathered into a left and
 * a right cell and written out as a numbered line when the next action no longer fits. The widths
 * below are shared by the names, the moves and the result line, which is what keeps the columns
 * aligned.
 */
#include "model/match_text.h"

#include <algorithm>
#include <cstddef>

namespace model::match_record {

namespace {

// "  1) ": the move number's width.
constexpr std::size_t kNumberWidth = 5;
// The left column's width; a longer entry still leaves two spaces before
// the right one.
constexpr std::size_t kColumnWidth = 31;
// With the leading space this gives 1 + 35 = 36 characters, the same as 5 + 31 on a numbered line,
// so the right name stands above the right column.
constexpr std::size_t kNameWidth = 35;

// Characters, not bytes: names are written in any script.
std::size_t shown_length(const std::string& text) {
    // In UTF-8 the continuation bytes have the form 10xxxxxx; skipping them counts each code point
    // once, so a two-byte letter counts as 1.
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

std::string padded(const std::string& text, std::size_t width) {
    // With a width of 31, a text of 10 gets 21 spaces, and one of 30 gets max(31, 32) - 30 = 2.
    const std::size_t length = shown_length(text);
    return text + std::string(std::max(width, length + 2) - length, ' ');
}

std::string roll_text(const action& done) {
    // The higher die comes first whatever the order rolled: 1 and 3 give "31:".
    const int high = std::max(done.dice[0], done.dice[1]);
    const int low = std::min(done.dice[0], done.dice[1]);
    std::string text = std::to_string(high) + std::to_string(low) + ":";
    for (const step& s : done.play) {
        text += ' ' + std::to_string(s.from) + '/' + std::to_string(s.to);
        if (s.hit) text += '*';
    }
    return text;
}

std::string action_text(const action& done) {
    switch (done.kind) {
        case action_kind::roll:
            return roll_text(done);
        case action_kind::double_offer:
            return " Doubles => " + std::to_string(done.cube);
        case action_kind::take:
            return " Takes";
        case action_kind::drop:
            return " Drops";
    }
    return {};
}

std::string numbered_line(int number, const std::string& left, const std::string& right) {
    std::string prefix = std::to_string(number) + ")";
    // The min keeps the unsigned subtraction from wrapping: "1)" gets two spaces, while "1000)"
    // gets none and pushes its line one character to the right.
    prefix = std::string(kNumberWidth - 1 - std::min(prefix.size(), kNumberWidth - 1), ' ') +
             prefix + ' ';
    std::string line = prefix + (right.empty() ? left : padded(left, kColumnWidth) + right);
    line.erase(line.find_last_not_of(' ') + 1);
    return line + '\n';
}

std::string game_text(const record& match, std::size_t index) {
    const game& played = match.games[index];
    std::string text = " Game " + std::to_string(index + 1) + '\n';
    text += ' ' + padded(match.names[0] + " : " + std::to_string(played.score[0]), kNameWidth) +
            match.names[1] + " : " + std::to_string(played.score[1]) + '\n';
    int number = 0;
    std::array<std::string, 2> cells;
    std::array<bool, 2> filled{false, false};
    // Does nothing when both cells are empty, so the call after the loop uses up no number in a
    // game without actions.
    const auto flush = [&] {
        if (!filled[0] && !filled[1]) return;
        text += numbered_line(++number, cells[0], cells[1]);
        cells = {};
        filled = {false, false};
    };
    for (const action& done : played.actions) {
        const std::size_t column = done.side == kPlayer ? 0 : 1;
        // A line holds the player's action, then the computer's.
        if (filled[column] || (column == 0 && filled[1])) flush();
        cells[column] = action_text(done);
        filled[column] = true;
    }
    flush();
    if (played.finished()) {
        std::string wins =
            " Wins " + std::to_string(played.points) + (played.points == 1 ? " point" : " points");
        const bool last = index + 1 == match.games.size();
        // A forfeited match was not decided by its last game, so the phrase is left out there.
        if (last && match.winner == played.winner && !match.forfeited) wins += " and the match";
        const std::size_t indent = kNumberWidth + (played.winner == kPlayer ? 0 : kColumnWidth);
        text += std::string(indent, ' ') + wins + '\n';
    }
    return text;
}

}  // namespace

std::string to_match_text(const record& match) {
    std::string text = ' ' + std::to_string(match.length) + " point match\n";
    for (std::size_t index = 0; index < match.games.size(); ++index) {
        text += '\n' + game_text(match, index);
    }
    return text;
}

}  // namespace model::match_record
