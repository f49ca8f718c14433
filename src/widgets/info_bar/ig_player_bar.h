#pragma once

#include <string>

#include "model/user_gen_info.h"
#include "platform/engine/node.h"

namespace info_bar {

class Avatar;

// A player's plate beside the board and in the round tables: avatar, name
// and match points (0.1 W x 0.2 W), mirrored top to bottom when flipped. The
// avatar-only variant is a 0.1 W square.
class IGPlayerBar : public engine::Node {
  public:
    static IGPlayerBar* create(const std::string& name, const std::string& picture, int badgeLevel,
                               int level, int points, bool isUser, bool flipped);
    static IGPlayerBar* create(const std::string& picture, int badgeLevel, int level, bool isUser);
    using engine::Node::init;
    bool init(const std::string& name, const std::string& picture, int badgeLevel, int level,
              int points, bool isUser, bool flipped);
    bool init(const std::string& picture, int badgeLevel, int level, bool isUser);

    void updatePoints(int points);
    void updateLevel(int level);
    // The plate's player as a generated-profile record (level, badge, avatar,
    // name).
    model::user_gen_info getRawData() const;

    Avatar* getAvatar() const { return avatar_; }

  protected:
    IGPlayerBar() = default;

  private:
    bool initAvatar(const std::string& picture, int badgeLevel, int level, bool isUser);

    int level_ = 0;
    int badgeLevel_ = 0;
    std::string name_;
    std::string picture_;
    Avatar* avatar_ = nullptr;
};

}  // namespace info_bar
