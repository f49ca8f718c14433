/*
 * Stores callable methods under a key of class, name and signature text, and checks each call
 * against the parsed signature on the way in and on the way out. The signature is parsed once,
 * when the method is added, and kept beside it for later calls. Two separate tables, each created
 * on first use, serve the two directions of the bridge.
 */
#include "platform/companion/method_table.h"

#include <exception>

#include "platform/services/log.h"

namespace companion {

MethodTable::Key MethodTable::keyOf(const MethodId& id) {
    return Key{id.className, id.name, id.signature};
}

bool MethodTable::add(const MethodId& id, Method method) {
    auto parsed = MethodSignature::parse(id.signature);
    // An empty function is refused as well, so every stored entry can be invoked.
    if (!parsed || !method) {
        engine::log("bridge: refused %s.%s %s", id.className, id.name, id.signature);
        return false;
    }
    entries_.insert_or_assign(keyOf(id), Entry{std::move(*parsed), std::move(method)});
    return true;
}

void MethodTable::removeClass(const std::string& className) {
    std::erase_if(entries_, [&](const auto& item) { return std::get<0>(item.first) == className; });
}

void MethodTable::clear() {
    entries_.clear();
}

bool MethodTable::contains(const MethodId& id) const {
    return entries_.contains(keyOf(id));
}

std::optional<Value> MethodTable::call(const MethodId& id, const Arguments& arguments) const {
    const auto found = entries_.find(keyOf(id));
    if (found == entries_.end()) return std::nullopt;
    const Entry& entry = found->second;
    if (!entry.signature.acceptsArguments(arguments)) {
        engine::log("bridge: arguments do not fit %s.%s %s", id.className, id.name, id.signature);
        return std::nullopt;
    }
    // Copied so that the method may replace or remove its own entry.
    const Method method = entry.method;
    // Taken before the call because `entry` may no longer exist once the method has run.
    const ValueKind expected = entry.signature.result;
    // Only exceptions derived from std::exception become an empty result; anything else thrown
    // reaches the caller.
    try {
        Value result = method(arguments);
        if (kindOf(result) != expected) {
            engine::log("bridge: %s.%s returned the wrong kind of value", id.className, id.name);
            return std::nullopt;
        }
        return result;
    } catch (const std::exception& error) {
        engine::log("bridge: %s.%s failed: %s", id.className, id.name, error.what());
        return std::nullopt;
    }
}

MethodTable& companionMethods() {
    static MethodTable table;
    return table;
}

MethodTable& nativeMethods() {
    static MethodTable table;
    return table;
}

}  // namespace companion
