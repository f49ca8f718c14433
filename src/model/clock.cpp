/*
 * Answers time queries from a replaceable function when one is installed, else from the system
 * clock.
 */
#include "model/convert.h"
#include "platform/services/wall_clock.h"

namespace convert {

namespace {

// Built on first use, so even a call made during static initialisation finds it constructed.
std::function<std::uint32_t()>& installed_clock() {
    static std::function<std::uint32_t()> clock;
    return clock;
}

std::uint32_t system_seconds() {
    return static_cast<std::uint32_t>(engine::secondsSinceEpoch());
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
