#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/companion/companion_value.h"

namespace companion {

// A method's type signature in the platform's descriptor notation, e.g.
// "(Ljava/lang/String;II)V": parameters in brackets, then the result. Only
// the kinds a bridge value can carry are understood: V (result only), Z, I
// and Ljava/lang/String;.
struct MethodSignature {
    std::vector<ValueKind> parameters;
    ValueKind result = ValueKind::Void;

    // Nothing when the descriptor is malformed or names another type.
    static std::optional<MethodSignature> parse(std::string_view descriptor);

    bool acceptsArguments(const Arguments& arguments) const;
};

}  // namespace companion
