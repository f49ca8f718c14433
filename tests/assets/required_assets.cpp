/*
 * Turns the text of the art list into file, sheet and frame names. Each line is split into a kind,
 * a name and optional sheets, and the name goes through expandName, so one line can yield many
 * entries. A line that makes no sense is kept in errors and reading goes on.
 */
#include "required_assets.h"

#include <cstdio>
#include <sstream>

namespace asset_test {

std::vector<std::string> expandName(const std::string& pattern) {
    const std::size_t open = pattern.find('{');
    // Each search starts at the previous hit, so dots ahead of the brace don't count.
    const std::size_t dots = pattern.find("..", open == std::string::npos ? 0 : open);
    const std::size_t close = pattern.find('}', dots == std::string::npos ? 0 : dots);
    if (open == std::string::npos || dots == std::string::npos || close == std::string::npos) {
        return {pattern};
    }
    const std::string from = pattern.substr(open + 1, dots - open - 1);
    const std::string to = pattern.substr(dots + 2, close - dots - 2);
    const bool twoDigits = from.size() > 1 && from[0] == '0';
    std::vector<std::string> out;
    try {
        const int first = std::stoi(from);
        const int last = std::stoi(to);
        // The recursion expands later ranges too: a{1..2}b{1..2} gives a1b1, a1b2, a2b1 and a2b2.
        for (int n = first; n <= last; ++n) {
            char number[16];
            std::snprintf(number, sizeof number, twoDigits ? "%02d" : "%d", n);
            for (const std::string& rest : expandName(pattern.substr(close + 1))) {
                out.push_back(pattern.substr(0, open) + number + rest);
            }
        }
    } catch (const std::exception&) {
        // stoi throws when an end has no leading number or is too large for an int.
        return {pattern};
    }
    return out;
}

RequiredAssets parseRequiredAssets(const std::string& text) {
    RequiredAssets list;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream words(line);
        std::string kind;
        std::string name;
        if (!(words >> kind) || kind[0] == '#') {
            continue;
        }
        if (!(words >> name)) {
            list.errors.push_back(line);
            continue;
        }
        std::vector<std::string> sheets;
        for (std::string sheet; words >> sheet;) {
            sheets.push_back(sheet);
        }
        for (const std::string& expanded : expandName(name)) {
            // Files and sheets stand alone, while a frame must name at least one sheet.
            if (kind == "file" && sheets.empty()) {
                list.files.push_back(expanded);
            } else if (kind == "sheet" && sheets.empty()) {
                list.sheets.push_back(expanded);
            } else if (kind == "frame" && !sheets.empty()) {
                list.frames.push_back({expanded, sheets});
            } else {
                list.errors.push_back(line);
            }
        }
    }
    return list;
}

}  // namespace asset_test
