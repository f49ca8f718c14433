#pragma once

#include <string>

#include "model/level_info.h"
#include "platform/engine/node.h"
#include "widgets/info_bar/click_callback.h"

namespace info_bar {

class ChipBar;
class LevelBar;

// The header of the main menu: avatar, name, level bar and chip bar
// (0.5 W x 0.1 W). onClick gets the avatar's button (tag 1) or the chip
// bar's buy button (tag 2).
class PlayerBar : public engine::Node {
  public:
    static PlayerBar* create(const std::string& name, const std::string& picture, int badgeLevel,
                             unsigned long credits, const model::level_info& info);
    using engine::Node::init;
    bool init(const std::string& name, const std::string& picture, int badgeLevel,
              unsigned long credits, const model::level_info& info);

    void updateCredits(unsigned long credits);

    ChipBar* getChipBar() const { return chipBar_; }
    LevelBar* getLevelBar() const { return levelBar_; }

    ClickCallback onClick;

  protected:
    PlayerBar() = default;

  private:
    ChipBar* chipBar_ = nullptr;
    LevelBar* levelBar_ = nullptr;
};

}  // namespace info_bar
