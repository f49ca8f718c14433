#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace notation {

// gnubg Match IDs, the companion of the Position ID: 12 characters of base64
// over a 66-bit key, packed from bit 0 up (see base64_key.h):
//
//   bits  0-3   the cube's exponent (the cube shows 2^e)
//   bits  4-5   the cube's owner: 0 or 1 a player, 3 centred
//   bit   6     the player on roll
//   bit   7     the Crawford game
//   bits  8-10  the game's state: 0 none, 1 playing, 2 over, 3 resigned,
//               4 ended by a dropped double
//   bit   11    the player whose turn it is to decide
//   bit   12    a double is offered
//   bits 13-14  the resignation offered: 0 none, 1 single, 2 gammon,
//               3 backgammon
//   bits 15-17  the first die, bits 18-20 the second (0: not rolled)
//   bits 21-35  the match length (0: a money game)
//   bits 36-50  player 0's score, bits 51-65 player 1's
struct MatchKey {
    static constexpr int kCentred = 3;

    int cubeExponent = 0;
    int cubeOwner = kCentred;
    int onRoll = 0;
    bool crawford = false;
    int gameState = 1;
    int turn = 0;
    bool doubleOffered = false;
    int resignation = 0;
    std::array<int, 2> dice{0, 0};
    int length = 0;
    std::array<int, 2> score{0, 0};

    bool operator==(const MatchKey&) const = default;
};

inline constexpr std::size_t kMatchIdLength = 12;

// Nothing, with `error` saying why, for a wrong length or character, bits set
// past the key, a cube owner of 2, a game state above 4, a die of 7, or one
// die rolled without the other.
std::optional<MatchKey> decodeMatchId(std::string_view id, std::string& error);
// The fields are taken as they fit their widths.
std::string encodeMatchId(const MatchKey& key);

// "7-point match, score 2-4, cube 2 owned by player 1, player 1 on roll, dice 5-2".
std::string describeMatch(const MatchKey& key);

}  // namespace notation
