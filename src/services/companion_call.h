#pragma once

#include <optional>

#include "platform/companion/bridge_methods.h"
#include "platform/companion/companion_value.h"

namespace services {

// One call into the platform companion; nothing when the method is missing.
std::optional<companion::Value> callCompanion(const companion::MethodId& method,
                                              const companion::Arguments& arguments = {});

}  // namespace services
