#include "match_text_reader.h"

#include <regex>
#include <sstream>

namespace model_testing {

namespace mr = model::match_record;

namespace {

// Where the right column's entries start, counted after "  1) ".
constexpr std::size_t kRightColumnFrom = 20;

std::string trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::optional<int> point(const std::string& word) {
    if (word == "bar") return mr::kBar;
    if (word == "off") return mr::kOff;
    if (word.empty() || word.find_first_not_of("0123456789") != std::string::npos) {
        return std::nullopt;
    }
    return std::stoi(word);
}

std::optional<mr::action> cell(const std::string& text, int side) {
    static const std::regex doubles(R"(Doubles => (\d+))");
    static const std::regex roll(R"(([1-6])([1-6]):(.*))");
    static const std::regex step(R"(([0-9a-z]+)/([0-9a-z]+)(\*?))");
    std::smatch found;
    mr::action done;
    done.side = side;
    if (text == "Takes" || text == "Drops") {
        done.kind = text == "Takes" ? mr::action_kind::take : mr::action_kind::drop;
        return done;
    }
    if (std::regex_match(text, found, doubles)) {
        done.kind = mr::action_kind::double_offer;
        done.cube = std::stoi(found[1]);
        return done;
    }
    if (!std::regex_match(text, found, roll)) return std::nullopt;
    done.dice = {std::stoi(found[1]), std::stoi(found[2])};
    std::istringstream words(found[3].str());
    std::string word;
    while (words >> word) {
        std::smatch parts;
        if (!std::regex_match(word, parts, step)) return std::nullopt;
        const auto from = point(parts[1]);
        const auto to = point(parts[2]);
        if (!from || !to) return std::nullopt;
        done.play.push_back({*from, *to, parts[3].length() == 1});
    }
    return done;
}

}  // namespace

std::optional<mr::record> read_match_text(const std::string& text) {
    static const std::regex header(R"(\s*(\d+) point match\s*)");
    static const std::regex gameLine(R"(\s*Game (\d+)\s*)");
    static const std::regex scores(R"(\s*(.+?) : (\d+)\s+(.+?) : (\d+)\s*)");
    static const std::regex numbered(R"(\s*\d+\) (.*))");
    static const std::regex wins(R"(( *)Wins (\d+) points?( and the match)?\s*)");
    std::istringstream lines(text);
    std::string line;
    std::smatch found;
    if (!std::getline(lines, line) || !std::regex_match(line, found, header)) return std::nullopt;
    mr::record match;
    match.length = std::stoi(found[1]);
    bool expectScores = false;
    while (std::getline(lines, line)) {
        if (trimmed(line).empty()) continue;
        if (std::regex_match(line, found, gameLine)) {
            match.games.emplace_back();
            expectScores = true;
            continue;
        }
        if (match.games.empty()) return std::nullopt;
        mr::game& game = match.games.back();
        if (expectScores) {
            if (!std::regex_match(line, found, scores)) return std::nullopt;
            match.names = {found[1], found[3]};
            game.score = {std::stoi(found[2]), std::stoi(found[4])};
            expectScores = false;
        } else if (std::regex_match(line, found, wins)) {
            const auto indent = static_cast<std::size_t>(found[1].length());
            game.winner = indent < 5 + kRightColumnFrom ? mr::kPlayer : mr::kComputer;
            game.points = std::stoi(found[2]);
            if (found[3].matched) match.winner = game.winner;
        } else if (std::regex_match(line, found, numbered)) {
            const std::string content = found[1];
            const std::size_t first = content.find_first_not_of(' ');
            std::string left;
            std::string right;
            if (first == std::string::npos || first >= kRightColumnFrom) {
                right = trimmed(content);
            } else {
                const std::size_t gap = content.find("  ", first);
                left = trimmed(content.substr(0, gap));
                if (gap != std::string::npos) right = trimmed(content.substr(gap));
            }
            for (const auto& [entry, side] :
                 {std::pair{left, mr::kPlayer}, {right, mr::kComputer}}) {
                if (entry.empty()) continue;
                const auto done = cell(entry, side);
                if (!done) return std::nullopt;
                game.actions.push_back(*done);
            }
        } else {
            return std::nullopt;
        }
    }
    return match;
}

}  // namespace model_testing
