#include "widgets/selection/selection_bar.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/engine/camera.h"
#include "platform/engine/sprite.h"
#include "platform/engine/ui/button.h"
#include "widgets/fit.h"
#include "widgets/selection/control_title.h"
#include "widgets/titled_button.h"

namespace info_bar {
namespace {

// The bar's own nodes are seen by the default group and by the item camera.
constexpr unsigned short kBarCameraMask =
    static_cast<unsigned short>(engine::CameraFlag::DEFAULT) |
    static_cast<unsigned short>(SelectionBarBase::kItemCameraFlag);
constexpr float kCameraDistance = 100;
constexpr float kNearPlane = 1;
constexpr float kFarPlane = 1000;
constexpr float kArrowY = 0.375f;
constexpr float kArrowWidth = 0.15f;
constexpr std::uint8_t kIdleArrowOpacity = 90;

engine::Button* addArrow(engine::Node* bar, bool left) {
    const engine::Size size = bar->getContentSize();
    auto* arrow = ui_utils::create_picture_button("button_sag_sol.png");
    ui_utils::place(arrow, left ? ui_utils::kAnchorMiddleLeft : ui_utils::kAnchorMiddleRight,
                    left ? 0.15f : 1.0f, kArrowY, size);
    ui_utils::scale_to_width(arrow, kArrowWidth * size.width);
    if (left) arrow->setRotation(180);
    bar->addChild(arrow);
    return arrow;
}

}  // namespace

bool SelectionBarBase::initBar(const std::string& framePicture, const std::string& title,
                               std::int32_t selectedIndex, std::vector<engine::Node*> items,
                               float itemScale, bool centreAnchor) {
    if (!Node::init()) return false;
    const float w = ui_utils::visible_width();
    setContentSize({0.3f * w, 0.2f * w});
    const engine::Size size = getContentSize();
    selected_ = selectedIndex;

    add_control_title(this, title, 20, 0.8f, 0.2f);

    frame_ = engine::Sprite::createWithSpriteFrameName(framePicture);
    ui_utils::place(frame_, ui_utils::kAnchorMiddleBottom, 0.5f, 0, size);
    ui_utils::scale_to_width(frame_, 0.5f * size.width);
    addChild(frame_);

    leftArrow_ = addArrow(this, true);
    rightArrow_ = addArrow(this, false);
    leftArrow_->addClickEventListener([this](engine::Button*) { showPrevious(); });
    rightArrow_->addClickEventListener([this](engine::Button*) { showNext(); });

    const engine::Size frameSize = frame_->getContentSize();
    for (engine::Node* item : items) {
        if (!item) continue;
        if (centreAnchor) item->setAnchorPoint(ui_utils::kAnchorCenter);
        item->setPosition(ui_utils::get_proportional_position(0.5f, 0.5f, frameSize));
        ui_utils::scale_to_width(item, frameSize.width * itemScale);
        frame_->addChild(item, 1);
        itemNodes_.push_back(item);
    }
    // With one item or none there is nothing to step to: the arrows are
    // dimmed and do not react (no press animation, no report).
    if (itemNodes_.size() < 2) {
        for (engine::Button* arrow : {leftArrow_, rightArrow_}) {
            arrow->setEnabled(false);
            arrow->setOpacity(kIdleArrowOpacity);
        }
    }
    addItemCamera();
    setCameraMask(kBarCameraMask, true);
    for (engine::Node* item : itemNodes_) item->setCameraMask(kItemCameraFlag, true);
    showSelected();
    return true;
}

// A perspective camera in front of the bar's centre whose view spans the
// bar, so an item in the frame is seen whole and centred.
void SelectionBarBase::addItemCamera() {
    const engine::Size size = getContentSize();
    const float fieldOfView =
        2 * std::atan(size.height / 2 / kCameraDistance) * 180 / std::numbers::pi_v<float>;
    itemCamera_ = engine::Camera::createPerspective(fieldOfView, size.width / size.height,
                                                    kNearPlane, kFarPlane);
    if (!itemCamera_) return;
    itemCamera_->setCameraFlag(kItemCameraFlag);
    itemCamera_->setPosition3D({size.width / 2, size.height / 2, kCameraDistance});
    addChild(itemCamera_);
}

void SelectionBarBase::onEnter() {
    Node::onEnter();
    frameItemCamera();
}

// The camera sees the bar's own rectangle, so drawn into the bar's place on
// the screen everything it shows is where and as large as on the screen.
void SelectionBarBase::frameItemCamera() {
    if (!itemCamera_) return;
    const engine::Size& size = getContentSize();
    const engine::Vec2 a = convertToWorldSpace({0, 0});
    const engine::Vec2 b = convertToWorldSpace({size.width, size.height});
    itemCamera_->setViewport(engine::Rect(std::min(a.x, b.x), std::min(a.y, b.y),
                                          std::abs(b.x - a.x), std::abs(b.y - a.y)));
}

void SelectionBarBase::showPrevious() {
    step(-1);
}

void SelectionBarBase::showNext() {
    step(1);
}

void SelectionBarBase::step(int by) {
    const auto count = static_cast<std::int64_t>(itemNodes_.size());
    if (count == 0) return;
    // Counted wide and kept in range, so a stored index far out of range
    // still lands on an item.
    const std::int64_t next = ((static_cast<std::int64_t>(selected_) + by) % count + count) % count;
    selected_ = static_cast<std::int32_t>(next);
    reportChange();
    showSelected();
}

void SelectionBarBase::showSelected() {
    for (std::size_t i = 0; i < itemNodes_.size(); ++i) {
        itemNodes_[i]->setVisible(static_cast<std::int64_t>(i) == selected_);
    }
}

}  // namespace info_bar
