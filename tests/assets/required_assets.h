// The list of art the game asks for, read from required_assets.txt.
#pragma once

#include <string>
#include <vector>

namespace asset_test {

struct RequiredFrame {
    std::string name;
    std::vector<std::string> sheets;  // one of them must hold the frame
};

struct RequiredAssets {
    std::vector<std::string> sheets;
    std::vector<std::string> files;
    std::vector<RequiredFrame> frames;
    std::vector<std::string> errors;  // lines that could not be understood
};

// Expands "{a..b}" (numbers a to b) and "{0a..b}" (two digits) in a name.
std::vector<std::string> expandName(const std::string& pattern);

RequiredAssets parseRequiredAssets(const std::string& text);

}  // namespace asset_test
