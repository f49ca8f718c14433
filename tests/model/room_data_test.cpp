/*
 * Checks how the room list is read from rooms.json and which gifts a room offers. The list tests
 * put the text in place through the fixture and then call get_rooms(), so each write has to come
 * before the read it is meant for. The gift test writes no asset: it sets only the id of a default
 * room and looks at what get_gifts() makes of it.
 */
#include "model/room_data.h"

#include "model_fixture.h"

namespace {

using model_testing::ModelTest;
using RoomData = ModelTest;

// The first three rooms are well formed. The last has no asset or req_level, a string as
// multiplier and a number as is_vip, so one read covers both normal values and fallbacks.
constexpr const char* kRooms = R"([
  {"min_bet": 100, "max_bet": 1000, "name": "Novice", "asset": "rooms/0.png", "multiplier": 1,
   "req_level": 1, "is_vip": false, "id": 0},
  {"min_bet": 1000, "max_bet": 10000, "name": "Club", "asset": "rooms/1.png", "multiplier": 1.5,
   "req_level": 5, "is_vip": false, "id": 1},
  {"min_bet": 10000, "max_bet": 100000, "name": "Master", "asset": "rooms/2.png", "multiplier": 2.25,
   "req_level": 20, "is_vip": true, "id": 2},
  {"min_bet": 100000, "max_bet": 5000000000, "name": "Royal", "multiplier": "3", "is_vip": 1, "id": 3}
])";

TEST_F(RoomData, ReadsEveryRoomInListOrder) {
    write_asset("rooms.json", kRooms);
    const std::vector<model::room_data> rooms = model::room_data::get_rooms();
    // The checks below index up to rooms[3], so a wrong size must end the test here.
    ASSERT_EQ(rooms.size(), 4u);
    for (std::size_t i = 0; i < rooms.size(); ++i) {
        EXPECT_EQ(rooms[i].id, static_cast<int>(i));
    }
    EXPECT_EQ(rooms[1].min_bet, 1000);
    EXPECT_EQ(rooms[1].max_bet, 10000);
    EXPECT_EQ(rooms[1].name, "Club");
    EXPECT_EQ(rooms[1].asset, "rooms/1.png");
    EXPECT_EQ(rooms[1].multiplier, 1.5f);
    EXPECT_EQ(rooms[1].req_level, 5);
    EXPECT_FALSE(rooms[1].is_vip);
    EXPECT_EQ(rooms[0].multiplier, 1.0f) << "an integer multiplier is a number too";
    EXPECT_TRUE(rooms[2].is_vip);
    // The damaged last room: mistyped members read as nothing, a 64-bit bet as its low bits.
    EXPECT_EQ(rooms[3].multiplier, 0.0f);
    EXPECT_FALSE(rooms[3].is_vip);
    EXPECT_EQ(rooms[3].asset, "");
    EXPECT_EQ(rooms[3].req_level, 0);
    // 5000000000 - 4294967296 = 705032704, which is what 32 bits keep of the bet.
    EXPECT_EQ(rooms[3].max_bet, 705032704);
}

TEST_F(RoomData, MissingOrDamagedListGivesNoRooms) {
    EXPECT_TRUE(model::room_data::get_rooms().empty());
    // No text, an array that is never closed, an object at the root and a valid list without
    // entries all give the same empty result.
    for (const char* text : {"", "[{\"id\": 0}", "{\"rooms\": []}", "[]"}) {
        write_asset("rooms.json", text);
        EXPECT_TRUE(model::room_data::get_rooms().empty()) << text;
    }
}

TEST_F(RoomData, GiftsBelongToRoomsOneToThree) {
    struct Row {
        int id;
        int checker;
        int board;
    };
    for (const Row row : {Row{1, 21, 2}, Row{2, 13, 3}, Row{3, 17, 4}}) {
        model::room_data room;
        room.id = row.id;
        const auto gifts = room.get_gifts();
        ASSERT_EQ(gifts.size(), 2u);
        EXPECT_EQ(gifts[0].type, model::KIND_CHECKER);
        EXPECT_EQ(gifts[0].asset_id, row.checker);
        EXPECT_EQ(gifts[1].type, model::KIND_BOARD);
        EXPECT_EQ(gifts[1].asset_id, row.board);
        for (const auto& gift : gifts) {
            EXPECT_EQ(gift.price, 0);
            EXPECT_EQ(gift.req_level, 0);
        }
    }
    // 0 and 4 are the neighbours of the range that has gifts.
    for (int id : {0, 4, -1}) {
        model::room_data room;
        room.id = id;
        EXPECT_TRUE(room.get_gifts().empty()) << id;
    }
}

}  // namespace
