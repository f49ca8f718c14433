#pragma once

#include <functional>
#include <string>
#include <utility>

#include "platform/services/log.h"

namespace navigation {

// One builder a screen needs from a folder beside its own, set by the app at
// start-up so that the two folders never link each other. The screen's
// folder declares it with the signature it calls; a call while nothing is
// set, or a builder that fails, gives null and says so in the log.
template <class Signature>
class Maker;

template <class Product, class... Args>
class Maker<Product*(Args...)> {
  public:
    using Function = std::function<Product*(Args...)>;

    // `what` names the product in the log ("MARKET scene", "round table").
    explicit Maker(std::string what) : what_(std::move(what)) {}

    // Replaces what was set before; an empty function unsets.
    void set(Function make) { make_ = std::move(make); }
    bool isSet() const { return static_cast<bool>(make_); }

    Product* make(Args... args) const {
        if (!make_) {
            engine::log("scene factory: nothing is registered for the %s", what_.c_str());
            return nullptr;
        }
        Product* product = make_(std::forward<Args>(args)...);
        if (!product) engine::log("scene factory: the %s could not be made", what_.c_str());
        return product;
    }

  private:
    std::string what_;
    Function make_;
};

}  // namespace navigation
