/*
 * Supplies the pieces a popup is put together from: the dimmed layer that takes the touches, the
 * centred picture and the pair of buttons. They are separate calls that keep no state; the caller
 * passes the layer or body to each.
 */
#include "widgets/screen_kit/popup_frame.h"

#include "platform/engine/director.h"
#include "platform/engine/sprite.h"
#include "platform/engine/ui/button.h"
#include "services/localization.h"
#include "widgets/color.h"
#include "widgets/fit.h"
#include "widgets/tarn_base_layer.h"
#include "widgets/titled_button.h"

namespace popup_frame {

void dim_and_capture(TarnBaseLayer* layer) {
    const engine::Color4B dim = color::popup_bg_color();
    // The background colour's alpha goes in separately as the layer's opacity, since setColor gets
    // only the three colour parts.
    layer->setColor({dim.r, dim.g, dim.b});
    layer->setOpacity(dim.a);
    layer->addTouchHandler(true);
}

engine::Sprite* add_picture(TarnBaseLayer* layer, const std::string& file, float heightShare) {
    auto* picture = engine::Sprite::create(file);
    if (!picture) return nullptr;
    const auto& director = engine::Director::getInstance();
    ui_utils::scale_to_height(picture, heightShare * layer->getContentRect().size.height);
    picture->setAnchorPoint(ui_utils::kAnchorCenter);
    // The visible area need not start at (0, 0), so its origin is added to the middle of its size.
    picture->setPosition(director.getVisibleOrigin() + ui_utils::get_proportional_position(
                                                           0.5f, 0.5f, director.getVisibleSize()));
    layer->addChild(picture);
    return picture;
}

bool add_popup_buttons(engine::Node* body, const PopupChoice& left, const PopupChoice& right,
                       float widthShare, const std::function<void(engine::Button*)>& onPress) {
    const engine::Size size = body->getContentSize();
    bool made = true;
    for (const bool isLeft : {true, false}) {
        const PopupChoice& choice = isLeft ? left : right;
        auto* button = ui_utils::create_titled_button(choice.picture,
                                                      Localization::localize(choice.titleKey), 24);
        if (!button) {
            // A button that fails is skipped and the other is still added, so false can mean that
            // one button is there.
            made = false;
            continue;
        }
        // Both buttons share onPress, and the tag lets it tell which one was pressed.
        button->setTag(choice.tag);
        // The anchors are top corners, so the buttons hang down from just below the body. For a
        // body of 500 x 400 they are at (-5, -8) and (505, -8).
        ui_utils::place(button, isLeft ? ui_utils::kAnchorTopLeft : ui_utils::kAnchorTopRight,
                        isLeft ? -0.01f : 1.01f, -0.02f, size);
        ui_utils::scale_to_width(button, widthShare * size.width);
        button->addClickEventListener(onPress);
        body->addChild(button);
    }
    return made;
}

}  // namespace popup_frame
