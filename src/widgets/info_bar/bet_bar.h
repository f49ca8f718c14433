#pragma once

#include "platform/engine/node.h"

namespace info_bar {

// The bet of the match on its plate with a caption: 0.3 W x 0.1 W.
class BetBar : public engine::Node {
  public:
    static constexpr const char* kCaptionName = "betCaption";

    static BetBar* create(unsigned long bet);
    using engine::Node::init;
    bool init(unsigned long bet);

  protected:
    BetBar() = default;
};

}  // namespace info_bar
