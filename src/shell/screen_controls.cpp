/*
 * Builds the back key, back arrow, popup buttons and surrounding scene that menu screens are put
 * together from. The first three helpers attach what they make to the node they are given, while
 * scene_with_screen puts the given node into a new scene. The buttons are laid out from their
 * parent's content size at the time of the call, so that size must be set before.
 */
#include "shell/screen_controls.h"

#include "platform/engine/director.h"
#include "platform/engine/event_dispatcher.h"
#include "platform/engine/event_listener.h"
#include "platform/engine/scene.h"
#include "platform/engine/ui/button.h"
#include "services/localization.h"
#include "widgets/fit.h"
#include "widgets/screen_camera.h"
#include "widgets/titled_button.h"

namespace shell {

namespace {

constexpr float BACK_BUTTON_WIDTH = 0.06f;
// In the parent's units, not a share of its width like the constant above.
constexpr float BACK_BUTTON_MARGIN = 3;

}  // namespace

void add_back_key(engine::Node* node, std::function<void()> action) {
    auto* listener = engine::EventListenerKeyboard::create();
    listener->onKeyReleased = [action = std::move(action)](engine::KeyCode code, engine::Event*) {
        if (code == engine::KeyCode::Back) action();
    };
    engine::Director::getInstance().getEventDispatcher().addEventListenerWithSceneGraphPriority(
        listener, node);
}

engine::Button* add_back_button(engine::Node* screen, std::function<void()> action) {
    auto* back = ui_utils::create_picture_button("button_geri.png");
    back->setAnchorPoint(ui_utils::ANCHOR_TOP_LEFT);
    const engine::Size size = screen->getContentSize();
    // The y axis points up, so on a 1000 by 600 screen the arrow's top-left corner lies at (3,
    // 597).
    back->setPosition(BACK_BUTTON_MARGIN, size.height - BACK_BUTTON_MARGIN);
    ui_utils::scale_to_width(back, BACK_BUTTON_WIDTH * size.width);
    back->addClickEventListener([action = std::move(action)](engine::Button*) { action(); });
    screen->addChild(back);
    return back;
}

void add_popup_buttons(engine::Node* body, const PopupChoice& left, const PopupChoice& right,
                       float widthShare, const std::function<void(engine::Button*)>& onPress) {
    const engine::Size size = body->getContentSize();
    for (const bool isLeft : {true, false}) {
        const PopupChoice& choice = isLeft ? left : right;
        auto* button = ui_utils::create_titled_button(choice.picture,
                                                      Localization::localize(choice.titleKey), 24);
        // Both buttons share onPress, which can tell them apart by this tag.
        button->setTag(choice.tag);
        // A negative y puts the buttons below the body, and their outer edges stick out by a
        // hundredth of its width: for a 500 by 300 body the corners are at (-5, -6) and (505, -6).
        ui_utils::place(button, isLeft ? ui_utils::ANCHOR_TOP_LEFT : ui_utils::ANCHOR_TOP_RIGHT,
                        isLeft ? -0.01f : 1.01f, -0.02f, size);
        ui_utils::scale_to_width(button, widthShare * size.width);
        button->addClickEventListener(onPress);
        body->addChild(button);
    }
}

engine::Scene* scene_with_screen(engine::Node* screen, float cameraHeight, bool withLight) {
    auto* scene = engine::Scene::create();
    scene->addChild(screen);
    ui_utils::set_up_screen_camera(scene, cameraHeight, withLight);
    return scene;
}

}  // namespace shell
