/*
 * A horizontal slider holding a percentage from 0 to 100, shown by a bar, an optional fill cut to
 * length and a thumb. The bar picture sets the slider's size, and layout() places everything from
 * that size and percent_, so the loaders and setPercent() end by calling it. A touch accepted by
 * hitTest() sets tracking_, and the later touch handlers act only while it is set.
 * percentFromTouch() turns positions into percentages and reports changes through the callback.
 */
#include "platform/engine/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/event_dispatcher.h"
#include "platform/engine/sprite.h"
#include "platform/engine/ui/clipping_rectangle_node.h"
#include "platform/engine/ui/state_pictures.h"

namespace engine {
Slider::Slider() = default;
Slider::~Slider() = default;

Slider* Slider::create() {
    auto* slider = new (std::nothrow) Slider();
    return handOver(slider, slider && slider->init());
}

Slider* Slider::create(const std::string& bar, const std::string& thumb, TextureResType type) {
    Slider* slider = create();
    if (slider) {
        slider->loadBarTexture(bar, type);
        slider->loadSlidBallTextures(thumb, "", "", type);
    }
    return slider;
}

bool Slider::init() {
    if (!Node::init()) return false;
    setAnchorPoint({0.5f, 0.5f});
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    // An otherwise empty node carries the thumb pictures, so layout() can move the thumb whichever
    // look is shown. The child orders 0, 1 and 2 stack bar, fill and thumb.
    thumb_ = Node::create();
    thumb_->setCascadeOpacityEnabled(true);
    thumb_->setCascadeColorEnabled(true);
    addChild(thumb_, 2);
    thumbPictures_ = std::make_unique<StatePictures>(thumb_);

    listener_ = EventListenerTouchOneByOne::create();
    listener_->setSwallowTouches(true);
    listener_->onTouchBegan = [this](Touch* touch, Event*) {
        if (!enabled_ || !hitTest(touch->getLocation())) return false;
        // The callback may drop the last other reference to the slider, and members are still used
        // after it returns, so this reference keeps it alive until the handler ends.
        RefPtr<Slider> keep(this);
        tracking_ = true;
        thumbPictures_->show(StatePictures::Look::PRESSED);
        // The press is reported before the value jumps to the touch, so a listener can still read
        // the old percentage.
        report(EventType::ON_SLIDEBALL_DOWN);
        percentFromTouch(touch->getLocation());
        return true;
    };
    listener_->onTouchMoved = [this](Touch* touch, Event*) {
        if (tracking_) percentFromTouch(touch->getLocation());
    };
    listener_->onTouchEnded = [this](Touch* touch, Event*) {
        if (!tracking_) return;
        RefPtr<Slider> keep(this);
        // The final position is applied first, so a last percentage change is reported before the
        // release.
        percentFromTouch(touch->getLocation());
        tracking_ = false;
        thumbPictures_->show(StatePictures::Look::NORMAL);
        report(EventType::ON_SLIDEBALL_UP);
    };
    listener_->onTouchCancelled = [this](Touch*, Event*) {
        if (!tracking_) return;
        RefPtr<Slider> keep(this);
        // The percentage reached so far stays; cancelling does not restore the value from before
        // the drag.
        tracking_ = false;
        thumbPictures_->show(StatePictures::Look::NORMAL);
        report(EventType::ON_SLIDEBALL_CANCEL);
    };
    return true;
}

void Slider::onEnter() {
    Node::onEnter();
    EventDispatcher::getInstance().addEventListenerWithSceneGraphPriority(listener_.get(), this);
}

void Slider::onExit() {
    EventDispatcher::getInstance().removeEventListener(listener_.get());
    // A drag cut short by leaving the scene ends without a release or cancel event.
    tracking_ = false;
    thumbPictures_->show(enabled_ ? StatePictures::Look::NORMAL : StatePictures::Look::DISABLED);
    Node::onExit();
}

void Slider::loadBarTexture(const std::string& name, TextureResType type) {
    if (bar_) removeChild(bar_);
    bar_ = createWidgetPicture(name, type);
    if (bar_) addChild(bar_, 0);
    layout();
}

void Slider::loadProgressBarTexture(const std::string& name, TextureResType type) {
    if (progress_) removeChild(progress_);
    progress_ = createWidgetPicture(name, type);
    if (progress_) {
        // layout() cuts the picture's texture rectangle, so the full one is saved now; later the
        // sprite would return a shortened one. The left anchor lets the fill grow from the left
        // edge.
        progressFullRect_ = progress_->getTextureRect();
        progress_->setAnchorPoint({0, 0.5f});
        addChild(progress_, 1);
    }
    layout();
}

void Slider::loadSlidBallTextures(const std::string& normal, const std::string& pressed,
                                  const std::string& disabled, TextureResType type) {
    thumbPictures_->load(StatePictures::Look::NORMAL, normal, type);
    thumbPictures_->load(StatePictures::Look::PRESSED, pressed, type);
    thumbPictures_->load(StatePictures::Look::DISABLED, disabled, type);
    thumbPictures_->show(enabled_ ? StatePictures::Look::NORMAL : StatePictures::Look::DISABLED);
    layout();
}

void Slider::setPercent(int percent) {
    // Out-of-range values are limited, so 150 becomes 100. No event is sent from here; only
    // changes made by touch are reported.
    percent_ = std::clamp(percent, 0, 100);
    layout();
}

void Slider::setEnabled(bool enabled) {
    enabled_ = enabled;
    // Dropping the drag makes the remaining move and end handlers of the current touch do nothing.
    if (!enabled) tracking_ = false;
    thumbPictures_->show(enabled ? StatePictures::Look::NORMAL : StatePictures::Look::DISABLED);
}

void Slider::layout() {
    const Size size = bar_ ? bar_->getContentSize() : Size();
    setContentSize(size);
    if (bar_) bar_->setPosition(size.width / 2, size.height / 2);
    const float fraction = static_cast<float>(percent_) / 100.0f;
    if (progress_ && progressFullRect_.size.width > 0 && progressFullRect_.size.height > 0) {
        // Cut the picture itself, so the fill keeps its look instead of squashing.
        Rect shown = progressFullRect_;
        // Starts from the saved full rectangle, so repeated calls do not shrink it further.
        shown.size.width *= fraction;
        progress_->setTextureRect(shown);
        progress_->setVisible(fraction > 0);
        const Size full = progress_->getContentSize();
        // Recovers the uncut width to find the scale. For a 200 wide picture on a 300 wide bar at
        // 50 percent, the cut piece is 100 wide, the full width 200 and the scale 1.5, so the fill
        // covers 150. At 0 percent the fill is hidden and the division skipped.
        const float fullWidth = fraction > 0 ? full.width / fraction : 0;
        progress_->setScaleX(fullWidth > 0 ? size.width / fullWidth : 1);
        progress_->setScaleY(full.height > 0 ? size.height / full.height : 1);
        progress_->setPosition(0, size.height / 2);
    }
    thumb_->setPosition(size.width * fraction, size.height / 2);
}

bool Slider::hitTest(const Vec2& worldPoint) const {
    // A point cut off by a clipping ancestor is refused even if it lies on the bar or the thumb.
    if (!ClippingRectangleNode::isPointVisible(this, worldPoint)) return false;
    const Size& size = getContentSize();
    if (Rect(0, 0, size.width, size.height).containsPoint(convertToNodeSpace(worldPoint))) {
        return true;
    }
    // The thumb can stick out beyond the bar, so it is tested separately, in its own space and
    // centred on its origin. The normal picture's size is used whatever look is shown.
    const Size thumb = thumbPictures_->normalSize();
    const Vec2 local = thumb_->convertToNodeSpace(worldPoint);
    return Rect(-thumb.width / 2, -thumb.height / 2, thumb.width, thumb.height)
        .containsPoint(local);
}

void Slider::percentFromTouch(const Vec2& worldPoint) {
    const float width = getContentSize().width;
    // Without a bar picture the width is zero and no position can be turned into a percentage.
    if (width <= 0) return;
    const float x = convertToNodeSpace(worldPoint).x;
    // On a 300 wide slider x = 100 gives 33; positions left of the bar give 0 and those right of
    // it 100.
    const int percent = static_cast<int>(std::lround(std::clamp(x / width, 0.0f, 1.0f) * 100));
    // Small moves within the same whole percent cause neither a layout nor an event.
    if (percent == percent_) return;
    setPercent(percent);
    report(EventType::ON_PERCENTAGE_CHANGED);
}

void Slider::report(EventType type) {
    if (callback_) callback_(this, type);
}

}  // namespace engine
