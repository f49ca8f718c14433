/*
 * Checks position IDs in both directions: text to a key of checker counts and back, and board
 * stacks to a key and back, with either side on roll. Reference vectors from a data file give the
 * known IDs, and fixed lists give the malformed IDs and impossible positions. A failed decode
 * shows as an empty result together with a filled error text, so the tests look at both.
 */
#include "notation/position_id.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include "notation/position_id_vectors.h"

namespace {

using notation::PositionKey;
using notation::SideCounts;

// Entries the array doesn't have stay 0 and entries past the last count are left unread, so a
// short array compares as if it ended in zeros.
SideCounts countsOf(const rapidjson::Value& array) {
    SideCounts counts{};
    for (rapidjson::SizeType i = 0; i < array.Size() && i < counts.size(); ++i) {
        counts[i] = array[i].GetInt();
    }
    return counts;
}

TEST(PositionId, ReferenceVectorsDecodeAndRoundTrip) {
    const rapidjson::Document vectors = notation_testing::positionIdVectors();
    for (const auto& vector : vectors.GetArray()) {
        const std::string id = vector["id"].GetString();
        std::string error;
        const auto key = notation::decodePositionKey(id, error);
        // ASSERT leaves the test on a failed decode, since the lines below dereference the key.
        ASSERT_TRUE(key) << id << ": " << error;
        EXPECT_EQ(key->onRoll, countsOf(vector["on_roll"])) << id;
        EXPECT_EQ(key->notOnRoll, countsOf(vector["opponent"])) << id;
        EXPECT_EQ(notation::encodePositionKey(*key), id);
    }
}

TEST(PositionId, RejectsMalformedIds) {
    const std::string cases[] = {
        "",
        "4HPwATDgc/ABM",
        "4HPwATDgc/ABMAA",
        "4HPwATDgc/AB-A",
        "4HPwATDgc/ABMB",  // a bit past the 80 of the key
        "//////////////",  // the key ends before every point is listed
        "4HPwATDgc/ABMg",  // a stray bit after the last point
    };
    for (const std::string& id : cases) {
        std::string error;
        EXPECT_FALSE(notation::decodePositionKey(id, error)) << "'" << id << "'";
        EXPECT_FALSE(error.empty()) << "'" << id << "'";
    }
}

TEST(PositionId, ImpossiblePositionsAreNamed) {
    for (const PositionKey& key : notation_testing::impossibleKeys()) {
        EXPECT_FALSE(notation::whyImpossible(key).empty());
    }
}

// Either side on roll reads its own points from its own home: the user's
// 6-point is board point 5, the rival's board point 18.
TEST(PositionId, EitherSideOnRollReadsFromItsOwnHome) {
    notation::PositionStacks p;
    p.board[5] = {0, 0, 0};
    p.board[18] = {1, 1};
    p.bar[0] = {0};
    // stacksOfKey gets only the key and the side on roll, so it has to work out the borne-off
    // checkers from fifteen a side: 15 - 3 - 1 = 11 for the user and 15 - 2 = 13 for the rival.
    p.removed[0].assign(11, 0);
    p.removed[1].assign(13, 1);
    for (int onRoll : {0, 1}) {
        const PositionKey key = notation::keyOfStacks(p.board, p.bar, onRoll);
        const SideCounts& user = onRoll == 0 ? key.onRoll : key.notOnRoll;
        const SideCounts& rival = onRoll == 1 ? key.onRoll : key.notOnRoll;
        EXPECT_EQ(user[5], 3) << onRoll;
        // Index 24, after the 24 points, counts the checkers on the bar.
        EXPECT_EQ(user[24], 1) << onRoll;
        EXPECT_EQ(rival[5], 2) << onRoll;
        const notation::PositionStacks back = notation::stacksOfKey(key, onRoll);
        EXPECT_EQ(back.board, p.board) << onRoll;
        EXPECT_EQ(back.bar, p.bar) << onRoll;
        EXPECT_EQ(back.removed, p.removed) << onRoll;
    }
    // The starting position reads the same for both, as its well-known ID.
    notation::PositionStacks start;
    start.board[23] = {0, 0};
    start.board[12].assign(5, 0);
    start.board[7].assign(3, 0);
    start.board[5].assign(5, 0);
    start.board[0] = {1, 1};
    start.board[11].assign(5, 1);
    start.board[16].assign(3, 1);
    start.board[18].assign(5, 1);
    EXPECT_EQ(notation::positionIdOf(start.board, start.bar, 0), "4HPwATDgc/ABMA");
    EXPECT_EQ(notation::positionIdOf(start.board, start.bar, 1), "4HPwATDgc/ABMA");
}

}  // namespace
