/*
 * Puts a title over a selection control, sized by the control's height and then held to its width,
 * and works out how tall that title may be on wide screens.
 */
#include "widgets/selection/control_title.h"

#include <algorithm>

#include "platform/engine/label.h"
#include "widgets/fit.h"
#include "widgets/label_factory.h"

namespace info_bar {

namespace {

constexpr float kWidestTitle = 1.05f;
constexpr float kFourByThree = 0.75f;

}  // namespace

engine::Label* add_control_title(engine::Node* control, const std::string& title, float fontSize,
                                 float bottomShare, float heightShare) {
    const engine::Size size = control->getContentSize();
    auto* text = ui_utils::create_label(title, fontSize);
    if (!text) return nullptr;
    ui_utils::place(text, ui_utils::kAnchorMiddleBottom, 0.5f, bottomShare, size);
    const float scale = ui_utils::scale_to_height(text, heightShare * size.height);
    const float width = ui_utils::scaled_size(text).width;
    // For a control 200 wide the limit is 210: a title 300 wide at scale 0.6 goes down to 0.6 *
    // 210 / 300 = 0.42.
    if (width > kWidestTitle * size.width)
        text->setScale(scale * kWidestTitle * size.width / width);
    control->addChild(text);
    return text;
}

float title_share_for_screen(float shareAt4x3) {
    const engine::Size visible = ui_utils::visible_size();
    if (visible.width <= 0) return shareAt4x3;
    // A 1920 x 1080 screen has a ratio of 0.5625, which gives a factor of 0.75 and turns 0.52 into
    // 0.39. Screens taller than 4:3 stay at 1.
    return shareAt4x3 * std::min(1.0f, visible.height / visible.width / kFourByThree);
}

}  // namespace info_bar
