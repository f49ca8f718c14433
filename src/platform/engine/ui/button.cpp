/*
 * Turns single touches into press, move, release and click callbacks, and keeps the look in step
 * with the press. The listener's touch handlers pass through hitTest(), setHighlighted() and
 * report(), with tracking_ true from an accepted touch until it is lifted, cancelled or the button
 * leaves the stage. Pictures and title hang under renderer_, so the press zoom scales them
 * together while the button's own scale stays free for layout. init() must run before the loaders
 * and most setters, since it makes the renderer, the pictures and the listener.
 */
#include "platform/engine/ui/button.h"

#include "platform/engine/actions_interval.h"
#include "platform/engine/event_dispatcher.h"
#include "platform/engine/label.h"
#include "platform/engine/ui/clipping_rectangle_node.h"
#include "platform/engine/ui/state_pictures.h"

namespace engine {
namespace {

// The zoom of a press is quick so a tap still shows it.
constexpr float kZoomSeconds = 0.05f;
// Marks the zoom so it can be stopped without disturbing other actions on renderer_.
constexpr int kZoomActionTag = 0x5A00;

}  // namespace

Button::Button() = default;
Button::~Button() = default;

Button* Button::create() {
    auto* button = new (std::nothrow) Button();
    return handOver(button, button && button->init());
}

Button* Button::create(const std::string& normal, const std::string& pressed,
                       const std::string& disabled, TextureResType type) {
    auto* button = new (std::nothrow) Button();
    return handOver(button, button && button->init(normal, pressed, disabled, type));
}

bool Button::init() {
    if (!Node::init()) return false;
    setAnchorPoint({0.5f, 0.5f});
    setCascadeOpacityEnabled(true);
    // Cascading is switched on here and on renderer_ below, because opacity and colour have to
    // pass through both nodes to reach the pictures and the title.
    setCascadeColorEnabled(true);
    renderer_ = Node::create();
    renderer_->setAnchorPoint({0.5f, 0.5f});
    renderer_->setCascadeOpacityEnabled(true);
    renderer_->setCascadeColorEnabled(true);
    addChild(renderer_);
    pictures_ = std::make_unique<StatePictures>(renderer_);

    listener_ = EventListenerTouchOneByOne::create();
    listener_->setSwallowTouches(swallow_);
    // The handlers capture a bare this, which fits the listener being registered only between
    // onEnter() and onExit().
    listener_->onTouchBegan = [this](Touch* touch, Event*) {
        return touchBegan(touch->getLocation());
    };
    listener_->onTouchMoved = [this](Touch* touch, Event*) { touchMoved(touch->getLocation()); };
    listener_->onTouchEnded = [this](Touch* touch, Event*) { touchEnded(touch->getLocation()); };
    listener_->onTouchCancelled = [this](Touch*, Event*) { touchCancelled(); };
    return true;
}

bool Button::init(const std::string& normal, const std::string& pressed,
                  const std::string& disabled, TextureResType type) {
    if (!init()) return false;
    loadTextures(normal, pressed, disabled, type);
    return true;
}

void Button::onEnter() {
    Node::onEnter();
    EventDispatcher::getInstance().addEventListenerWithSceneGraphPriority(listener_.get(), this);
}

void Button::onExit() {
    EventDispatcher::getInstance().removeEventListener(listener_.get());
    // A button taken off the screen mid-press must not come back pressed.
    tracking_ = false;
    highlighted_ = false;
    // The scale is set back at once, since a zoom cut short would leave renderer_ at a size in
    // between. No CANCELED is reported for a press that ends this way.
    renderer_->stopActionByTag(kZoomActionTag);
    renderer_->setScale(1);
    showLook();
    Node::onExit();
}

void Button::loadTextures(const std::string& normal, const std::string& pressed,
                          const std::string& disabled, TextureResType type) {
    loadTextureNormal(normal, type);
    loadTexturePressed(pressed, type);
    loadTextureDisabled(disabled, type);
}

void Button::loadTextureNormal(const std::string& name, TextureResType type) {
    pictures_->load(StatePictures::Look::NORMAL, name, type);
    layoutContent();
}

void Button::loadTexturePressed(const std::string& name, TextureResType type) {
    pictures_->load(StatePictures::Look::PRESSED, name, type);
    layoutContent();
}

void Button::loadTextureDisabled(const std::string& name, TextureResType type) {
    pictures_->load(StatePictures::Look::DISABLED, name, type);
    layoutContent();
}

// Runs after each picture load and when the title is made. The normal picture alone sets the size,
// so a larger pressed picture does not change the touch area. A normal picture of 200 by 80 puts
// renderer_, pictures and title at (100, 40); with its anchor in the middle, renderer_ zooms about
// that point.
void Button::layoutContent() {
    const Size size = pictures_->normalSize();
    setContentSize(size);
    renderer_->setContentSize(size);
    const Vec2 centre(size.width / 2, size.height / 2);
    renderer_->setPosition(centre);
    pictures_->centreOn(centre);
    if (title_) title_->setPosition(centre);
    showLook();
}

// The disabled look wins over the pressed one, so a button that is not bright shows no pressed
// picture even while it is held.
void Button::showLook() {
    using Look = StatePictures::Look;
    if (!enabled_ || !bright_) {
        pictures_->show(Look::DISABLED);
    } else {
        pictures_->show(highlighted_ ? Look::PRESSED : Look::NORMAL);
    }
}

void Button::setHighlighted(bool highlighted) {
    // touchMoved() calls this for every move, so without this return the zoom would restart each
    // time.
    if (highlighted_ == highlighted) return;
    highlighted_ = highlighted;
    showLook();
    if (!zoomOnPress_) return;
    // The old zoom has to stop first, or a quick release would leave two actions driving the same
    // scale. With a zoom scale of 0.1 a press runs to 1.1 and a release back to 1.
    renderer_->stopActionByTag(kZoomActionTag);
    Action* zoom = ScaleTo::create(kZoomSeconds, highlighted ? 1 + zoomScale_ : 1.0f);
    zoom->setTag(kZoomActionTag);
    renderer_->runAction(zoom);
}

// Builds the label from the stored font, size and colour, so title settings made before the first
// text still apply. Laying out again centres the new label.
Label* Button::ensureTitle() {
    if (!title_) {
        title_ = Label::createWithTTF("", titleFont_, titleFontSize_);
        title_->setAnchorPoint({0.5f, 0.5f});
        title_->setColor(titleColor_);
        renderer_->addChild(title_, 1);
        layoutContent();
    }
    return title_;
}

void Button::setTitleText(const std::string& text) {
    ensureTitle()->setString(text);
}

std::string Button::getTitleText() const {
    return title_ ? title_->getString() : std::string();
}

void Button::setTitleFontName(const std::string& fontFile) {
    titleFont_ = fontFile;
    if (title_) title_->setFontFile(fontFile);
}

void Button::setTitleFontSize(float size) {
    titleFontSize_ = size;
    if (title_) title_->setFontSize(size);
}

void Button::setTitleColor(const Color3B& color) {
    titleColor_ = color;
    if (title_) title_->setColor(color);
}

void Button::setEnabled(bool enabled) {
    // touchMoved() and touchEnded() check tracking_ and not enabled_, so a press under way has to
    // be ended here.
    if (!enabled && tracking_) cancelPress();
    enabled_ = enabled;
    showLook();
}

void Button::setBright(bool bright) {
    bright_ = bright;
    showLook();
}

void Button::setSwallowTouches(bool swallow) {
    swallow_ = swallow;
    listener_->setSwallowTouches(swallow);
}

// Tests in the button's own space, from (0, 0) to the content size. The press zoom scales only the
// child renderer_, so it does not widen the touch area.
bool Button::hitTest(const Vec2& worldPoint) const {
    const Vec2 local = convertToNodeSpace(worldPoint);
    const Size& size = getContentSize();
    return Rect(0, 0, size.width, size.height).containsPoint(local) &&
           ClippingRectangleNode::isPointVisible(this, worldPoint);
}

void Button::report(TouchEventType type) {
    if (touchCallback_) touchCallback_(this, type);
}

bool Button::touchBegan(const Vec2& location) {
    // Returning false leaves the touch unclaimed, and the button then has no press to follow.
    if (!enabled_ || !isVisibleInTree() || !hitTest(location)) return false;
    // The callbacks may remove the button; keep it alive until they return.
    RefPtr<Button> keep(this);
    tracking_ = true;
    setHighlighted(true);
    report(TouchEventType::BEGAN);
    return true;
}

void Button::touchMoved(const Vec2& location) {
    if (!tracking_) return;
    RefPtr<Button> keep(this);
    // Sliding off only drops the pressed look. Tracking goes on, so sliding back on presses the
    // button again.
    setHighlighted(hitTest(location));
    report(TouchEventType::MOVED);
}

void Button::touchEnded(const Vec2& location) {
    if (!tracking_) return;
    RefPtr<Button> keep(this);
    // Cleared before the callbacks, so one that disables the button does not set off a CANCELED as
    // well.
    tracking_ = false;
    const bool inside = hitTest(location);
    setHighlighted(false);
    if (!inside) {
        report(TouchEventType::CANCELED);
        return;
    }
    // A click reports ENDED to the touch callback first and then calls the click callback.
    report(TouchEventType::ENDED);
    if (clickCallback_) clickCallback_(this);
}

void Button::touchCancelled() {
    // A press already ended by cancelPress() must not report CANCELED a second time when the touch
    // itself is cancelled.
    if (tracking_) cancelPress();
}

// Does not check tracking_ itself; the callers in this class do so first.
void Button::cancelPress() {
    RefPtr<Button> keep(this);
    tracking_ = false;
    setHighlighted(false);
    report(TouchEventType::CANCELED);
}

}  // namespace engine
