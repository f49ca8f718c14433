/*
 * Converts between Position IDs and table positions by way of the notation library's key. Decoding
 * checks the form first and then whether the position is possible, and builds a table only when
 * both pass.
 */
#include "position_id.h"

namespace bgtool {

TablePosition tableFromKey(const notation::PositionKey& key) {
    notation::PositionStacks p = notation::stacksOfKey(key, OWNER_RIVAL);
    TablePosition table;
    table.board = std::move(p.board);
    table.bar = std::move(p.bar);
    table.removed = std::move(p.removed);
    return table;
}

// The removed checkers are not passed on; stacksOfKey supplies them again on the way back.
notation::PositionKey keyFromTable(const TablePosition& position) {
    return notation::keyOfStacks(position.board, position.bar, OWNER_RIVAL);
}

std::optional<TablePosition> decodePositionId(std::string_view id, std::string& error) {
    const auto key = notation::decodePositionKey(id, error);
    if (!key) {
        return std::nullopt;
    }
    // An empty reason means the position is possible, so error is empty on success.
    error = notation::whyImpossible(*key);
    if (!error.empty()) {
        error = "impossible position: " + error;
        return std::nullopt;
    }
    return tableFromKey(*key);
}

std::string encodePositionId(const TablePosition& position) {
    return notation::encodePositionKey(keyFromTable(position));
}

}  // namespace bgtool
