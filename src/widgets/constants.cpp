/*
 * Looks up the seconds per checker step in a table; an index of -1 or 3 falls back to 0.40.
 */
#include "widgets/constants.h"

#include <array>

namespace constants {
namespace {

constexpr std::array<float, 3> kStepSeconds = {0.56f, 0.40f, 0.24f};
constexpr int kNormalSpeed = 1;

}  // namespace

float get_anim_time(int index) {
    const bool known = index >= 0 && index < static_cast<int>(kStepSeconds.size());
    return kStepSeconds[static_cast<std::size_t>(known ? index : kNormalSpeed)];
}

}  // namespace constants
