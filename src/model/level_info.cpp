/*
 * Writes a ladder position to the log as one line.
 */
#include "model/level_info.h"

#include "platform/services/log.h"

namespace model {

void level_info::print() const {
    engine::log("level: %d prog: %d req: %d", level, progress, requirement);
}

}  // namespace model
