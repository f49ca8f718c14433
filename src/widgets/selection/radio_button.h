#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/node.h"

namespace engine {
class Sprite;
}  // namespace engine

namespace info_bar {

// A row of pictures under a title, of which one is selected (white); the
// others are greyed. Each picture takes a cell of 0.15 W.
class RadioButton : public engine::Node {
  public:
    using ChangeCallback = std::function<void(RadioButton*, int index)>;

    static RadioButton* create(const std::string& title, std::int32_t selected,
                               const std::vector<engine::Sprite*>& items);
    using engine::Node::init;
    bool init(const std::string& title, std::int32_t selected,
              const std::vector<engine::Sprite*>& items);

    // White for the selected item, grey for the others, at once.
    void updateTints();

    std::int32_t getSelected() const { return selected_; }
    const std::vector<engine::Sprite*>& getItems() const { return items_; }

    // Called when the player taps an item (also the selected one), before
    // the selection moves; never on creation.
    ChangeCallback onChange;

  protected:
    RadioButton() = default;

  private:
    void addTouchHandler();
    void select(const engine::Vec2& location);

    std::int32_t selected_ = 0;
    std::vector<engine::Sprite*> items_;
};

}  // namespace info_bar
