/*
 * Keeps the checkers of a backgammon board on numbered stacks, plays dice on them and records each
 * step so that it can be taken back. A request passes from the checks in move() to entering,
 * bearing off or stepping, which spend dice and end in relocate(), where the checker changes
 * stacks and both stacks are reported. A hit is logged just before the step that caused it, and
 * undo() and restore_moves() rely on that order. The checks here concern places and dice; the
 * other rules of the game have to be settled before the call.
 */
#include "table/board_container.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>

namespace table {

namespace {

using geometry::is_collect_track;
using geometry::is_die;

int bear_off_distance(int side, unsigned point) {
    return geometry::bear_off_distance(side, static_cast<int>(point));
}

unsigned advance(unsigned place, int side, int pips) {
    return static_cast<unsigned>(geometry::step_target(side, static_cast<int>(place), pips));
}

// Removes one matching die only: {3, 3} still holds a 3 after a 3 is played.
bool take_die(std::vector<int>& dice, int value) {
    const auto found = std::find(dice.begin(), dice.end(), value);
    if (found == dice.end()) {
        return false;
    }
    dice.erase(found);
    return true;
}

// How many dice, taken from the end of the list, add up to at least `pips`;
// 0 when all of them together fall short.
std::size_t dice_from_end_reaching(const std::vector<int>& dice, int pips) {
    int sum = 0;
    for (std::size_t used = 1; used <= dice.size(); ++used) {
        sum += dice[dice.size() - used];
        // With {2, 2, 2, 2} and 5 pips the sums run 2, 4, 6, so the answer is 3. The total may
        // exceed the pips, and a caller that needs an exact sum must check it.
        if (sum >= pips) {
            return used;
        }
    }
    return 0;
}

}  // namespace

// Places a checker without playing it: nothing is hit and nothing is logged. Taking it off its old
// stack first keeps it on one stack at a time, and adding it to the stack it already stands on
// brings it to the top.
void board_container::add(checker_handle* checker, unsigned stack_number) {
    if (checker == nullptr || !is_side(checker->get_owner()) || stack_number >= kStackCount) {
        return;
    }
    const unsigned place = get_place(checker);
    if (place != kNoPlace) {
        auto& old = stacks[place];
        old.erase(std::find(old.begin(), old.end(), checker));
    }
    stacks[stack_number].push_back(checker);
    report(stack_number);
}

unsigned board_container::get_place(const checker_handle* checker) const {
    if (checker == nullptr) {
        return kNoPlace;
    }
    for (unsigned n = 0; n < kStackCount; ++n) {
        if (std::find(stacks[n].begin(), stacks[n].end(), checker) != stacks[n].end()) {
            return n;
        }
    }
    return kNoPlace;
}

// Returns the dice left over. A refused move gives back the whole list and touches no stack, while
// a played one spends at least one die, so the length of the list tells the two apart.
std::vector<int> board_container::move(checker_handle* checker, unsigned target,
                                       std::vector<int> dice) {
    const unsigned place = get_place(checker);
    if (place == kNoPlace || target >= kStackCount || target == place ||
        !std::all_of(dice.begin(), dice.end(), is_die)) {
        return dice;
    }
    const int side = checker->get_owner();
    if (!is_side(side)) {
        return dice;
    }
    if (place == kRivalHitTrack) {
        const int point = static_cast<int>(target);
        const int die = geometry::entry_die(OWNER_RIVAL, point);
        // The die is taken last in this condition, so a refused entry leaves the list whole.
        if (side != OWNER_RIVAL || !geometry::in_home(OWNER_USER, point) || !take_die(dice, die)) {
            return dice;
        }
        enterHitTrack(checker, target);
        log_step(checker, place, target, die);
        return dice;
    }
    // Only points and the side's own hit track are places a checker leaves.
    if (place >= kPointCount && place != hit_track_of(side)) {
        return dice;
    }
    if (is_collect_track(target)) {
        return bear_off(checker, place, target, std::move(dice));
    }
    if (target >= kPointCount) {
        return dice;
    }
    return step_on_board(checker, place, target, std::move(dice));
}

std::vector<int> board_container::bear_off(checker_handle* checker, unsigned place, unsigned target,
                                           std::vector<int> dice) {
    const int side = checker->get_owner();
    if (target != collect_track_of(side) || place >= kPointCount) {
        return dice;
    }
    const int distance = bear_off_distance(side, place);
    // Tries the exact die and then the larger ones upwards, so the smallest that will do is spent.
    // At distance 4 with {6, 5} the 5 goes and the 6 is left; the 5 is also what the log keeps and
    // undo() gives back.
    for (int value = distance; value <= geometry::kHighestDie; ++value) {
        if (take_die(dice, value)) {
            collectTrack(checker, target);
            log_step(checker, place, target, value);
            return dice;
        }
    }
    // No single die bears it off: it travels on several, as the rules
    // allowed, stopping on every point between (where it may hit), so that
    // each die is its own step and undo gives back each position on the way.
    std::vector<int> path;
    // Distance 5 with {3, 3, 3} takes two dice, so the path is 3, 3 and the last pip is surplus.
    if (dice.size() >= 3) {
        const std::size_t count = dice_from_end_reaching(dice, distance);
        path.assign(dice.rbegin(), dice.rbegin() + static_cast<std::ptrdiff_t>(count));
    } else if (dice.size() == 2 && dice[0] + dice[1] >= distance) {
        // The dice in list order, unless the point the first one reaches is
        // held by the other side.
        path = {dice.front(), dice.back()};
        if (!is_point_available(side, static_cast<int>(advance(place, side, path.front())))) {
            std::swap(path.front(), path.back());
        }
    }
    unsigned at = place;
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
        // No single die covers the distance here and the path holds no die too many, so each stop
        // before the last is still on the board. A closed stop empties the path, which ends this
        // loop and refuses the move before a checker or die is touched.
        at = advance(at, side, path[i]);
        if (!is_point_available(side, static_cast<int>(at))) {
            path.clear();
        }
    }
    if (path.empty()) {
        return dice;
    }
    unsigned from = place;
    for (std::size_t i = 0; i < path.size(); ++i) {
        take_die(dice, path[i]);
        if (i + 1 == path.size()) {
            collectTrack(checker, target);
            log_step(checker, from, target, path[i]);
        } else {
            const unsigned to = advance(from, side, path[i]);
            move_internal(checker, to);
            log_step(checker, from, to, path[i]);
            from = to;
        }
    }
    return dice;
}

std::vector<int> board_container::step_on_board(checker_handle* checker, unsigned place,
                                                unsigned target, std::vector<int> dice) {
    const int side = checker->get_owner();
    const bool forward = side == OWNER_USER ? target < place : target > place;
    if (!forward || dice.empty()) {
        return dice;
    }
    const int distance = std::abs(static_cast<int>(place) - static_cast<int>(target));
    if (take_die(dice, distance)) {
        move_internal(checker, target);
        log_step(checker, place, target, distance);
        return dice;
    }
    const bool doubles = dice.size() >= 3 || (dice.size() == 2 && dice[0] == dice[1]);
    if (doubles) {
        const std::size_t count = dice_from_end_reaching(dice, distance);
        // On the board the dice must add up exactly, unlike in bearing off: {2, 2, 2, 2} covers 6
        // with three dice, but for 5 the count is three as well and the sum of 6 is refused.
        if (count == 0 || std::accumulate(dice.end() - static_cast<std::ptrdiff_t>(count),
                                          dice.end(), 0) != distance) {
            return dice;
        }
        unsigned from = place;
        // The exact sum checked above makes this end on the target without asking for a die that
        // is not there.
        while (from != target) {
            const int die = dice.back();
            const unsigned to = advance(from, side, die);
            move_internal(checker, to);
            dice.pop_back();
            log_step(checker, from, to, die);
            from = to;
        }
        return dice;
    }
    if (dice.size() != 2 || dice[0] + dice[1] != distance) {
        return dice;
    }
    // Through the point the last die reaches when it is open, else the other.
    unsigned middle = advance(place, side, dice.back());
    if (!is_point_available(side, static_cast<int>(middle))) {
        middle = advance(place, side, dice.front());
    }
    // From 13 to 6 with {5, 2} the user stops at 11, or at 8 when 11 is held, so the two steps are
    // logged as 2 and 5 or as 5 and 2.
    const int first_die = std::abs(static_cast<int>(middle) - static_cast<int>(place));
    move_internal(checker, middle);
    log_step(checker, place, middle, first_die);
    move_internal(checker, target);
    log_step(checker, middle, target, distance - first_die);
    dice.clear();
    return dice;
}

// Records a hit but not the step itself, which the caller logs afterwards. Only a lone checker of
// the other side standing on a point is lifted; nothing is hit on the hit and collect tracks.
void board_container::move_internal(checker_handle* checker, unsigned stack_number) {
    if (get_place(checker) == kNoPlace || stack_number >= kStackCount) {
        return;
    }
    // Lifting the blot before the checker leaves its own stack changes
    // nothing: the two stand on different stacks, and the reports come in
    // the same order.
    const stack& target = stacks[stack_number];
    if (stack_number < kPointCount && target.size() == 1) {
        checker_handle* blot = target.front();
        const int blot_owner = blot->get_owner();
        if (is_side(blot_owner) && blot_owner != checker->get_owner()) {
            relocate(blot, hit_track_of(blot_owner));
            moves.push_back({blot, stack_number, hit_track_of(blot_owner), user_move::kHitRecord});
        }
    }
    relocate(checker, stack_number);
}

// The result is the die that the target calls for, worked out even when nothing was moved, so it
// does not tell whether the checker entered.
int board_container::enterHitTrack(checker_handle* checker, unsigned target) {
    if (checker != nullptr && checker->get_owner() == OWNER_RIVAL && target < kPointCount) {
        move_internal(checker, target);
    }
    return geometry::entry_die(OWNER_RIVAL, static_cast<int>(target));
}

int board_container::collectTrack(checker_handle* checker, unsigned collect_stack) {
    // Read before the move, because the distance is counted from the point being left.
    const unsigned place = get_place(checker);
    if (place >= kPointCount || !is_collect_track(collect_stack)) {
        return 0;
    }
    move_internal(checker, collect_stack);
    return bear_off_distance(checker->get_owner(), place);
}

void board_container::put_back(checker_handle* checker) {
    const unsigned place = get_place(checker);
    if (place != kNoPlace) {
        report(place);
    }
}

bool board_container::is_point_available(int side, int point) const {
    if (point < 0 || point >= static_cast<int>(kStackCount)) {
        return false;
    }
    const auto& points = stacks[static_cast<unsigned>(point)];
    return points.size() < 2 || points.front()->get_owner() == side;
}

// Looks only at entering from the hit track. With no checker there the answer is true whatever the
// position, and the dice are not considered: one open point in the other home is enough.
bool board_container::is_move_available(int side) const {
    if (!is_side(side) || stacks[hit_track_of(side)].empty()) {
        return true;
    }
    // A checker on the bar enters in the other side's home.
    const int other = 1 - side;
    for (int point = geometry::home_first(other); point <= geometry::home_last(other); ++point) {
        if (is_point_available(side, point)) {
            return true;
        }
    }
    return false;
}

BOARD_STATE board_container::current_board_state() const {
    // Any checker at all in the side's home.
    const auto home_holds_any = [this](int side) {
        for (int point = geometry::home_first(side); point <= geometry::home_last(side); ++point) {
            if (!stacks[static_cast<unsigned>(point)].empty()) {
                return true;
            }
        }
        return false;
    };
    const auto all_collected = static_cast<std::size_t>(kCheckersPerSide);
    if (stacks[kUserCollectTrack].size() == all_collected) {
        if (!stacks[kRivalCollectTrack].empty()) {
            return USER_WON_SINGLE;
        }
        // The rival has collected nothing at this point, so the win is at least a gammon. All the
        // user's checkers are off the board, so any checker still in the user's home is the
        // rival's and its owner need not be compared.
        return !stacks[kRivalHitTrack].empty() || home_holds_any(OWNER_USER) ? USER_WON_BACKGAMMON
                                                                             : USER_WON_GAMMON;
    }
    if (stacks[kRivalCollectTrack].size() == all_collected) {
        if (!stacks[kUserCollectTrack].empty()) {
            return RIVAL_WON_SINGLE;
        }
        return !stacks[kUserHitTrack].empty() || home_holds_any(OWNER_RIVAL) ? RIVAL_WON_BACKGAMMON
                                                                             : RIVAL_WON_GAMMON;
    }
    return BOARD_IN_PLAY;
}

bool board_container::is_undo_available(int /*side*/) const {
    return !moves.empty();
}

// Takes back one die, not a whole move: a double played over four points needs four calls. One log
// serves both sides, so the side makes no difference, and an empty log gives 0.
int board_container::undo(int /*side*/) {
    if (moves.empty()) {
        return 0;
    }
    const user_move step = moves.back();
    moves.pop_back();
    // Taking a step back never hits: the checker returns to where it came
    // from, or to a point it only passed over.
    relocate(step.checker, step.from);
    if (is_collect_track(step.to)) {
        step.checker->lay_down();
    }
    step.print();
    // The mover has already left the point, so the blot returns to an empty one. The hit and its
    // step go back in one call, and only the step's die is returned.
    if (!moves.empty() && moves.back().is_hit_record()) {
        const user_move hit = moves.back();
        moves.pop_back();
        relocate(hit.checker, hit.from);
        hit.print();
    }
    return step.die;
}

// Finds each step's checker from the present stacks, whatever the steps hold in that field. The
// stacks themselves do not change, and after a failure the log is empty, since the earlier one is
// dropped first.
bool board_container::restore_moves(const std::vector<user_move>& steps) {
    moves.clear();
    // Taken back from the last step, on a copy: each step's checker is the
    // top one of where the step ended once every later step is taken back.
    std::array<stack, kStackCount> before = stacks;
    std::vector<user_move> rebuilt = steps;
    // One side moves in a turn; only the other side's checkers are hit.
    int mover = -1;
    for (std::size_t i = steps.size(); i-- > 0;) {
        const user_move& step = steps[i];
        if (step.from >= kStackCount || step.to >= kStackCount || before[step.to].empty()) {
            return false;
        }
        checker_handle* checker = before[step.to].back();
        const int owner = checker->get_owner();
        if (mover == -1) {
            mover = step.is_hit_record() ? 1 - owner : owner;
        }
        // Refuses a hit record that names the mover's own checker and an ordinary step that names
        // the other side's.
        if ((owner == mover) == step.is_hit_record()) {
            return false;
        }
        if (step.is_hit_record()) {
            // A hit is logged just before the step that landed on the blot,
            // which is taken back first and leaves the point empty.
            const bool follows_its_step = i + 1 < steps.size() && !steps[i + 1].is_hit_record() &&
                                          steps[i + 1].to == step.from;
            if (!follows_its_step || step.from >= kPointCount || step.to != hit_track_of(owner) ||
                !before[step.from].empty()) {
                return false;
            }
        } else if (!is_die(step.die)) {
            return false;
        }
        before[step.to].pop_back();
        before[step.from].push_back(checker);
        rebuilt[i].checker = checker;
    }
    moves = std::move(rebuilt);
    return true;
}

void board_container::clear_moves() {
    moves.clear();
}

owner_stacks board_container::get_board_map() const {
    return owners_of(0, kPointCount);
}

// Entry 0 is the user's hit track and entry 1 the stack numbered right after it, so the numbering
// of the two tracks matters here.
owner_stacks board_container::get_hit_map() const {
    return owners_of(kUserHitTrack, 2);
}

owner_stacks board_container::get_collect_map() const {
    return owners_of(kUserCollectTrack, 2);
}

owner_stacks board_container::owners_of(unsigned first, unsigned count) const {
    owner_stacks owners(count);
    for (unsigned i = 0; i < count; ++i) {
        for (const checker_handle* checker : stacks[first + i]) {
            owners[i].push_back(checker->get_owner());
        }
    }
    return owners;
}

// Both stacks are in their new state before the first report goes out, so a listener that looks at
// either sees the finished change. It neither hits nor logs, which is what lets undo() use it.
void board_container::relocate(checker_handle* checker, unsigned to) {
    const unsigned place = get_place(checker);
    if (place == kNoPlace || to >= kStackCount) {
        return;
    }
    auto& source = stacks[place];
    source.erase(std::find(source.begin(), source.end(), checker));
    stacks[to].push_back(checker);
    report(place);
    report(to);
}

void board_container::report(unsigned stack_number) {
    if (on_stack_changed) {
        on_stack_changed(stacks[stack_number], stack_number);
    }
}

// Call this after the checker has moved, so that a hit made on the way is already in the log below
// the step.
void board_container::log_step(checker_handle* checker, unsigned from, unsigned to, int die) {
    moves.push_back({checker, from, to, die});
}

}  // namespace table
