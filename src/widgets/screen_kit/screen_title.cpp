/*
 * Makes a screen's title label from a localization key, then colours, shadows and places it.
 */
#include "widgets/screen_kit/screen_title.h"

#include "platform/engine/label.h"
#include "services/localization.h"
#include "widgets/color.h"
#include "widgets/fit.h"
#include "widgets/label_factory.h"

namespace screen_kit {

namespace {

constexpr float kTitleSize = 50;

}  // namespace

engine::Label* add_title(engine::Node* screen, const std::string& key, float fy) {
    auto* title = ui_utils::create_label(Localization::localize(key), kTitleSize);
    if (!title) return nullptr;
    const engine::Color4B colour = color::title_color();
    title->setColor({colour.r, colour.g, colour.b});
    title->enableShadow(engine::Color4B{0, 0, 0, 100}, engine::Size(3, -3), 3);
    // Placed by the screen's size, which must be set by now: fy 0.9 on a 1000 x 600 screen puts
    // the centre at (500, 540).
    ui_utils::place(title, ui_utils::kAnchorCenter, 0.5f, fy, screen->getContentSize());
    screen->addChild(title, 1);
    return title;
}

}  // namespace screen_kit
