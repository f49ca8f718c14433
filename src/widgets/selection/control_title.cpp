#include "widgets/selection/control_title.h"

#include "platform/engine/label.h"
#include "widgets/fit.h"
#include "widgets/label_factory.h"

namespace info_bar {

engine::Label* add_control_title(engine::Node* control, const std::string& title, float fontSize,
                                 float heightShare) {
    const engine::Size size = control->getContentSize();
    auto* text = ui_utils::create_label(title, fontSize);
    ui_utils::place(text, ui_utils::ANCHOR_MIDDLE_BOTTOM, 0.5f, 0.8f, size);
    ui_utils::scale_to_height(text, heightShare * size.height);
    control->addChild(text);
    return text;
}

}  // namespace info_bar
