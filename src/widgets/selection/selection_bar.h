#pragma once

#include <cstdint>
#include <functional>
#include <new>
#include <string>
#include <vector>

#include "platform/engine/node.h"

namespace engine {
class Button;
class Camera;
class Sprite;
}  // namespace engine

namespace info_bar {

// The untyped body of SelectionBar: a frame under a title showing one item
// of a list, with arrows that step through the list and wrap around. The
// items are seen by the bar's own camera (group 4), so 3D items look the
// same in the frame whatever the screen's camera.
class SelectionBarBase : public engine::Node {
  public:
    // Camera group of the items and of the bar's camera.
    static constexpr engine::CameraFlag kItemCameraFlag = engine::CameraFlag::USER2;

    std::int32_t getSelected() const { return selected_; }
    std::size_t getItemCount() const { return itemNodes_.size(); }
    engine::Sprite* getFrame() const { return frame_; }
    engine::Button* getLeftArrow() const { return leftArrow_; }
    engine::Button* getRightArrow() const { return rightArrow_; }
    engine::Camera* getItemCamera() const { return itemCamera_; }

    // The arrows' steps, as a tap on them makes them.
    void showPrevious();
    void showNext();

    // The item camera draws into the bar's place on the screen, where the
    // bar stands when it enters.
    void onEnter() override;

  protected:
    SelectionBarBase() = default;

    bool initBar(const std::string& framePicture, const std::string& title,
                 std::int32_t selectedIndex, std::vector<engine::Node*> items, float itemScale,
                 bool centreAnchor);
    // Reports the new index to the typed owner callback.
    virtual void reportChange() = 0;

  private:
    void step(int by);
    void showSelected();
    void addItemCamera();
    void frameItemCamera();

    std::int32_t selected_ = 0;
    std::vector<engine::Node*> itemNodes_;
    engine::Sprite* frame_ = nullptr;
    engine::Button* leftArrow_ = nullptr;
    engine::Button* rightArrow_ = nullptr;
    engine::Camera* itemCamera_ = nullptr;
};

// A framed carousel of items (0.3 W x 0.2 W): dice (Dice3D), checker skins
// (BGPPreview), boards (sprites) or avatars (Avatar). Items are scaled to
// `itemScale` of the frame's width and, with `centreAnchor`, anchored at
// their centre.
template <class Item>
class SelectionBar : public SelectionBarBase {
  public:
    using ChangeCallback = std::function<void(SelectionBar*, int index)>;

    static SelectionBar* create(const std::string& framePicture, const std::string& title,
                                std::int32_t selected, const std::vector<Item*>& items,
                                float itemScale, bool centreAnchor) {
        auto* bar = new (std::nothrow) SelectionBar();
        return engine::handOver(
            bar, bar && bar->init(framePicture, title, selected, items, itemScale, centreAnchor));
    }
    using engine::Node::init;
    bool init(const std::string& framePicture, const std::string& title, std::int32_t selected,
              const std::vector<Item*>& items, float itemScale, bool centreAnchor) {
        items_ = items;
        return initBar(framePicture, title, selected,
                       std::vector<engine::Node*>(items.begin(), items.end()), itemScale,
                       centreAnchor);
    }

    const std::vector<Item*>& getItems() const { return items_; }

    // Called when an arrow moves the selection; never on creation.
    ChangeCallback onChange;

  protected:
    SelectionBar() = default;

  private:
    void reportChange() override {
        if (onChange) onChange(this, getSelected());
    }

    std::vector<Item*> items_;
};

}  // namespace info_bar
