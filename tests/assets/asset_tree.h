// The built asset tree as the game sees it: one bucket at a time, through the
// game's own search-path lookup.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "sprite_sheet.h"

namespace asset_test {

struct Bucket {
    std::string folder;  // "1x" .. "4x"
    double scale;        // bucket width / 960
};

const std::vector<Bucket>& buckets();

// Points the engine's search paths at `bucket` in the tree at BG_ASSET_ROOT.
void useBucket(const Bucket& bucket);

// Full path of a name through the current search paths, "" when it is missing.
std::string resolve(const std::string& name);

// Every sheet of the current bucket that `names` lists, by name.
std::map<std::string, SpriteSheet> loadSheets(const std::vector<std::string>& names,
                                              std::vector<std::string>& errors);

std::string readText(const std::string& fullPath);

}  // namespace asset_test
