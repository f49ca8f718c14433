#pragma once

#include <functional>
#include <string>

#include "platform/engine/node.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace info_bar {

// An on/off switch under a title (0.24 W x 0.16 W): the knob sits left and
// the state's text right when on, the other way round when off. A touch that
// ends on the track flips it.
class SwitchButton : public engine::Node {
  public:
    using ChangeCallback = std::function<void(SwitchButton*, bool on)>;

    static constexpr int kSlideTag = 1234;

    static SwitchButton* create(const std::string& title, bool on, const std::string& onText,
                                const std::string& offText);
    using engine::Node::init;
    bool init(const std::string& title, bool on, const std::string& onText,
              const std::string& offText);

    // Flips the state, slides knob and text over and reports the new state.
    void updateSwitch();

    bool isOn() const { return on_; }
    // The track's area, from the switch's lower-left corner.
    engine::Size getTrackArea() const { return trackArea_; }

    // Called on a flip by the player, never on creation.
    ChangeCallback onChange;

  protected:
    SwitchButton() = default;

  private:
    void addTouchHandler();
    float knobX() const;
    float textX() const;
    void showStateColours();

    bool on_ = false;
    std::string onText_;
    std::string offText_;
    engine::Size trackArea_;
    engine::Sprite* track_ = nullptr;
    engine::Sprite* knob_ = nullptr;
    engine::Label* stateText_ = nullptr;
};

}  // namespace info_bar
