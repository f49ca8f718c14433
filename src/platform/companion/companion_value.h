#pragma once

#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace companion {

// A value crossing the bridge between the game and its platform companion:
// nothing (a void result), a boolean, an int or a UTF-8 string. The order of
// the alternatives matches ValueKind.
using Value = std::variant<std::monostate, bool, int, std::string>;
using Arguments = std::vector<Value>;
using Method = std::function<Value(const Arguments&)>;

enum class ValueKind { Void = 0, Boolean = 1, Int = 2, String = 3 };

inline ValueKind kindOf(const Value& value) {
    return static_cast<ValueKind>(value.index());
}

}  // namespace companion
