#pragma once

#include <deque>
#include <functional>
#include <string>

#include "platform/engine/ui/clipping_rectangle_node.h"
#include "platform/engine/ui/widget_picture.h"

namespace engine {

class DrawNode;
class EventListenerTouchOneByOne;
class Sprite;

// A horizontally scrolling window onto a wider inner container. Put the
// content in getInnerContainer(); the view shows it clipped to its own
// content size.
//
// Dragging moves the content with the finger; on release it keeps gliding
// with the finger's speed, slowing down, and (with bounce) a drag or glide
// past an end springs back. The view hears a touch before its content, so a
// drag that starts on a button inside scrolls it whether or not the button
// swallows touches: once the finger has moved further than the scroll
// threshold the touch becomes a scroll and the button's press is cancelled
// (it does not fire); a tap still presses the button.
// All motion runs on the director's clock.
class ScrollView : public ClippingRectangleNode {
  public:
    enum class EventType { SCROLLING_BEGAN, SCROLLING, SCROLLING_ENDED };
    using Callback = std::function<void(ScrollView*, EventType)>;

    static ScrollView* create();
    bool init() override;

    // The view's size; the inner container is never narrower than it.
    void setContentSize(const Size& size) override;
    void setInnerContainerSize(const Size& size);
    const Size& getInnerContainerSize() const;
    Node* getInnerContainer() const { return inner_; }
    // The container's x: 0 shows its left end, view width - inner width its right end.
    void setInnerContainerPosition(const Vec2& position);
    Vec2 getInnerContainerPosition() const;

    void setBounceEnabled(bool enabled) { bounce_ = enabled; }
    bool isBounceEnabled() const { return bounce_; }
    void setInertiaScrollEnabled(bool enabled) { inertia_ = enabled; }
    bool isInertiaScrollEnabled() const { return inertia_; }
    void setScrollBarEnabled(bool enabled);
    bool isScrollBarEnabled() const { return scrollBarEnabled_; }
    // How far (design units, in the view's space) a finger must move before
    // the touch counts as a scroll.
    void setTouchScrollThreshold(float distance) { threshold_ = distance; }

    // A picture stretched over the whole view, behind the content.
    void setBackGroundImage(const std::string& name, TextureResType type = TextureResType::LOCAL);

    // 0 is the left end, 100 the right end. A time of 0 jumps; attenuated
    // motion slows down towards the end.
    void scrollToPercentHorizontal(float percent, float seconds, bool attenuated);
    // The same by the container's x (clamped to the ends).
    void scrollToOffset(float x, float seconds, bool attenuated);
    void jumpToPercentHorizontal(float percent);
    void scrollToLeft(float seconds, bool attenuated);
    void scrollToRight(float seconds, bool attenuated);
    float getScrolledPercentHorizontal() const;

    // True while a drag, a glide, a bounce or a timed scroll moves the content.
    bool isScrolling() const;
    bool isDragging() const { return dragging_; }

    void addEventListener(Callback callback) { callback_ = std::move(callback); }

    void onEnter() override;
    void onExit() override;

  protected:
    ScrollView() = default;

  private:
    struct Sample {
        float seconds;
        float distance;
    };
    struct TimedScroll {
        bool active = false;
        float from = 0, to = 0;
        float seconds = 0, elapsed = 0;
        bool attenuated = false;
    };

    float minOffset() const;
    float offset() const;
    void setOffset(float x);
    float overshoot() const;

    bool touchBegan(const Vec2& location);
    void touchMoved(const Vec2& location, const Vec2& previous);
    void touchEnded();
    void beginDrag();
    void cancelChildPresses(Node* node);

    // The view ticks only while a finger is on it or the content moves, so an
    // idle screen lets the frame loop sleep.
    void wake();
    void tick(float seconds);
    void glide(float seconds);
    void startTimedScroll(float to, float seconds, bool attenuated);
    void stepTimedScroll(float seconds);
    void settle();
    void updateScrollBar();
    void report(EventType type);

    Node* inner_ = nullptr;
    Sprite* background_ = nullptr;
    DrawNode* scrollBar_ = nullptr;
    bool bounce_ = false;
    bool inertia_ = true;
    bool scrollBarEnabled_ = true;
    float threshold_ = 8;

    bool touching_ = false;
    bool dragging_ = false;
    Vec2 touchStart_;
    float pendingDistance_ = 0;   // dragged since the last tick
    std::deque<Sample> samples_;  // recent drag motion, for the release speed
    float velocity_ = 0;          // units per second while gliding
    TimedScroll timed_;

    RefPtr<EventListenerTouchOneByOne> listener_;
    Callback callback_;
};

}  // namespace engine
