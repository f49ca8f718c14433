#include "platform/services/random.h"

#include <utility>

namespace engine {

std::mt19937& Random::generator() {
    static std::mt19937 gen{std::random_device{}()};
    return gen;
}

int Random::uniformInt(int low, int high) {
    if (high < low) std::swap(low, high);
    std::uniform_int_distribution<int> dist(low, high);
    return dist(generator());
}

float Random::uniformFloat() {
    std::uniform_real_distribution<float> dist(0.0f, 1.0f);
    float v = dist(generator());
    return v < 1.0f ? v : 0.0f;
}

void Random::seed(std::uint32_t value) {
    generator().seed(value);
}

}  // namespace engine
