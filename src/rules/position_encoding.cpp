/*
 * Turns a position key into the network's input units. encodePosition has encodeSide fill one
 * block per side, the user's first, and then sets the two side-to-move units behind them; together
 * they write every input, so the caller may reuse a buffer without clearing it.
 */
#include "rules/position_encoding.h"

#include "table/board_geometry.h"

namespace {

constexpr std::size_t kPoints = table::geometry::kPointCount;
constexpr std::size_t kUnitsPerPoint = 6;
// Per side: the units of every point, then the bar and the borne-off checkers.
constexpr std::size_t kBarUnit = kPoints * kUnitsPerPoint;
// With 24 points the bar unit is 144 and this one 145, so a side takes 146 units and the
// side-to-move units are 292 and 293.
constexpr std::size_t kOffUnit = kBarUnit + 1;
constexpr std::size_t kSideBlock = kOffUnit + 1;
constexpr std::size_t kUserToMove = 2 * kSideBlock;
constexpr std::size_t kRivalToMove = kUserToMove + 1;

// Units 0..4 say "more than k checkers"; unit 5 counts those beyond five.
void encodeSide(const NetworkInputKey& position, int side, float* block) {
    for (std::size_t point = 0; point < kPoints; ++point) {
        float* units = block + point * kUnitsPerPoint;
        // Three checkers set units 0 to 2 and leave the rest 0; seven set units 0 to 4 and put 2
        // in unit 5.
        const int n = position.checkersOn(side, static_cast<int>(point));
        for (int k = 0; k < 5; ++k) {
            units[k] = n > k ? 1.0f : 0.0f;
        }
        units[5] = n > 5 ? static_cast<float>(n - 5) : 0.0f;
    }
    block[kBarUnit] = static_cast<float>(position.onBar(side)) * 0.5f;
    block[kOffUnit] = static_cast<float>(position.borneOff(side)) /
                      static_cast<float>(table::geometry::kCheckersPerSide);
}

}  // namespace

void encodePosition(const NetworkInputKey& position, NetworkInputs& inputs) {
    encodeSide(position, 0, inputs.data());
    encodeSide(position, 1, inputs.data() + kSideBlock);
    inputs[kUserToMove] = position.sideToMove() == 0 ? 1.0f : 0.0f;
    inputs[kRivalToMove] = position.sideToMove() == 1 ? 1.0f : 0.0f;
}
