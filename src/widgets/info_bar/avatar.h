#pragma once

#include <string>

#include "platform/engine/node.h"
#include "widgets/info_bar/click_callback.h"

namespace info_bar {

// A player's picture in the frame of the badge level (1 to 4), with the level
// on a badge below it: 0.1 W square. The computer opponent's badge has its own
// picture.
class Avatar : public engine::Node {
  public:
    static constexpr int kButtonTag = 1;

    static Avatar* create(const std::string& picture, int level, int badgeLevel, bool isUser);
    using engine::Node::init;
    bool init(const std::string& picture, int level, int badgeLevel, bool isUser);

    void closeLevelBadge();
    void updateLevelValue(int level);

    // Runs when a touch ends on the avatar.
    ClickCallback onClick;

  protected:
    Avatar() = default;
};

}  // namespace info_bar
