/*
 * Parses a method descriptor into value kinds and checks call arguments against them. parse walks
 * the text left to right through a shrinking view, and takeType consumes one type from its front
 * per call. A failure at any point rejects the whole descriptor, so no partial signature is
 * returned.
 */
#include "platform/companion/method_signature.h"

#include <algorithm>

namespace companion {
namespace {

constexpr std::string_view kStringDescriptor = "Ljava/lang/String;";

// Reads one type at the front of `rest` and removes it.
std::optional<ValueKind> takeType(std::string_view& rest) {
    if (rest.empty()) return std::nullopt;
    switch (rest.front()) {
        case 'V':
            rest.remove_prefix(1);
            return ValueKind::Void;
        case 'Z':
            rest.remove_prefix(1);
            return ValueKind::Boolean;
        case 'I':
            rest.remove_prefix(1);
            return ValueKind::Int;
        default:
            break;
    }
    if (rest.starts_with(kStringDescriptor)) {
        rest.remove_prefix(kStringDescriptor.size());
        return ValueKind::String;
    }
    return std::nullopt;
}

}  // namespace

std::optional<MethodSignature> MethodSignature::parse(std::string_view descriptor) {
    if (!descriptor.starts_with('(')) return std::nullopt;
    std::string_view rest = descriptor.substr(1);
    MethodSignature signature;
    while (!rest.starts_with(')')) {
        const auto kind = takeType(rest);
        if (!kind || *kind == ValueKind::Void) return std::nullopt;
        signature.parameters.push_back(*kind);
    }
    rest.remove_prefix(1);
    const auto result = takeType(rest);
    // Text left after the result makes the descriptor malformed: "()VI" is refused.
    if (!result || !rest.empty()) return std::nullopt;
    signature.result = *result;
    return signature;
}

bool MethodSignature::acceptsArguments(const Arguments& arguments) const {
    // This form of std::equal also compares the lengths, so too few or too many arguments are
    // refused.
    return std::equal(parameters.begin(), parameters.end(), arguments.begin(), arguments.end(),
                      [](ValueKind kind, const Value& value) { return kindOf(value) == kind; });
}

}  // namespace companion
