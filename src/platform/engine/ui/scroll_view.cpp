/*
 * Turns drags, glides and timed scrolls into one number, the inner container's x, which runs from
 * 0 at the left end down to a negative minimum at the right end. A drag sets it directly; on
 * release the content glides, springs back or stops. While a finger is down the tick only samples
 * its motion; otherwise it steps the timed scroll or the glide, and it unschedules itself when
 * neither is left. Moves made here go through setOffset, which also redraws the scroll bar and
 * tells the listener.
 */
#include "platform/engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/engine/draw_node.h"
#include "platform/engine/event_dispatcher.h"
#include "platform/engine/sprite.h"
#include "platform/engine/ui/button.h"

namespace engine {
namespace {

// A glide loses speed exponentially: e^-3 per second inside the ends, much
// faster once past an end, so an overshoot stays short before the spring back.
constexpr float kGlideDecay = 3.0f;
constexpr float kOvershootDecay = 30.0f;
// Serves twice: a slower release starts no glide, and a glide that drops below it ends.
constexpr float kStopSpeed = 10.0f;  // units per second
constexpr float kBounceSeconds = 0.3f;
// The release speed is the finger's speed over the last tenth of a second.
constexpr float kSampleWindow = 0.1f;
// Past an end the content follows the finger at half speed, at most half
// the view's width far.
constexpr float kOvershootResistance = 0.5f;
constexpr float kMaxOvershootShare = 0.5f;
constexpr float kScrollBarThickness = 4;
const char* const kTickKey = "scrollViewTick";

// Starts fast and ends slowly: halfway through the time, u = 0.5 gives 0.875 of the way.
float easeOutCubic(float u) {
    const float v = 1 - u;
    return 1 - v * v * v;
}

}  // namespace

ScrollView* ScrollView::create() {
    auto* view = new (std::nothrow) ScrollView();
    return handOver(view, view && view->init());
}

bool ScrollView::init() {
    if (!ClippingRectangleNode::init()) return false;
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    inner_ = Node::create();
    inner_->setCascadeOpacityEnabled(true);
    inner_->setCascadeColorEnabled(true);
    addChild(inner_, 0);
    scrollBar_ = DrawNode::create();
    addChild(scrollBar_, 1);

    listener_ = EventListenerTouchOneByOne::create();
    listener_->setSwallowTouches(true);
    // The content's buttons still get their taps; a drag becomes a scroll.
    listener_->setHearsBeforeContent(true);
    listener_->onTouchBegan = [this](Touch* touch, Event*) {
        return touchBegan(touch->getLocation());
    };
    listener_->onTouchMoved = [this](Touch* touch, Event*) {
        touchMoved(touch->getLocation(), touch->getPreviousLocation());
    };
    listener_->onTouchEnded = [this](Touch*, Event*) { touchEnded(); };
    // A cancelled touch ends like a lifted finger, so content dragged past an end still springs
    // back.
    listener_->onTouchCancelled = [this](Touch*, Event*) { touchEnded(); };
    return true;
}

void ScrollView::onEnter() {
    ClippingRectangleNode::onEnter();
    EventDispatcher::getInstance().addEventListenerWithSceneGraphPriority(listener_.get(), this);
    // A glide or timed scroll cut off by onExit keeps its state and resumes here.
    if (isScrolling()) wake();
}

void ScrollView::onExit() {
    EventDispatcher::getInstance().removeEventListener(listener_.get());
    unschedule(kTickKey);
    // With the listener removed the end of this touch won't be heard, so the drag is dropped by
    // hand.
    touching_ = false;
    dragging_ = false;
    ClippingRectangleNode::onExit();
}

void ScrollView::setContentSize(const Size& size) {
    // The base must take the new size first, because the inner size and the scroll range below are
    // worked out from it.
    ClippingRectangleNode::setContentSize(size);
    setClippingRegion(Rect(0, 0, size.width, size.height));
    if (!inner_) return;  // the base's init sets a size before the parts exist
    setInnerContainerSize(inner_->getContentSize());
    if (background_) {
        const Size picture = background_->getContentSize();
        background_->setScale(picture.width > 0 ? size.width / picture.width : 1,
                              picture.height > 0 ? size.height / picture.height : 1);
    }
}

void ScrollView::setInnerContainerSize(const Size& size) {
    const Size& view = getContentSize();
    inner_->setContentSize(
        Size(std::max(size.width, view.width), std::max(size.height, view.height)));
    // A smaller container shortens the range. With a view of 300, going from 900 to 500 wide moves
    // the minimum from -600 to -200, so an offset of -400 becomes -200.
    setOffset(std::clamp(offset(), minOffset(), 0.0f));
}

const Size& ScrollView::getInnerContainerSize() const {
    return inner_->getContentSize();
}

void ScrollView::setInnerContainerPosition(const Vec2& position) {
    // Running motion is stopped first, or the next tick would move the content away again. Only x
    // is used.
    timed_.active = false;
    velocity_ = 0;
    setOffset(position.x);
}

Vec2 ScrollView::getInnerContainerPosition() const {
    return inner_->getPosition();
}

void ScrollView::setScrollBarEnabled(bool enabled) {
    scrollBarEnabled_ = enabled;
    updateScrollBar();
}

void ScrollView::setBackGroundImage(const std::string& name, TextureResType type) {
    if (background_) removeChild(background_);
    background_ = createWidgetPicture(name, type);
    if (!background_) return;
    background_->setAnchorPoint({0, 0});
    background_->setPosition(0, 0);
    addChild(background_, -1);
    // The size is unchanged; the call is made to scale the new picture to the view.
    setContentSize(getContentSize());
}

// A view of 300 and a container of 900 give -600. The cap at 0 keeps the clamp bounds in order
// when there is nothing to scroll.
float ScrollView::minOffset() const {
    return std::min(0.0f, getContentSize().width - inner_->getContentSize().width);
}

float ScrollView::offset() const {
    return inner_->getPositionX();
}

void ScrollView::setOffset(float x) {
    // An unchanged offset sends no SCROLLING event.
    if (x == offset()) return;
    inner_->setPositionX(x);
    updateScrollBar();
    report(EventType::SCROLLING);
}

// How far the content is past an end: positive past the left end, negative
// past the right end.
float ScrollView::overshoot() const {
    const float x = offset();
    if (x > 0) return x;
    if (x < minOffset()) return x - minOffset();
    return 0;
}

void ScrollView::scrollToPercentHorizontal(float percent, float seconds, bool attenuated) {
    // With a minimum of -600, 50 percent is an offset of -300.
    scrollToOffset(minOffset() * std::clamp(percent, 0.0f, 100.0f) / 100.0f, seconds, attenuated);
}

void ScrollView::scrollToOffset(float x, float seconds, bool attenuated) {
    startTimedScroll(std::clamp(x, minOffset(), 0.0f), seconds, attenuated);
}

void ScrollView::jumpToPercentHorizontal(float percent) {
    scrollToPercentHorizontal(percent, 0, false);
}

void ScrollView::scrollToLeft(float seconds, bool attenuated) {
    scrollToPercentHorizontal(0, seconds, attenuated);
}

void ScrollView::scrollToRight(float seconds, bool attenuated) {
    scrollToPercentHorizontal(100, seconds, attenuated);
}

float ScrollView::getScrolledPercentHorizontal() const {
    const float range = minOffset();
    // Past an end the result leaves 0 to 100: an offset of 30 over a range of -600 gives -5. With
    // nothing to scroll it is 0, which avoids dividing by zero.
    return range < 0 ? offset() / range * 100.0f : 0.0f;
}

bool ScrollView::isScrolling() const {
    return dragging_ || velocity_ != 0 || timed_.active;
}

bool ScrollView::touchBegan(const Vec2& location) {
    const Size& size = getContentSize();
    const Vec2 local = convertToNodeSpace(location);
    if (!Rect(0, 0, size.width, size.height).containsPoint(local) ||
        !isPointVisible(this, location)) {
        return false;
    }
    // A finger on moving content catches it.
    velocity_ = 0;
    timed_.active = false;
    touching_ = true;
    // Ticks are needed from the first contact, since they turn the drag into the timed samples
    // behind the release speed.
    wake();
    dragging_ = false;
    touchStart_ = local;
    pendingDistance_ = 0;
    samples_.clear();
    return true;
}

void ScrollView::touchMoved(const Vec2& location, const Vec2& previous) {
    if (!touching_) return;
    const Vec2 local = convertToNodeSpace(location);
    if (!dragging_) {
        // Measured from where the touch began, so slow movement adds up. Distance covered before
        // the drag starts isn't made up: with a threshold of 8, moves to 6 and then 10 shift the
        // content by 4.
        if (std::abs(local.x - touchStart_.x) <= threshold_) return;
        beginDrag();
    }
    float delta = local.x - convertToNodeSpace(previous).x;
    const float before = offset();
    float x = before + delta;
    if (bounce_) {
        // Positive when the finger pulls further out, as both signs then agree. At 20 past the
        // left end, a move of 10 shifts the content by 5, while a move of -10 counts in full.
        const float goingOut = overshoot() * delta;
        if (overshoot() != 0 && goingOut > 0) delta *= kOvershootResistance;
        const float cap = getContentSize().width * kMaxOvershootShare;
        x = std::clamp(before + delta, minOffset() - cap, cap);
    } else {
        x = std::clamp(x, minOffset(), 0.0f);
    }
    // Counts what the content really moved, after resistance and clamping, so pushing against a
    // limit adds no release speed.
    pendingDistance_ += x - before;
    setOffset(x);
}

void ScrollView::beginDrag() {
    // Set first, so code run by the cancelled presses or the listener already sees a drag.
    dragging_ = true;
    RefPtr<ScrollView> keep(this);
    cancelChildPresses(inner_);
    report(EventType::SCROLLING_BEGAN);
}

void ScrollView::cancelChildPresses(Node* node) {
    // A cancelled press may rebuild the content: walk a held copy.
    const std::vector<RefPtr<Node>> children(node->getChildren().begin(),
                                             node->getChildren().end());
    for (const RefPtr<Node>& child : children) {
        auto* button = dynamic_cast<Button*>(child.get());
        if (button && button->isPressed()) button->cancelPress();
        cancelChildPresses(child.get());
    }
}

void ScrollView::touchEnded() {
    if (!touching_) return;
    touching_ = false;
    if (!dragging_) return;  // a tap: the content's buttons deal with it
    dragging_ = false;
    // Movement since the last tick is added to the samples. Samples of 0.05 seconds with 20 and 30
    // units, plus 5 pending, give 55 / 0.1 = 550 units per second. If no tick has run, the speed
    // is 0 and the content settles.
    float seconds = 0, distance = pendingDistance_;
    for (const Sample& sample : samples_) {
        seconds += sample.seconds;
        distance += sample.distance;
    }
    samples_.clear();
    pendingDistance_ = 0;
    const float speed = seconds > 0 ? distance / seconds : 0;
    if (inertia_ && std::abs(speed) > kStopSpeed) {
        velocity_ = speed;
        wake();
    } else {
        settle();
    }
}

void ScrollView::wake() {
    if (!isScheduled(kTickKey)) schedule([this](float seconds) { tick(seconds); }, 0, kTickKey);
}

void ScrollView::tick(float seconds) {
    if (touching_) {
        // A resting finger adds samples with no distance, so pausing before letting go lowers the
        // release speed.
        samples_.push_back({seconds, pendingDistance_});
        pendingDistance_ = 0;
        float window = 0;
        for (const Sample& sample : samples_) window += sample.seconds;
        // The oldest sample goes only if the rest still fill the window. With ticks of 0.04
        // seconds, four samples shrink to three (0.12), as two would cover just 0.08.
        while (samples_.size() > 1 && window - samples_.front().seconds >= kSampleWindow) {
            window -= samples_.front().seconds;
            samples_.pop_front();
        }
        return;
    }
    if (timed_.active) {
        stepTimedScroll(seconds);
    } else if (velocity_ != 0) {
        glide(seconds);
    }
    // Asked after the step, because a glide that ends past an end has just started its spring back
    // and still needs the tick.
    if (!touching_ && !isScrolling()) unschedule(kTickKey);
}

void ScrollView::glide(float seconds) {
    // A glide travels at most speed / decay: 600 units per second covers up to 200 units inside
    // the ends, but only 20 once past one.
    const float decay = overshoot() != 0 && bounce_ ? kOvershootDecay : kGlideDecay;
    const float keep = std::exp(-decay * seconds);
    // Exact travel of an exponentially slowing glide over the step.
    float x = offset() + velocity_ * (1 - keep) / decay;
    velocity_ *= keep;
    if (bounce_) {
        const float cap = getContentSize().width * kMaxOvershootShare;
        x = std::clamp(x, minOffset() - cap, cap);
    } else if (x > 0 || x < minOffset()) {
        x = std::clamp(x, minOffset(), 0.0f);
        // Zero speed also leads into the check below, so hitting an end without bounce ends the
        // scroll in the same step.
        velocity_ = 0;
    }
    setOffset(x);
    // Exponential slowing never reaches zero by itself, so a cutoff has to end the glide.
    if (std::abs(velocity_) < kStopSpeed) {
        velocity_ = 0;
        settle();
    }
}

// Ends a drag or glide. When a spring back is due, SCROLLING_ENDED is left to the timed scroll, so
// it isn't sent before the content is back at its end.
void ScrollView::settle() {
    if (bounce_ && overshoot() != 0) {
        startTimedScroll(std::clamp(offset(), minOffset(), 0.0f), kBounceSeconds, true);
    } else {
        report(EventType::SCROLLING_ENDED);
    }
}

// Replaces any motion under way and starts from the current offset, so a change of target causes
// no jump. Without a positive time it moves and reports the end before returning.
void ScrollView::startTimedScroll(float to, float seconds, bool attenuated) {
    velocity_ = 0;
    if (seconds <= 0) {
        timed_.active = false;
        setOffset(to);
        report(EventType::SCROLLING_ENDED);
        return;
    }
    timed_ = TimedScroll{true, offset(), to, seconds, 0, attenuated};
    wake();
}

void ScrollView::stepTimedScroll(float seconds) {
    timed_.elapsed += seconds;
    // Capped at 1 so a late tick can't run past the target. Halfway from 0 to -600 the offset is
    // -300, or -525 when attenuated.
    const float u = std::min(1.0f, timed_.elapsed / timed_.seconds);
    const float eased = timed_.attenuated ? easeOutCubic(u) : u;
    setOffset(timed_.from + (timed_.to - timed_.from) * eased);
    if (u >= 1) {
        // Cleared before the report, so a new scroll started by the listener on SCROLLING_ENDED
        // isn't switched off.
        timed_.active = false;
        report(EventType::SCROLLING_ENDED);
    }
}

void ScrollView::updateScrollBar() {
    // Cleared before the early return, so a bar that is disabled or no longer needed disappears.
    scrollBar_->clear();
    const float view = getContentSize().width;
    const float inner = inner_->getContentSize().width;
    if (!scrollBarEnabled_ || inner <= view || view <= 0) return;
    // The bar's share of the view equals the view's share of the container: 300 of 900 gives a
    // length of 100, and an offset of -300 puts its left edge at 100. The clamp keeps the whole
    // bar inside the view during an overshoot.
    const float length = view * view / inner;
    const float left = std::clamp(-offset() / inner * view, 0.0f, view - length);
    const Vec2 corners[4] = {{left, 1},
                             {left + length, 1},
                             {left + length, 1 + kScrollBarThickness},
                             {left, 1 + kScrollBarThickness}};
    scrollBar_->drawSolidPoly(corners, 4, Color4F(0, 0, 0, 0.4f));
}

void ScrollView::report(EventType type) {
    if (callback_) callback_(this, type);
}

}  // namespace engine
