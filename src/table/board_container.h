#pragma once

#include <array>
#include <functional>
#include <vector>

#include "table/board_geometry.h"
#include "table/board_state.h"
#include "table/checker_handle.h"
#include "table/owner_id.h"
#include "table/user_move.h"

namespace table {

// The owners of the checkers of some stacks, bottom first: the shape in which
// the rules engine copies the table.
using owner_stacks = std::vector<std::vector<int>>;

// The table as the player sees it: which checker stands on which point, hit
// track or collect track, in stacking order, with the undo log of the turn.
//
// Stacks 0..23 are the points, 24 + side a side's hit track, 26 + side its
// collect track (see board_geometry.h). The container never owns its checkers.
//
// Requests the rules could never produce (a checker that is not on the
// table, a target out of range, a die that is not left, a path against the
// direction of travel) are refused: nothing changes and the dice come back
// as they were given.
class board_container {
  public:
    static constexpr unsigned kPointCount = static_cast<unsigned>(geometry::kPointCount);
    static constexpr unsigned kUserHitTrack = geometry::kUserHitTrack;
    static constexpr unsigned kRivalHitTrack = geometry::kRivalHitTrack;
    static constexpr unsigned kUserCollectTrack = geometry::kUserCollectTrack;
    static constexpr unsigned kRivalCollectTrack = geometry::kRivalCollectTrack;
    static constexpr unsigned kStackCount = geometry::kStackCount;
    // The place of a checker that is on no stack.
    static constexpr unsigned kNoPlace = 30;
    static constexpr int kCheckersPerSide = geometry::kCheckersPerSide;

    using stack = std::vector<checker_handle*>;
    using stack_changed = std::function<void(stack&, unsigned)>;

    static constexpr unsigned hit_track_of(int side) { return geometry::hit_track_of(side); }
    static constexpr unsigned collect_track_of(int side) {
        return geometry::collect_track_of(side);
    }

    // Puts the checker on top of a stack, taking it off the one it was on.
    // No hit, nothing logged; a checker without a valid owner is not taken.
    void add(checker_handle* checker, unsigned stack_number);
    unsigned get_place(const checker_handle* checker) const;

    // Plays one drop of a checker with the dice left and returns the dice
    // left afterwards; logs every step (and every hit) for undo.
    std::vector<int> move(checker_handle* checker, unsigned target, std::vector<int> dice);
    // Relocates with hit handling: a lone opposing checker on the target
    // point goes to its owner's hit track and the hit is logged.
    void move_internal(checker_handle* checker, unsigned stack_number);
    // Enters a rival checker on the target point; returns the die it used.
    int enterHitTrack(checker_handle* checker, unsigned target);
    // Bears the checker off; returns its exact bear-off distance.
    int collectTrack(checker_handle* checker, unsigned collect_stack);
    // Lays a dragged checker back into its stack.
    void put_back(checker_handle* checker);

    bool is_point_available(int side, int point) const;
    bool is_move_available(int side) const;
    BOARD_STATE current_board_state() const;

    // Rebuilds the undo log of the steps that led to the position the table
    // now holds (oldest first, checkers left out), finding each step's
    // checker where the step left it, as a resumed turn needs. False, with an
    // empty log, when the steps could not have led here.
    bool restore_moves(const std::vector<user_move>& steps);

    bool is_undo_available(int side) const;
    // Reverts the last step (and the hit it made); returns the die it used,
    // or 0 when there is nothing to undo.
    int undo(int side);
    void clear_moves();

    owner_stacks get_board_map() const;
    owner_stacks get_hit_map() const;
    owner_stacks get_collect_map() const;

    std::vector<user_move> moves;
    std::array<stack, kStackCount> stacks;
    stack_changed on_stack_changed;

  private:
    owner_stacks owners_of(unsigned first, unsigned count) const;
    // Takes the checker off its stack and puts it on another; no hit.
    void relocate(checker_handle* checker, unsigned to);
    void report(unsigned stack_number);
    void log_step(checker_handle* checker, unsigned from, unsigned to, int die);

    std::vector<int> bear_off(checker_handle* checker, unsigned place, unsigned target,
                              std::vector<int> dice);
    std::vector<int> step_on_board(checker_handle* checker, unsigned place, unsigned target,
                                   std::vector<int> dice);
};

}  // namespace table
