#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine {

// A named rectangle on the atlas page, in page pixels, origin top left.
struct AtlasRegion {
    std::string name;
    int x = 0, y = 0, width = 0, height = 0;
};

// The atlas of a skeleton: one page picture cut into named regions.
struct SkeletonAtlas {
    std::string pagePicture;
    std::vector<AtlasRegion> regions;

    const AtlasRegion* find(const std::string& name) const;
};

// Reads the atlas text: the first non-empty line names the page picture,
// each further non-empty line is "name x y width height". On failure returns
// nothing and says why in `error` (one line).
std::optional<SkeletonAtlas> parseSkeletonAtlas(const std::string& text, std::string& error);

}  // namespace engine
