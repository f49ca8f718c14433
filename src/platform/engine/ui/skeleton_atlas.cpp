/*
 * Parses atlas text line by line into a page name and a list of regions, stopping at the first bad
 * line with a message in error. Regions are checked for a positive area and a unique name, but not
 * against the page's size, which is unknown here.
 */
#include "platform/engine/ui/skeleton_atlas.h"

#include <sstream>

namespace engine {
namespace {

// Also strips the carriage return that getline leaves on files with Windows line ends.
std::string trimmed(const std::string& line) {
    const auto first = line.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    const auto last = line.find_last_not_of(" \t\r");
    return line.substr(first, last - first + 1);
}

}  // namespace

// The pointer refers into regions, so it lasts only while the atlas lives and the list is
// unchanged.
const AtlasRegion* SkeletonAtlas::find(const std::string& name) const {
    for (const AtlasRegion& region : regions) {
        if (region.name == name) return &region;
    }
    return nullptr;
}

std::optional<SkeletonAtlas> parseSkeletonAtlas(const std::string& text, std::string& error) {
    SkeletonAtlas atlas;
    std::istringstream lines(text);
    std::string line;
    int lineNumber = 0;
    while (std::getline(lines, line)) {
        // Blank lines count too, so the number in a message matches the text.
        ++lineNumber;
        line = trimmed(line);
        if (line.empty()) continue;
        if (atlas.pagePicture.empty()) {
            atlas.pagePicture = line;
            continue;
        }
        std::istringstream fields(line);
        AtlasRegion region;
        std::string rest;
        // Exactly five fields must be present: a leftover field is an error, so "arm 0 0 32 6.5"
        // fails on the ".5" left after reading 6.
        if (!(fields >> region.name >> region.x >> region.y >> region.width >> region.height) ||
            (fields >> rest)) {
            error = "line " + std::to_string(lineNumber) + " is not \"name x y width height\"";
            return std::nullopt;
        }
        if (region.x < 0 || region.y < 0 || region.width <= 0 || region.height <= 0) {
            error = "region " + region.name + " has no area on the page";
            return std::nullopt;
        }
        if (atlas.find(region.name)) {
            error = "region " + region.name + " is listed twice";
            return std::nullopt;
        }
        atlas.regions.push_back(std::move(region));
    }
    if (atlas.pagePicture.empty()) {
        error = "no page picture";
        return std::nullopt;
    }
    return atlas;
}

}  // namespace engine
