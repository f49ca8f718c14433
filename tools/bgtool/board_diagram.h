#pragma once

#include <string>

#include "table_position.h"

namespace bgtool {

// A text picture of the board from the side on roll (X, OWNER_RIVAL), in its
// own numbering, with O its opponent (OWNER_USER); bars, borne-off checkers
// and both pip counts below. A point both sides hold, which only an
// impossible position has, is drawn with '#'.
std::string drawBoard(const TablePosition& position);

}  // namespace bgtool
