/*
 * Builds a modal question over the match with a flag picture, a text fitted to the room above it,
 * and two buttons. create allocates the popup and init lays it out from the bottom up: the flag's
 * top edge decides how much height the question gets. Sizes are shares of the background picture,
 * so without that picture init fails. A press is passed on through `callback`, and the popup does
 * not remove itself.
 */
#include "match/panels/exit_popup.h"

#include <new>

#include "platform/engine/label.h"
#include "platform/engine/sprite.h"
#include "platform/engine/ui/button.h"
#include "services/localization.h"
#include "widgets/fit.h"
#include "widgets/screen_kit/popup_frame.h"
#include "widgets/ui_utils.h"

namespace {

constexpr float kBackgroundHeightShare = 0.5f;
constexpr float kButtonWidthShare = 0.3f;
constexpr float kTextSize = 33;
constexpr float kSmallestTextSize = 12;
// The question's box inside the frame's inner border, above the flag
// (fractions of the background).
constexpr float kFlagBottom = 0.15f;
// Taken from the background's height, although it sets the flag's width.
constexpr float kFlagWidthShare = 0.24f;
constexpr float kTextBoxWidth = 0.8f;
constexpr float kTextBoxTop = 0.9f;
constexpr float kTextGapAboveFlag = 0.03f;

// Wraps the text at the box's width and lowers its size until its lines
// fit the box's height, so a long translation stays inside the frame.
void fit_text(engine::Label* label, const engine::Size& box) {
    label->setMaxLineWidth(box.width);
    // Goes down one unit at a time from 33 and stops at the first size that fits, or at 12, where
    // a very long text may still be taller than the box.
    for (float size = kTextSize;
         size > kSmallestTextSize && label->getContentSize().height > box.height; --size) {
        label->setFontSize(size - 1);
    }
}

}  // namespace

ExitPopup* ExitPopup::create() {
    auto* popup = new (std::nothrow) ExitPopup();
    return engine::handOver(popup, popup && popup->init());
}

bool ExitPopup::init() {
    if (!TarnBaseLayer::init()) return false;
    popup_frame::dim_and_capture(this);
    setName(NAME);
    auto* background =
        popup_frame::add_picture(this, "bgs/oyun_cikis_popup.png", kBackgroundHeightShare);
    if (!background) return false;
    const engine::Size& area = background->getContentSize();

    // Without the flag picture this stays at the flag's bottom line and the question gets the
    // extra room.
    float flagTop = kFlagBottom * area.height;
    if (auto* flag = engine::Sprite::createWithSpriteFrameName("beyaz_bayrak.png")) {
        ui_utils::scale_to_width(flag, kFlagWidthShare * area.height);
        ui_utils::place(flag, ui_utils::kAnchorMiddleBottom, 0.5f, kFlagBottom, area);
        background->addChild(flag);
        flagTop += ui_utils::scaled_size(flag).height;
    }

    auto* question = engine::Label::createWithTTF(
        Localization::localize("ASK_QUIT"), ui_utils::getFontFile(), kTextSize, engine::Size(),
        engine::TextHAlignment::CENTER, engine::TextVAlignment::TOP);
    if (question) {
        // On a background 400 high without a flag, the box runs from 72 (60 + 12) to 360, which
        // leaves 288 for the text.
        const float bottom = flagTop + kTextGapAboveFlag * area.height;
        const float top = kTextBoxTop * area.height;
        fit_text(question, engine::Size(kTextBoxWidth * area.width, top - bottom));
        question->setAnchorPoint(ui_utils::kAnchorCenter);
        question->setPosition(0.5f * area.width, 0.5f * (top + bottom));
        background->addChild(question);
    }

    return popup_frame::add_popup_buttons(background, {"button_oyun1.png", "CANCEL", TAG_CANCEL},
                                          {"button_oyun2.png", "FORFEIT", TAG_FORFEIT},
                                          kButtonWidthShare, [this](engine::Button* pressed) {
                                              // `callback` is looked up at the moment of the
                                              // press, so it can be set after create; while it is
                                              // empty a press does nothing.
                                              if (callback) callback(pressed);
                                          });
}
