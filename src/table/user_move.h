#pragma once

namespace table {

class checker_handle;

// One logged step of the current turn. A die of HIT_RECORD marks the checker
// that a step knocked from point `from` onto its hit track `to`.
struct user_move {
    static constexpr int kHitRecord = -1;

    checker_handle* checker = nullptr;
    unsigned from = 0;
    unsigned to = 0;
    int die = 0;

    bool is_hit_record() const { return die == kHitRecord; }
    // Writes the step to the platform log.
    void print() const;
};

}  // namespace table
