/*
 * Turns a plain layer into a popup: one function dims it and takes the touches, the other adds the
 * centred picture that a popup such as the round table hangs its contents on.
 */
#include "economy/popup_frame.h"

#include "platform/engine/director.h"
#include "platform/engine/sprite.h"
#include "widgets/color.h"
#include "widgets/fit.h"
#include "widgets/tarn_base_layer.h"

namespace popup_frame {

void dim_and_capture(TarnBaseLayer* layer) {
    const engine::Color4B dim = color::popup_bg_color();
    // The colour's alpha goes in separately, as the layer's opacity.
    layer->setColor({dim.r, dim.g, dim.b});
    layer->setOpacity(dim.a);
    layer->addTouchHandler(true);
}

engine::Sprite* add_picture(TarnBaseLayer* layer, const std::string& file, float heightShare) {
    auto* picture = engine::Sprite::create(file);
    if (!picture) return nullptr;
    const auto& director = engine::Director::getInstance();
    ui_utils::scale_to_height(picture, heightShare * layer->getContentRect().size.height);
    picture->setAnchorPoint(ui_utils::ANCHOR_CENTER);
    // The origin is added because the visible area need not start at (0, 0).
    picture->setPosition(director.getVisibleOrigin() +
                         ui_utils::get_proportional_position(0.5f, 0.5f,
                                                             director.getVisibleSize()));
    layer->addChild(picture);
    return picture;
}

}  // namespace popup_frame
