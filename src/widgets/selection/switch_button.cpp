/*
 * Builds a two-state slider from a title, a track, a knob and a text, and flips it on taps. The
 * on_ flag is the single source: positions, wording and colours are all worked out from it, so
 * init and a later flip agree on how each state looks. A tap reaches updateSwitch through the
 * handler set up at the end of init. There on_ changes first, the parts follow it, and onChange is
 * told last.
 */
#include "widgets/selection/switch_button.h"

#include "platform/engine/actions_interval.h"
#include "platform/engine/label.h"
#include "platform/engine/sprite.h"
#include "widgets/fit.h"
#include "widgets/label_factory.h"
#include "widgets/selection/control_title.h"
#include "widgets/touch_handler.h"

namespace info_bar {
namespace {

// A share of the control's width, not of its height.
constexpr float kTrackAreaHeight = 0.436f;
constexpr float kTitleBottom = 0.68f;
constexpr float kTitleHeight = 0.62f;
constexpr float kSlideSeconds = 0.2f;
// ON reads at a glance in a colour of its own, not only by the knob's side:
// a green track and text; OFF keeps the plain track and a muted text.
constexpr engine::Color3B kOnTrack{150, 235, 120};
// White is the neutral tint: it leaves the picture's own colours as they are.
constexpr engine::Color3B kOffTrack{255, 255, 255};
constexpr engine::Color4B kOnText{170, 255, 130, 255};
constexpr engine::Color4B kOffText{200, 200, 200, 255};

}  // namespace

SwitchButton* SwitchButton::create(const std::string& title, bool on, const std::string& onText,
                                   const std::string& offText) {
    auto* created = new (std::nothrow) SwitchButton();
    return engine::handOver(created, created && created->init(title, on, onText, offText));
}

bool SwitchButton::init(const std::string& title, bool on, const std::string& onText,
                        const std::string& offText) {
    if (!Node::init()) return false;
    const float w = ui_utils::visible_width();
    setContentSize({0.24f * w, 0.16f * w});
    const engine::Size size = getContentSize();
    on_ = on;
    onText_ = onText;
    offText_ = offText;
    // With a visible width of 1000 the control is 240 x 160 and the track area 240 x 104.64; the
    // strip above is left for the title.
    trackArea_ = {size.width, kTrackAreaHeight * size.width};

    // The title stands just above the track and fills the room up to a
    // little over the control's top, so it reads where the control is shown
    // small.
    add_control_title(this, title, 30, kTitleBottom, title_share_for_screen(kTitleHeight));

    track_ = engine::Sprite::createWithSpriteFrameName("button_on_off_bg.png");
    track_->setName("track");
    ui_utils::place(track_, ui_utils::kAnchorMiddleBottom, 0.5f, 0, size);
    ui_utils::scale_to_width(track_, 0.96f * size.width);
    addChild(track_);

    knob_ = engine::Sprite::createWithSpriteFrameName("button_on_off.png");
    knob_->setName("switch");
    // Only the height given here lasts; the x of 0 is replaced at once by knobX(), which depends
    // on the state.
    ui_utils::place(knob_, ui_utils::kAnchorCenter, 0, 0.5f, trackArea_);
    knob_->setPositionX(knobX());
    ui_utils::scale_to_height(knob_, 0.88f * trackArea_.height);
    addChild(knob_, 1);

    stateText_ = ui_utils::create_label(on_ ? onText_ : offText_, 25);
    stateText_->setName("switch_title");
    ui_utils::place(stateText_, ui_utils::kAnchorCenter, 0, 0.5f, trackArea_);
    stateText_->setPositionX(textX());
    addChild(stateText_, 1);
    showStateColours();

    addTouchHandler();
    return true;
}

void SwitchButton::showStateColours() {
    track_->setColor(on_ ? kOnTrack : kOffTrack);
    stateText_->setTextColor(on_ ? kOnText : kOffText);
}

// On a track area 240 wide the knob's centre is at 60 when on and 180 when off, while the text
// goes to 168 or 72, so the two never share a side.
float SwitchButton::knobX() const {
    return (on_ ? 0.25f : 0.75f) * trackArea_.width;
}

float SwitchButton::textX() const {
    return (on_ ? 0.7f : 0.3f) * trackArea_.width;
}

void SwitchButton::addTouchHandler() {
    // The handler claims touches on the whole control, title included, so the end point is tested
    // against the track here. Both are measured from the control's lower-left corner.
    ui_utils::add_tap_handler(this, [this](const engine::Vec2& local) {
        if (engine::Rect({}, trackArea_).containsPoint(local)) updateSwitch();
    });
}

void SwitchButton::updateSwitch() {
    on_ = !on_;
    const auto slide = [](engine::Node* node, float x) {
        // A second tap within the 0.2 s would otherwise leave two moves pulling the same node to
        // opposite sides. The new slide starts from wherever the node has got to.
        node->stopActionByTag(kSlideTag);
        auto* move = engine::MoveTo::create(kSlideSeconds, engine::Vec2(x, node->getPositionY()));
        move->setTag(kSlideTag);
        node->runAction(move);
    };
    slide(knob_, knobX());
    slide(stateText_, textX());
    stateText_->setString(on_ ? onText_ : offText_);
    showStateColours();
    // Comes last so that a callback asking isOn() already gets the new state. A direct call of
    // updateSwitch reports just as a tap does.
    if (onChange) onChange(this, on_);
}

}  // namespace info_bar
