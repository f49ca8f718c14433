#pragma once

#include <string>

#include "platform/engine/node.h"

namespace info_bar {

// An icon followed by a text, the pair centred in 0.4 W x 0.1 W (market and
// reward rows, price tags).
class ITComponent : public engine::Node {
  public:
    static ITComponent* create(const std::string& icon, const std::string& text);
    using engine::Node::init;
    bool init(const std::string& icon, const std::string& text);

  protected:
    ITComponent() = default;
};

}  // namespace info_bar
