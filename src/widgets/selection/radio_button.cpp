/*
 * Lays out a row of pictures and lets a tap pick one. init stores the pictures, sizes the control
 * by their number, places them and installs the tap handler. A tap goes to select, which finds the
 * picture hit, reports it, stores its index and has updateTints recolour the row.
 */
#include "widgets/selection/radio_button.h"

#include "platform/engine/sprite.h"
#include "widgets/fit.h"
#include "widgets/selection/control_title.h"
#include "widgets/touch_handler.h"

namespace info_bar {
namespace {

constexpr float kCellOfVisibleWidth = 0.15f;
// The title starts at 0.76 * 0.2 = 0.152 of the visible width, just above the cells, which are
// 0.15 high.
constexpr float kTitleBottom = 0.76f;
constexpr float kTitleHeight = 0.52f;
constexpr engine::Color3B kUnselectedTint{150, 150, 150};

}  // namespace

RadioButton* RadioButton::create(const std::string& title, std::int32_t selected,
                                 const std::vector<engine::Sprite*>& items) {
    auto* created = new (std::nothrow) RadioButton();
    return engine::handOver(created, created && created->init(title, selected, items));
}

bool RadioButton::init(const std::string& title, std::int32_t selected,
                       const std::vector<engine::Sprite*>& items) {
    if (!Node::init()) return false;
    const float w = ui_utils::visible_width();
    const float cell = kCellOfVisibleWidth * w;
    for (engine::Sprite* item : items) {
        // Null pictures are dropped before anything is counted, so the width, the selected index
        // and the index reported all refer to the remaining ones.
        if (item) items_.push_back(item);
    }
    setContentSize({cell * static_cast<float>(items_.size()), 0.2f * w});
    selected_ = selected;

    // The title stands just above the items, large enough to read where the
    // control is shown small.
    add_control_title(this, title, 20, kTitleBottom, title_share_for_screen(kTitleHeight));

    for (std::size_t i = 0; i < items_.size(); ++i) {
        items_[i]->setAnchorPoint(ui_utils::kAnchorCenter);
        // Centres each picture in its cell: with cells of 150, the first two stand at x 75 and
        // 225.
        items_[i]->setPosition(cell * (static_cast<float>(i) + 0.5f), cell * 0.5f);
        ui_utils::scale_to_height(items_[i], 0.98f * cell);
        addChild(items_[i]);
    }
    updateTints();
    addTouchHandler();
    return true;
}

void RadioButton::updateTints() {
    for (std::size_t i = 0; i < items_.size(); ++i) {
        // An index outside the row, such as -1, matches no picture and leaves them all grey.
        const bool chosen = static_cast<std::int64_t>(i) == selected_;
        items_[i]->setColor(chosen ? engine::Color3B::WHITE : kUnselectedTint);
    }
}

void RadioButton::addTouchHandler() {
    ui_utils::add_tap_handler(this, [this](const engine::Vec2& local) { select(local); });
}

// The point is in the control's own coordinates, the same space as the pictures' bounding boxes. A
// tap on the title or between pictures changes nothing.
void RadioButton::select(const engine::Vec2& location) {
    const engine::Size& size = getContentSize();
    if (!engine::Rect({}, size).containsPoint(location)) return;
    for (std::size_t i = 0; i < items_.size(); ++i) {
        if (!items_[i]->getBoundingBox().containsPoint(location)) continue;
        const auto index = static_cast<std::int32_t>(i);
        // Runs before selected_ changes, so inside the callback getSelected still gives the old
        // index and the argument gives the new one.
        if (onChange) onChange(this, index);
        selected_ = index;
        updateTints();
        return;
    }
}

}  // namespace info_bar
