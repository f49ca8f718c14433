/*
 * Builds a popup picture with a fitted text on a dimmed layer, for callers that add their own
 * content to the returned frame. It returns null when the picture cannot be made, and a frame
 * without text when only the label fails.
 */
#include "shell/question_frame.h"

#include "platform/engine/label.h"
#include "platform/engine/sprite.h"
#include "widgets/fit.h"
#include "widgets/label_factory.h"
#include "widgets/screen_kit/popup_frame.h"
#include "widgets/tarn_base_layer.h"
#include "widgets/ui_utils.h"

namespace shell {

engine::Sprite* add_question_frame(TarnBaseLayer* layer, const std::string& text, float fy,
                                   float heightShare) {
    popup_frame::dim_and_capture(layer);

    auto* popup = engine::Sprite::create("bgs/oyun_cikis_popup.png");
    if (!popup) return nullptr;
    popup->setPosition(ui_utils::get_proportional_position(0.5f, 0.5f, layer->getContentSize()));
    ui_utils::scale_to_height(popup, 0.5f * layer->getContentRect().size.height);
    layer->addChild(popup);
    // The size before scaling: children are laid out in the frame's own units and shrink or grow
    // with it.
    const engine::Size size = popup->getContentSize();

    auto* label = engine::Label::createWithTTF(text, ui_utils::getFontFile(), 33,
                                               engine::Size(0.8f * size.width, 0),
                                               engine::TextHAlignment::CENTER);
    if (!label) return popup;
    ui_utils::place(label, ui_utils::kAnchorCenter, 0.5f, fy, size);
    // A long text (a narrow frame, a longer language) shrinks to stay in its
    // room on the frame.
    if (ui_utils::scaled_size(label).height > heightShare * size.height) {
        ui_utils::scale_to_height(label, heightShare * size.height);
    }
    popup->addChild(label);
    return popup;
}

}  // namespace shell
