/*
 * Parses match text line by line into a match record, so that tests can compare what was written
 * with what was meant. read_match_text takes the header, then treats each further line as a game
 * heading, a score line, a result or a numbered line of moves. Numbered lines are split into the
 * player's and the computer's column, and each entry passes through cell and step_of down to
 * single points. Helpers report failure through an empty optional or false, and the first failure
 * discards the whole record.
 */
#include "match_text_reader.h"

#include <sstream>

namespace model_testing {

namespace mr = model::match_record;

namespace {

// Where the right column's entries start, counted after "  1) ".
constexpr std::size_t kRightColumnFrom = 20;
// Width of "  1) ": three places for the number, the bracket and a space.
constexpr std::size_t kNumberWidth = 5;

std::string trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    // Blank text ends here, since substr from npos would throw.
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

bool starts_with(const std::string& text, const std::string& start) {
    return text.rfind(start, 0) == 0;
}

bool ends_with(const std::string& text, const std::string& end) {
    // The size check comes first because the subtraction would wrap around for a text shorter than
    // its ending.
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

std::optional<int> number(const std::string& digits) {
    // Six digits at most keep stoi from overflowing, and the digit check rules out signs and
    // spaces: "999999" passes, "1000000" and "-1" do not.
    if (digits.empty() || digits.size() > 6 ||
        digits.find_first_not_of("0123456789") != std::string::npos) {
        return std::nullopt;
    }
    return std::stoi(digits);
}

std::optional<int> point(const std::string& word) {
    if (word == "bar") return mr::kBar;
    if (word == "off") return mr::kOff;
    return number(word);
}

// Splits a word such as "13/10*" into from 13, to 10 and a hit. The star has to go before the
// split, or "10*" would fail as a number.
std::optional<mr::step> step_of(std::string word) {
    mr::step s;
    s.hit = ends_with(word, "*");
    if (s.hit) word.pop_back();
    const std::size_t slash = word.find('/');
    if (slash == std::string::npos) return std::nullopt;
    const auto from = point(word.substr(0, slash));
    const auto to = point(word.substr(slash + 1));
    if (!from || !to) return std::nullopt;
    s.from = *from;
    s.to = *to;
    return s;
}

std::optional<mr::action> cell(const std::string& text, int side) {
    if (text == "Takes" || text == "Drops") {
        return mr::cube_action(text == "Takes" ? mr::action_kind::take : mr::action_kind::drop,
                               side);
    }
    // The trailing space belongs to the prefix, so that what remains, "2" in "Doubles => 2", is
    // digits only.
    const std::string doubles = "Doubles => ";
    if (starts_with(text, doubles)) {
        const auto cube = number(text.substr(doubles.size()));
        if (!cube) return std::nullopt;
        return mr::cube_action(mr::action_kind::double_offer, side, *cube);
    }
    // The length is tested before the three characters are indexed. "55:" is just long enough and
    // becomes a roll with an empty play, a dance.
    if (text.size() < 3 || text[2] != ':' || text[0] < '1' || text[0] > '6' || text[1] < '1' ||
        text[1] > '6') {
        return std::nullopt;
    }
    std::vector<mr::step> play;
    std::istringstream words(text.substr(3));
    std::string word;
    while (words >> word) {
        const auto s = step_of(word);
        if (!s) return std::nullopt;
        play.push_back(*s);
    }
    return mr::rolled(side, {text[0] - '0', text[1] - '0'}, std::move(play));
}

// "Name : 3": the name and the score.
std::optional<std::pair<std::string, int>> name_and_score(const std::string& text) {
    // The last " : " separates the score, so one inside this part of the line stays in the name.
    const std::size_t colon = text.rfind(" : ");
    if (colon == std::string::npos) return std::nullopt;
    const auto score = number(trimmed(text.substr(colon + 3)));
    if (!score) return std::nullopt;
    return std::pair{trimmed(text.substr(0, colon)), *score};
}

bool read_scores(const std::string& line, mr::record& match, mr::game& game) {
    // The player's score ends at the first run of spaces after his " : ".
    const std::size_t firstColon = line.find(" : ");
    if (firstColon == std::string::npos) return false;
    const std::size_t digits = line.find_first_not_of(' ', firstColon + 3);
    // Passes npos on when no digit follows the colon, so the single check below covers both a
    // missing score and a missing right half.
    const std::size_t gap = digits == std::string::npos ? digits : line.find(' ', digits);
    if (gap == std::string::npos) return false;
    const auto left = name_and_score(line.substr(0, gap));
    const auto right = name_and_score(line.substr(gap));
    if (!left || !right) return false;
    // Each game's score line sets the names again, so those of the last game remain.
    match.names = {left->first, right->first};
    game.score = {left->second, right->second};
    return true;
}

bool read_numbered(const std::string& line, mr::game& game) {
    // Index 3 must hold the bracket of "  1) ". The number itself is not compared with anything;
    // order comes from the lines.
    if (line.size() < kNumberWidth || line[kNumberWidth - 2] != ')') return false;
    const std::string content = line.substr(kNumberWidth);
    const std::size_t first = content.find_first_not_of(' ');
    std::string left;
    std::string right;
    // Text starting 20 or more places after the number means the player's column is empty, as when
    // the computer opens a game.
    if (first == std::string::npos || first >= kRightColumnFrom) {
        right = trimmed(content);
    } else {
        // Steps are separated by one space, so two in a row end the left entry. The search starts
        // at the entry because "Takes" has an extra space before it.
        const std::size_t gap = content.find("  ", first);
        left = trimmed(content.substr(0, gap));
        if (gap != std::string::npos) right = trimmed(content.substr(gap));
    }
    // The player's entry goes first: within a numbered line the left column was played before the
    // right.
    for (const auto& [entry, side] : {std::pair{left, mr::kPlayer}, {right, mr::kComputer}}) {
        if (entry.empty()) continue;
        const auto done = cell(entry, side);
        if (!done) return false;
        game.actions.push_back(*done);
    }
    return true;
}

}  // namespace

std::optional<mr::record> read_match_text(const std::string& text) {
    std::istringstream lines(text);
    std::string line;
    if (!std::getline(lines, line)) return std::nullopt;
    const std::string header = trimmed(line);
    const std::string pointMatch = " point match";
    if (!ends_with(header, pointMatch)) return std::nullopt;
    const auto length = number(header.substr(0, header.size() - pointMatch.size()));
    if (!length) return std::nullopt;
    mr::record match;
    match.length = *length;
    // Set by a game heading, so the next line that is not blank is read as the scores and not as
    // moves.
    bool expectScores = false;
    while (std::getline(lines, line)) {
        const std::string words = trimmed(line);
        if (words.empty()) continue;
        if (starts_with(words, "Game ")) {
            match.games.emplace_back();
            expectScores = true;
            continue;
        }
        if (match.games.empty()) return std::nullopt;
        mr::game& game = match.games.back();
        if (expectScores) {
            if (!read_scores(line, match, game)) return std::nullopt;
            expectScores = false;
        } else if (starts_with(words, "Wins ")) {
            const std::string andMatch = " and the match";
            const bool matchWon = ends_with(words, andMatch);
            // Cuts the number between "Wins " and the next space: "2" from "Wins 2 points".
            std::string points = words.substr(5, words.find(' ', 5) - 5);
            const auto won = number(points);
            if (!won) return std::nullopt;
            // The winner is told only by the column, so the indent is measured on the untrimmed
            // line: 6 is below 25 and means the player, 37 the computer.
            const std::size_t indent = line.find_first_not_of(' ');
            game.winner = indent < kNumberWidth + kRightColumnFrom ? mr::kPlayer : mr::kComputer;
            game.points = *won;
            if (matchWon) match.winner = game.winner;
        } else if (!read_numbered(line, game)) {
            return std::nullopt;
        }
    }
    return match;
}

}  // namespace model_testing
