#pragma once

#include <string>

namespace skin_number {

// Skin numbers in the texture names of checkers and dice: a "0" before
// numbers below 10, as the files are named.
inline std::string two_digits(int skin) {
    return (skin < 10 ? "0" : "") + std::to_string(skin);
}

}  // namespace skin_number
