#include <chrono>

#include "model/convert.h"

namespace convert {

namespace {

std::function<std::uint32_t()>& installed_clock() {
    static std::function<std::uint32_t()> clock;
    return clock;
}

std::uint32_t system_seconds() {
    const auto since_epoch = std::chrono::system_clock::now().time_since_epoch();
    const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(since_epoch).count();
    return static_cast<std::uint32_t>(micros / 1000000);
}

}  // namespace

std::uint32_t current_time() {
    const auto& clock = installed_clock();
    return clock ? clock() : system_seconds();
}

void set_clock(std::function<std::uint32_t()> clock) {
    installed_clock() = std::move(clock);
}

}  // namespace convert
