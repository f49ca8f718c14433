#include "platform/services/random.h"

#include <utility>

#include "platform/services/seeded_draws.h"

namespace engine {

std::mt19937& Random::generator() {
    static std::mt19937 gen{std::random_device{}()};
    return gen;
}

int Random::uniformInt(int low, int high) {
    if (high < low) std::swap(low, high);
    return seeded::between(generator(), low, high);
}

float Random::uniformFloat() {
    return seeded::unitFloat(generator());
}

void Random::seed(std::uint32_t value) {
    generator().seed(value);
}

}  // namespace engine
