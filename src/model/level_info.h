#pragma once

namespace model {

// The levels of the ladder: 1 to kLevelCount.
inline constexpr int kLevelCount = 200;

// Where a total of experience stands on the level ladder.
struct level_info {
    level_info() = default;
    level_info(int level_, int progress_, int requirement_)
        : level(level_), progress(progress_), requirement(requirement_) {}

    void print() const;

    int level = 1;
    // Experience collected inside the current level.
    int progress = 0;
    // Experience the current level needs in total.
    int requirement = 0;
};

}  // namespace model
