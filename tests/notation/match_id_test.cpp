#include "notation/match_id.h"

#include <gtest/gtest.h>

namespace {

using notation::decodeMatchId;
using notation::encodeMatchId;
using notation::MatchKey;

MatchKey key(int exponent, int owner, int onRoll, bool crawford, int turn, std::array<int, 2> dice,
             int length, std::array<int, 2> score) {
    MatchKey k;
    k.cubeExponent = exponent;
    k.cubeOwner = owner;
    k.onRoll = onRoll;
    k.crawford = crawford;
    k.turn = turn;
    k.dice = dice;
    k.length = length;
    k.score = score;
    return k;
}

// Reference vectors worked out on paper from the bit layout. The key's bits
// are packed into bytes from bit 0 of byte 0 up; the bytes are then read as
// one string, each from its highest bit down, and cut into 6-bit base64
// characters (A-Z 0-25, a-z 26-51, 0-9 52-61).
//
// 1. A money game, cube 1 centred, player 1 on roll and to decide, no dice:
//    owner 3 sets bits 4, 5 and the roller bit 6: byte 0 = 0x70; playing
//    (bit 8) and the turn (bit 11): byte 1 = 0x09; the rest 0.
//    01110000 00001001 00000000 -> 011100 000000 100100 000000 = c A k A.
// 2. A new 7-point match, player 0 on roll, nothing rolled: byte 0 = 0x30,
//    byte 1 = 0x01, length 7 in bits 21-23: byte 2 = 0xE0.
//    00110000 00000001 11100000 -> 001100 000000 000111 100000 = M A H g.
// 3. A 9-point match at 2-4, cube 2 (exponent 1) owned by player 1, player 1
//    on roll with 5-2: byte 0 = 1 + 16 + 64 = 0x51; byte 1 = playing 1 +
//    turn 8 + die 5's low bit (bit 15) 128 = 0x89; byte 2 = die 5's high bit
//    (bit 17) 2 + die 2 (bit 19) 8 + length 9's bit 21 32 = 0x2A; byte 3 =
//    length's bit 24 = 0x01; score 2 sets bit 37: byte 4 = 0x20; score 4
//    sets bit 53: byte 6 = 0x20.
//    51 89 2A -> U Y k q; 01 20 00 -> A S A A; 20 00 00 -> I A A A.
// 4. The Crawford game of a 5-point match at 4-2, cube centred, player 0 on
//    roll with 6-3: byte 0 = 0x30 + Crawford 0x80 = 0xB0; byte 1 = 0x01;
//    byte 2 = die 6 (bits 16, 17) 3 + die 3 (bits 18, 19) 12 + length 5
//    (bits 21, 23) 160 = 0xAF; score 4 sets bit 38: byte 4 = 0x40; score 2
//    sets bit 52: byte 6 = 0x10.
//    B0 01 AF -> s A G v; 00 40 00 -> A E A A; 10 00 00 -> E A A A.
TEST(MatchId, MatchesTheVectorsWorkedOutByHand) {
    const std::vector<std::pair<MatchKey, std::string>> vectors = {
        {key(0, MatchKey::kCentred, 1, false, 1, {0, 0}, 0, {0, 0}), "cAkAAAAAAAAA"},
        {key(0, MatchKey::kCentred, 0, false, 0, {0, 0}, 7, {0, 0}), "MAHgAAAAAAAA"},
        {key(1, 1, 1, false, 1, {5, 2}, 9, {2, 4}), "UYkqASAAIAAA"},
        {key(0, MatchKey::kCentred, 0, true, 0, {6, 3}, 5, {4, 2}), "sAGvAEAAEAAA"},
    };
    for (const auto& [k, id] : vectors) {
        EXPECT_EQ(encodeMatchId(k), id);
        std::string error;
        EXPECT_EQ(decodeMatchId(id, error), k) << id << ": " << error;
    }
}

TEST(MatchId, EveryFieldTravelsThroughItsOwnBits) {
    MatchKey k = key(6, 0, 1, false, 0, {6, 6}, 32767, {32766, 12345});
    k.doubleOffered = true;
    k.resignation = 3;
    k.gameState = 4;
    std::string error;
    EXPECT_EQ(decodeMatchId(encodeMatchId(k), error), k) << error;
}

TEST(MatchId, RefusesWhatNoMatchIdHolds) {
    const std::vector<std::string> refused = {
        "cAkAAAAAAAA",   // 11 characters
        "cAkAAAAAAAA!",  // not base64
        "cAkAAAAAAAAg",  // a bit past the 66th
        "IAkAAAAAAAAA",  // cube owner 2
        "cAUAAAAAAAAA",  // game state 5
        "cIkDAAAAAAAA",  // first die 7: bits 15-17 all set
        "cAkEAAAAAAAA",  // the second die rolled alone
    };
    for (const std::string& id : refused) {
        std::string error;
        EXPECT_FALSE(decodeMatchId(id, error).has_value()) << id;
        EXPECT_FALSE(error.empty()) << id;
    }
}

}  // namespace
