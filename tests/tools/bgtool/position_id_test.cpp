/*
 * Checks the way between a position ID and the tool's table in both directions, and what the table
 * refuses. An ID is first decoded to a PositionKey, which knows only the side on roll and its
 * opponent; the key is then laid out for two fixed owners, the side on roll as OWNER_RIVAL.
 * Well-formed keys of positions no game reaches pass the first step and are refused at the second.
 */
#include "position_id.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include "notation/position_id_vectors.h"

namespace {

using notation::PositionKey;

TEST(PositionId, ReferenceVectorsMakeWholePositions) {
    const rapidjson::Document vectors = notation_testing::positionIdVectors();
    for (const auto& vector : vectors.GetArray()) {
        const std::string id = vector["id"].GetString();
        std::string error;
        const auto key = notation::decodePositionKey(id, error);
        ASSERT_TRUE(key) << id << ": " << error;

        // Some vectors put both sides on one point: well-formed keys of
        // positions no game reaches, which the table never takes.
        const bool possible = notation::whyImpossible(*key).empty();
        const auto position = bgtool::decodePositionId(id, error);
        // whyImpossible gives an empty text for a possible position, and the table has to agree
        // with it on each vector, refusing neither more nor less.
        ASSERT_EQ(position.has_value(), possible) << id << ": " << error;
        if (possible) {
            EXPECT_EQ(bgtool::encodePositionId(*position), id);
            for (int side : {OWNER_USER, OWNER_RIVAL}) {
                EXPECT_EQ(position->checkerCount(side), 15) << id;
            }
        } else {
            EXPECT_TRUE(error.starts_with("impossible position")) << error;
        }
    }
}

TEST(PositionId, SideOnRollIsTheRival) {
    std::string error;
    const auto start = bgtool::decodePositionId("4HPwATDgc/ABMA", error);
    ASSERT_TRUE(start);
    EXPECT_EQ(*start, bgtool::TablePosition::start());

    PositionKey key;
    key.onRoll[24] = 1;    // the side on roll has a checker on its bar
    key.notOnRoll[0] = 2;  // its opponent two on its own 1-point
    const auto p = bgtool::tableFromKey(key);
    EXPECT_EQ(p.bar[OWNER_RIVAL], std::vector<int>{OWNER_RIVAL});
    EXPECT_EQ(p.board[0], (std::vector<int>{OWNER_USER, OWNER_USER}));
    // The key names no checkers that have left the board, so they are worked out from 15 a side:
    // 15 - 1 on the bar = 14, and 15 - 2 on the point = 13.
    EXPECT_EQ(p.removed[OWNER_RIVAL].size(), 14u);
    EXPECT_EQ(p.removed[OWNER_USER].size(), 13u);
}

TEST(PositionId, TheTableTakesOnlyPossiblePositions) {
    for (const PositionKey& key : notation_testing::impossibleKeys()) {
        const std::string id = notation::encodePositionKey(key);
        std::string error;
        // The ID itself is readable, so the refusal that follows comes from the table's own check
        // and not from the decoding.
        ASSERT_TRUE(notation::decodePositionKey(id, error)) << id;
        EXPECT_FALSE(bgtool::decodePositionId(id, error)) << id;
        EXPECT_TRUE(error.starts_with("impossible position")) << error;
    }
}

TEST(PositionId, MirroringSwapsTheSides) {
    const bgtool::TablePosition start = bgtool::TablePosition::start();
    // The start looks the same from both sides and cannot tell mirroring from doing nothing, so
    // another position is mirrored too and its pip counts are compared across the sides.
    EXPECT_EQ(start.mirrored(), start);
    std::string error;
    const auto p = bgtool::decodePositionId("VgEFJdAgMAAAAA", error);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->mirrored().mirrored(), *p);
    EXPECT_EQ(p->mirrored().pipCount(OWNER_USER), p->pipCount(OWNER_RIVAL));
}

}  // namespace
