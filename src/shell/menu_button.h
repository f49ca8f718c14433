#pragma once

#include <functional>

#include "model/room_data.h"
#include "platform/engine/sprite.h"

namespace engine {
class Button;
}  // namespace engine

// A room's card in the menu's carousel: the room's picture (its button
// carries the card's tag), its name, experience factor and bet range, or a
// lock with the level it needs.
class MenuButton : public engine::Sprite {
  public:
    using ClickCallback = std::function<void(engine::Button*)>;

    // A finger that moves more often than this over the picture swipes the
    // carousel instead of tapping the card.
    static constexpr int kTapMoveLimit = 4;
    // Titles printed on the cream of a menu card: dark enough to read on it.
    static constexpr engine::Color4B kCardTextColour{92, 50, 18, 255};

    static MenuButton* create(const model::room_data& room, int tag, bool unlocked);
    using engine::Sprite::init;
    bool init(const model::room_data& room, int tag, bool unlocked);

    // Fades the card with every child and grandchild.
    void setOpacity(std::uint8_t opacity) override;

    const model::room_data& getRoom() const { return room; }
    engine::Button* getPicture() const { return picture; }

    ClickCallback clickCallback;

  protected:
    MenuButton() = default;

  private:
    void drawRoomTexts();
    void drawLock();

    model::room_data room;
    engine::Button* picture = nullptr;
    int moveCount = 0;
};
