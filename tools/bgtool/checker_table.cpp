/*
 * Turns a position's stacks into a table model by adding one plain checker per entry, with the
 * board, the hit track and the collect track each starting at its own stack number.
 */
#include "checker_table.h"

namespace bgtool {

CheckerTable::CheckerTable(const TablePosition& position) {
    const auto fill = [this](const table::owner_stacks& stacks, unsigned firstStack) {
        for (unsigned i = 0; i < stacks.size(); ++i) {
            for (int owner : stacks[i]) {
                // The table gets a raw pointer; holding each checker by unique_ptr keeps its
                // address fixed while the vector grows.
                checkers_.push_back(std::make_unique<table::plain_checker>(owner));
                table_.add(checkers_.back().get(), firstStack + i);
            }
        }
    };
    fill(position.board, 0);
    fill(position.bar, table::board_container::kUserHitTrack);
    fill(position.removed, table::board_container::kUserCollectTrack);
}

}  // namespace bgtool
