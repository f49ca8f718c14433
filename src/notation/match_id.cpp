/*
 * Translates match IDs to and from a MatchKey and puts a key into words. Decoding goes from text
 * to bytes, from bytes to fields, and only then checks the values that fit their bits but mean
 * nothing. Encoding runs the same field table the other way and checks nothing. Both directions
 * share the field positions, so a change to one of them changes what is read and what is written
 * together.
 */
#include "notation/match_id.h"

#include <cstdint>
#include <vector>

#include "notation/base64_key.h"

namespace notation {

namespace {

// 66 bits in 9 bytes; the 6 bits above them are 0.
constexpr std::size_t kKeyBits = 66;
constexpr std::size_t kKeyBytes = 9;

using KeyBytes = std::vector<std::uint8_t>;

// One field of the key: its first bit and its width.
struct Field {
    std::size_t from;
    std::size_t width;
};

// Each field starts where the one before it ends, and the last ends at 51 + 15 = 66, the key's
// size. A changed width moves every field after it.
constexpr Field kCube{0, 4};
constexpr Field kOwner{4, 2};
constexpr Field kOnRoll{6, 1};
constexpr Field kCrawford{7, 1};
constexpr Field kGameState{8, 3};
constexpr Field kTurn{11, 1};
constexpr Field kDoubled{12, 1};
constexpr Field kResignation{13, 2};
constexpr Field kDie1{15, 3};
constexpr Field kDie2{18, 3};
constexpr Field kLength{21, 15};
constexpr Field kScore0{36, 15};
constexpr Field kScore1{51, 15};

constexpr int kHighestGameState = 4;

// Gathers the field lowest bit first. Each bit finds its own byte, so a field may cross byte
// borders: the length's bits 21-35 lie in bytes 2, 3 and 4.
int read(const KeyBytes& key, Field field) {
    int value = 0;
    for (std::size_t i = 0; i < field.width; ++i) {
        const std::size_t bit = field.from + i;
        if ((key[bit / 8] >> (bit % 8)) & 1u) value |= 1 << i;
    }
    return value;
}

// Only sets bits, so the key has to start as zeros and each field be written once. Bits above the
// width are dropped: a cube exponent of 16 would be stored as 0.
void write(KeyBytes& key, Field field, int value) {
    for (std::size_t i = 0; i < field.width; ++i) {
        if (((value >> i) & 1) == 0) continue;
        const std::size_t bit = field.from + i;
        key[bit / 8] = static_cast<std::uint8_t>(key[bit / 8] | (1u << (bit % 8)));
    }
}

}  // namespace

std::optional<MatchKey> decodeMatchId(std::string_view id, std::string& error) {
    if (id.size() != kMatchIdLength) {
        error = "a match ID has 12 characters";
        return std::nullopt;
    }
    const auto bytes = keyFromBase64(id, kKeyBytes, "match ID", error);
    if (!bytes) return std::nullopt;
    // Twelve characters fill all 72 bits of the nine bytes, so keyFromBase64 has no spare bits to
    // refuse. The shift by 66 % 8 = 2 leaves bits 66-71, which must be 0.
    if (((*bytes)[kKeyBytes - 1] >> (kKeyBits % 8)) != 0) {
        error = "bits set past the end of the key";
        return std::nullopt;
    }
    MatchKey key;
    key.cubeExponent = read(*bytes, kCube);
    key.cubeOwner = read(*bytes, kOwner);
    key.onRoll = read(*bytes, kOnRoll);
    key.crawford = read(*bytes, kCrawford) != 0;
    key.gameState = read(*bytes, kGameState);
    key.turn = read(*bytes, kTurn);
    key.doubleOffered = read(*bytes, kDoubled) != 0;
    key.resignation = read(*bytes, kResignation);
    key.dice = {read(*bytes, kDie1), read(*bytes, kDie2)};
    key.length = read(*bytes, kLength);
    key.score = {read(*bytes, kScore0), read(*bytes, kScore1)};
    // The first check that fails supplies the error. Two bits can hold an owner of 2 and three
    // bits a state or die up to 7, so these values can arrive in well-formed text.
    if (key.cubeOwner == 2) {
        error = "the cube's owner is neither player nor the middle";
    } else if (key.gameState > kHighestGameState) {
        error = "no game state has the number " + std::to_string(key.gameState);
    } else if (key.dice[0] == 7 || key.dice[1] == 7) {
        error = "a die shows 7";
    } else if ((key.dice[0] == 0) != (key.dice[1] == 0)) {
        error = "one die is rolled without the other";
    } else {
        return key;
    }
    return std::nullopt;
}

std::string encodeMatchId(const MatchKey& key) {
    KeyBytes bytes(kKeyBytes, 0);
    write(bytes, kCube, key.cubeExponent);
    write(bytes, kOwner, key.cubeOwner);
    write(bytes, kOnRoll, key.onRoll);
    write(bytes, kCrawford, key.crawford ? 1 : 0);
    write(bytes, kGameState, key.gameState);
    write(bytes, kTurn, key.turn);
    write(bytes, kDoubled, key.doubleOffered ? 1 : 0);
    write(bytes, kResignation, key.resignation);
    write(bytes, kDie1, key.dice[0]);
    write(bytes, kDie2, key.dice[1]);
    write(bytes, kLength, key.length);
    write(bytes, kScore0, key.score[0]);
    write(bytes, kScore1, key.score[1]);
    return base64FromKey(bytes, kMatchIdLength);
}

std::string describeMatch(const MatchKey& key) {
    std::string text = key.length == 0
                           ? std::string("money game")
                           : std::to_string(key.length) + "-point match, score " +
                                 std::to_string(key.score[0]) + "-" + std::to_string(key.score[1]);
    if (key.crawford) text += ", Crawford game";
    // A decoded exponent is at most 15, which gives 32768; a key filled by hand must keep it
    // within the shift's range.
    text += ", cube " + std::to_string(1 << key.cubeExponent);
    text += key.cubeOwner == MatchKey::kCentred
                ? std::string(" centred")
                : " owned by player " + std::to_string(key.cubeOwner);
    text += ", player " + std::to_string(key.onRoll) + " on roll";
    // The first die is enough to ask, since decoding refuses one die without the other.
    if (key.dice[0] != 0) {
        text += ", dice " + std::to_string(key.dice[0]) + "-" + std::to_string(key.dice[1]);
    }
    if (key.doubleOffered) text += ", a double offered";
    // Named only when it differs from the player on roll: onRoll 0 with turn 1 adds "player 1 to
    // decide".
    if (key.turn != key.onRoll) text += ", player " + std::to_string(key.turn) + " to decide";
    return text;
}

}  // namespace notation
