/*
 * Passes the call to the shared companion method table and returns its answer unchanged, an empty
 * one included.
 */
#include "services/companion_call.h"

#include "platform/companion/method_table.h"

namespace services {

std::optional<companion::Value> callCompanion(const companion::MethodId& method,
                                              const companion::Arguments& arguments) {
    return companion::companionMethods().call(method, arguments);
}

}  // namespace services
