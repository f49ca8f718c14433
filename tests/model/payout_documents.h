#pragma once

// The bundled documents a match's payout reads, small enough to follow by
// hand: rooms open at levels 1, 2 and 3 (a room's gifts follow from its id:
// room 1 gives checker set 21 and board 2, room 2 checker set 13 and board
// 3); the market has a free die set, one of level 2 and one of level 40.
namespace payout_documents {

inline constexpr const char* kRooms = R"([
    {"id": 0, "multiplier": 1.0, "req_level": 1},
    {"id": 1, "multiplier": 1.5, "req_level": 2},
    {"id": 2, "multiplier": 2.0, "req_level": 3}
])";

inline constexpr const char* kCatalogue = R"({
    "titles": ["MT_Dice"],
    "MT_Dice": [
        {"type": 1000, "asset_id": 0, "price": 0, "req_level": 0},
        {"type": 1000, "asset_id": 4, "price": 500, "req_level": 2},
        {"type": 1000, "asset_id": 5, "price": 900, "req_level": 40}
    ]
})";

}  // namespace payout_documents
