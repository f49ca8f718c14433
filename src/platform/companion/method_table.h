#pragma once

#include <map>
#include <optional>
#include <string>
#include <tuple>

#include "platform/companion/bridge_methods.h"
#include "platform/companion/companion_value.h"
#include "platform/companion/method_signature.h"

namespace companion {

// Static methods looked up by class, method name and type signature, the way
// the phone platform resolves them. A call that finds no method, or whose
// arguments do not fit the signature, has no effect and yields nothing.
class MethodTable {
  public:
    // Replaces a method registered under the same class, name and signature.
    // Refused (false) when the signature cannot be parsed.
    bool add(const MethodId& id, Method method);
    void removeClass(const std::string& className);
    void clear();

    bool contains(const MethodId& id) const;
    std::optional<Value> call(const MethodId& id, const Arguments& arguments) const;

  private:
    struct Entry {
        MethodSignature signature;
        Method method;
    };
    using Key = std::tuple<std::string, std::string, std::string>;
    static Key keyOf(const MethodId& id);
    std::map<Key, Entry> entries_;
};

// The methods the platform companion offers to the game.
MethodTable& companionMethods();
// The game's own methods the companion calls back (its native callbacks).
MethodTable& nativeMethods();

}  // namespace companion
