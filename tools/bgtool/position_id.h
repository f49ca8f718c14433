#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "notation/position_id.h"
#include "table_position.h"

namespace bgtool {

// Position IDs of whole positions. In the rules engine the side on roll is
// OWNER_RIVAL and its opponent OWNER_USER.
TablePosition tableFromKey(const notation::PositionKey& key);
notation::PositionKey keyFromTable(const TablePosition& position);

// The position of a well-formed ID of a possible position; `error` says why not.
std::optional<TablePosition> decodePositionId(std::string_view id, std::string& error);
std::string encodePositionId(const TablePosition& position);

}  // namespace bgtool
