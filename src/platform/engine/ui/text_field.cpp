/*
 * Turns touches and keyboard calls into edits of one string, drawn through a single label. Whether
 * the field is attached is not stored here but asked of TextInput, so attaching and detaching
 * change that first, then refresh the label, then report. Text from setString and from typing
 * passes through limited. The setters report nothing to the callback.
 */
#include "platform/engine/ui/text_field.h"

#include <algorithm>

#include "platform/engine/event_dispatcher.h"
#include "platform/engine/label.h"
#include "platform/engine/ui/clipping_rectangle_node.h"
#include "platform/engine/ui/utf8_text.h"

namespace engine {
namespace {

// Ahead of every scene-graph listener.
constexpr int kOutsideTapPriority = -100;

// A one-line field keeps no line breaks, tabs or other control characters.
bool isControl(char c) {
    // Plain char may be signed; without the cast the bytes of a multi-byte letter would be
    // negative, compare below 0x20 and be stripped.
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7F;
}

}  // namespace

TextField::TextField() = default;

TextField::~TextField() {
    // A field freed without leaving the scene must not stay registered as
    // the keyboard's holder.
    if (isAttached()) {
        // Undone by hand rather than through detachWithIME, whose report would take a new
        // reference to an object already being destroyed.
        TextInput::detach(this);
        EventDispatcher::getInstance().removeEventListener(outsideListener_.get());
    }
}

TextField* TextField::create() {
    auto* field = new (std::nothrow) TextField();
    // The check on field skips init when the nothrow new returns null.
    return handOver(field, field && field->init());
}

TextField* TextField::create(const std::string& placeholder, const std::string& fontFile,
                             float fontSize) {
    auto* field = new (std::nothrow) TextField();
    return handOver(field, field && field->init(placeholder, fontFile, fontSize));
}

bool TextField::init() {
    return init("", "", 20);
}

bool TextField::init(const std::string& placeholder, const std::string& fontFile, float fontSize) {
    if (!Node::init()) return false;
    setAnchorPoint({0.5f, 0.5f});
    setCascadeOpacityEnabled(true);
    placeholder_ = placeholder;
    label_ = Label::createWithTTF("", fontFile, fontSize);
    label_->setAnchorPoint({0.5f, 0.5f});
    addChild(label_);

    fieldListener_ = EventListenerTouchOneByOne::create();
    fieldListener_->setSwallowTouches(true);
    fieldListener_->onTouchBegan = [this](Touch* touch, Event*) {
        return hitTest(touch->getLocation());
    };
    fieldListener_->onTouchEnded = [this](Touch* touch, Event*) {
        // Tested again on release, so a finger that slid off the field does not open the keyboard.
        if (hitTest(touch->getLocation())) attachWithIME();
    };

    outsideListener_ = EventListenerTouchOneByOne::create();
    outsideListener_->onTouchBegan = [this](Touch* touch, Event*) {
        if (isAttached() && !hitTest(touch->getLocation())) detachWithIME();
        // The touch is never claimed, so whatever was tapped can still receive it.
        return false;
    };
    refresh();
    return true;
}

void TextField::onEnter() {
    Node::onEnter();
    EventDispatcher::getInstance().addEventListenerWithSceneGraphPriority(fieldListener_.get(),
                                                                          this);
}

void TextField::onExit() {
    EventDispatcher::getInstance().removeEventListener(fieldListener_.get());
    // May call the callback with DETACH_WITH_IME; a field that is not attached passes through
    // silently.
    detachWithIME();
    Node::onExit();
}

void TextField::setPlaceHolder(const std::string& text) {
    placeholder_ = text;
    refresh();
}

void TextField::setPlaceHolderColor(const Color4B& color) {
    placeholderColor_ = color;
    refresh();
}

void TextField::setTextColor(const Color4B& color) {
    textColor_ = color;
    refresh();
}

void TextField::setFontName(const std::string& fontFile) {
    label_->setFontFile(fontFile);
    refresh();
}

void TextField::setFontSize(float size) {
    label_->setFontSize(size);
    refresh();
}

std::string TextField::limited(const std::string& text) const {
    std::string oneLine = text;
    // Control characters go before the cut so they use up none of the limit: with a maximum of 3,
    // "a", tab, "bcd" becomes "abc".
    std::erase_if(oneLine, isControl);
    if (!maxLengthEnabled_) return oneLine;
    return std::string(utf8::prefix(oneLine, static_cast<std::size_t>(maxLength_)));
}

void TextField::setString(const std::string& text) {
    text_ = limited(text);
    refresh();
}

int TextField::getStringLength() const {
    return static_cast<int>(utf8::length(text_));
}

void TextField::setMaxLengthEnabled(bool enabled) {
    maxLengthEnabled_ = enabled;
    // Runs the current text through limited again. Enabling the limit can shorten it for good,
    // since disabling it later does not bring back what was cut.
    setString(text_);
}

void TextField::setMaxLength(int characters) {
    // Never negative, because limited casts it to an unsigned size and a negative value would
    // become a huge limit. With the limit enabled, 0 leaves no text.
    maxLength_ = std::max(characters, 0);
    setString(text_);
}

void TextField::setCursorEnabled(bool enabled) {
    cursorEnabled_ = enabled;
    refresh();
}

void TextField::setCursorChar(const std::string& cursor) {
    cursor_ = std::string(utf8::prefix(cursor, 1));
    refresh();
}

void TextField::setTouchSize(const Size& size) {
    touchSize_ = size;
    refresh();
}

void TextField::setTouchAreaEnabled(bool enabled) {
    touchAreaEnabled_ = enabled;
    refresh();
}

void TextField::attachWithIME() {
    // A repeated call must not register the outside listener twice or report a second attach.
    if (isAttached()) return;
    // Another field that holds the keyboard gives it up properly first.
    if (auto* other = dynamic_cast<TextField*>(TextInput::current())) other->detachWithIME();
    // Comes before refresh, which asks isAttached to decide whether to draw the cursor.
    TextInput::attach(this);
    EventDispatcher::getInstance().addEventListenerWithFixedPriority(outsideListener_.get(),
                                                                     kOutsideTapPriority);
    refresh();
    report(EventType::ATTACH_WITH_IME);
}

void TextField::detachWithIME() {
    if (!isAttached()) return;
    // Released first, so refresh drops the cursor and the callback already sees the field as
    // detached.
    TextInput::detach(this);
    EventDispatcher::getInstance().removeEventListener(outsideListener_.get());
    refresh();
    report(EventType::DETACH_WITH_IME);
}

void TextField::insertText(const std::string& utf8) {
    if (!isAttached()) return;
    const std::string before = text_;
    // The joined text is limited as a whole, so an insertion may be taken in part: with a maximum
    // of 5, "abcd" plus "xyz" becomes "abcdx". A full field stays as it was and reports nothing.
    text_ = limited(text_ + utf8);
    if (text_ == before) return;
    refresh();
    report(EventType::INSERT_TEXT);
}

void TextField::deleteBackward() {
    if (!isAttached() || text_.empty()) return;
    utf8::removeLastCharacter(text_);
    refresh();
    report(EventType::DELETE_BACKWARD);
}

void TextField::editingKey(KeyCode code) {
    if (code == KeyCode::Enter) detachWithIME();
}

bool TextField::hitTest(const Vec2& worldPoint) const {
    const Size& size = getContentSize();
    return Rect(0, 0, size.width, size.height).containsPoint(convertToNodeSpace(worldPoint)) &&
           ClippingRectangleNode::isPointVisible(this, worldPoint);
}

void TextField::refresh() {
    const bool attached = isAttached();
    // An empty field that is attached with the cursor enabled shows the cursor alone in the text
    // colour; with the cursor disabled it keeps showing the placeholder.
    const bool showCursor = attached && cursorEnabled_;
    if (text_.empty() && !showCursor) {
        label_->setString(placeholder_);
        label_->setTextColor(placeholderColor_);
    } else {
        label_->setString(showCursor ? text_ + cursor_ : text_);
        label_->setTextColor(textColor_);
    }
    // Measured after the label has its new string. Without a touch area the tappable size
    // therefore follows the text, cursor or placeholder now shown.
    const Size size = touchAreaEnabled_ ? touchSize_ : label_->getContentSize();
    setContentSize(size);
    label_->setPosition(size.width / 2, size.height / 2);
}

void TextField::report(EventType type) {
    if (!callback_) return;
    // The callback may drop the last other reference to the field; this one keeps it alive until
    // the call returns.
    RefPtr<TextField> keep(this);
    callback_(this, type);
}

}  // namespace engine
