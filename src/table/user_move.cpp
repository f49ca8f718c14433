/*
 * Logs a step's two stacks and its die; a hit record prints die -1.
 */
#include "table/user_move.h"

#include "platform/services/log.h"

namespace table {

void user_move::print() const {
    engine::log("move from %d to %d with die %d", static_cast<int>(from), static_cast<int>(to),
                die);
}

}  // namespace table
