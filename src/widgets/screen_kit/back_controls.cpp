/*
 * Gives a screen its two ways back, a key listener and a corner button, each running the callback
 * its caller hands in.
 */
#include "widgets/screen_kit/back_controls.h"

#include "platform/engine/event_dispatcher.h"
#include "platform/engine/event_listener.h"
#include "platform/engine/ui/button.h"
#include "widgets/fit.h"
#include "widgets/titled_button.h"

namespace screen_kit {

namespace {

constexpr float kCornerInset = 3;
constexpr float kWidthShare = 0.06f;

}  // namespace

void add_back_key(engine::Node* node, std::function<void()> action) {
    auto* listener = engine::EventListenerKeyboard::create();
    // The listener owns the action from here on, so whatever the action captures must live as long
    // as the listener.
    listener->onKeyReleased = [action = std::move(action)](engine::KeyCode code, engine::Event*) {
        if (code == engine::KeyCode::Back) action();
    };
    engine::EventDispatcher::getInstance().addEventListenerWithSceneGraphPriority(listener, node);
}

engine::Button* add_back_button(engine::Node* parent,
                                std::function<void(engine::Button*)> onPress) {
    auto* back = ui_utils::create_picture_button("button_geri.png");
    if (!back) return nullptr;
    // The parent needs its final size before this call. In one of 1000 x 600 the button is 60 wide
    // with its top-left corner at (3, 597).
    const engine::Size area = parent->getContentSize();
    ui_utils::scale_to_width(back, kWidthShare * area.width);
    back->setAnchorPoint(ui_utils::kAnchorTopLeft);
    back->setPosition(kCornerInset, area.height - kCornerInset);
    back->addClickEventListener(std::move(onPress));
    parent->addChild(back, 1);
    return back;
}

}  // namespace screen_kit
