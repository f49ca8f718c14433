/*
 * Turns a string and a font into a picture and submits it as one textured quad, or as one child
 * sprite per letter. Setters only record values and mark the label dirty; refresh() does the work
 * when the size, a letter or a draw is next asked for. It converts the design-unit settings to
 * pixels, fetches the shared picture from LabelCache and derives the content size from it.
 * textOrigin(), makeLetters() and placeLetters() read that result, so a refresh() must come before
 * them.
 */
#include "platform/engine/label.h"

#include <cmath>

#include "platform/engine/director.h"
#include "platform/engine/label_cache.h"
#include "platform/engine/render_queue.h"
#include "platform/engine/sprite.h"
#include "platform/services/file_utils.h"

namespace engine {

namespace {

// The slant of the italic style: about 12 degrees.
constexpr float kItalicSlant = 0.21f;

// Rounds to the nearest pixel, halves away from zero: 3 units at a scale of 1.5 are 4.5 pixels and
// become 5.
int toPixels(float designUnits) {
    return static_cast<int>(
        std::lround(designUnits * Director::getInstance().getContentScaleFactor()));
}

}  // namespace

Label* Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                            const Size& dimensions, TextHAlignment hAlign, TextVAlignment vAlign) {
    // The nothrow form yields null when memory runs out, which is why the call to init() below is
    // guarded.
    auto* label = new (std::nothrow) Label();
    return handOver(label,
                    label && label->init(text, fontFile, fontSize, dimensions, hAlign, vAlign));
}

Label::Label() = default;
Label::~Label() = default;

bool Label::init(const std::string& text, const std::string& fontFile, float fontSize,
                 const Size& dimensions, TextHAlignment hAlign, TextVAlignment vAlign) {
    text_ = text;
    fontFile_ = fontFile;
    // A size that is zero, negative or NaN becomes 1, so the rasteriser and the estimate get a
    // positive size. setFontSize() ignores such values instead.
    fontSize_ = fontSize > 0 ? fontSize : 1;
    dimensions_ = dimensions;
    hAlign_ = hAlign;
    vAlign_ = vAlign;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    // Letter nodes follow the label's opacity and colour.
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    styleChanged();
    return true;
}

// Several setters in a row cost a single render, because nothing is drawn here; the next refresh()
// sees the flag.
void Label::styleChanged() {
    dirty_ = true;
    invalidate();
}

void Label::setString(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    styleChanged();
}

int Label::getStringLength() const {
    int count = 0;
    // UTF-8 continuation bytes have the form 10xxxxxx and are skipped. An e with an acute accent
    // is the bytes C3 A9: C3 counts, A9 does not, giving 1.
    for (unsigned char c : text_) count += (c & 0xC0) != 0x80;
    return count;
}

void Label::setFontFile(const std::string& fontFile) {
    if (fontFile == fontFile_) return;
    fontFile_ = fontFile;
    styleChanged();
}

void Label::setFontSize(float size) {
    // Written as a negation so that NaN is refused too.
    if (!(size > 0) || size == fontSize_) return;
    fontSize_ = size;
    styleChanged();
}

// The glyph colour is part of the rendered picture, so unlike a tint it needs a new one.
void Label::setTextColor(const Color4B& color) {
    textColor_ = color;
    styleChanged();
}

void Label::setAlignment(TextHAlignment hAlign) {
    setAlignment(hAlign, vAlign_);
}

// Only the horizontal part reaches the rasteriser. The vertical part acts in textOrigin(), but
// still needs a refresh so that existing letter nodes are placed again.
void Label::setAlignment(TextHAlignment hAlign, TextVAlignment vAlign) {
    hAlign_ = hAlign;
    vAlign_ = vAlign;
    styleChanged();
}

void Label::setDimensions(float width, float height) {
    // Zero means that the axis is not fixed, and negative values are folded into that case.
    dimensions_ = Size(std::max(0.0f, width), std::max(0.0f, height));
    styleChanged();
}

void Label::setMaxLineWidth(float width) {
    maxLineWidth_ = std::max(0.0f, width);
    styleChanged();
}

void Label::enableShadow(const Color4B& color, const Size& offset, int blurRadius) {
    shadow_ = true;
    shadowColor_ = color;
    shadowOffset_ = offset;
    shadowBlur_ = std::max(0, blurRadius);
    styleChanged();
}

void Label::enableOutline(const Color4B& color, int outlineSize) {
    outlineColor_ = color;
    outlineSize_ = std::max(0, outlineSize);
    styleChanged();
}

void Label::enableItalics() {
    italics_ = true;
    // The slant is applied to the quad's corners in draw(), so the picture stays valid and is not
    // marked dirty.
    invalidate();
}

void Label::disableEffect() {
    shadow_ = false;
    outlineSize_ = 0;
    italics_ = false;
    styleChanged();
}

// Builds the pixel-unit request that also serves as the cache key. At a scale of 2, a font size of
// 24 becomes 48 and a width of 100 wraps at 200.
TextStyle Label::currentStyle() const {
    TextStyle style;
    if (!fontFile_.empty()) {
        style.fontFile = FileUtils::getInstance().fullPathForFilename(fontFile_);
        // The font path stays empty here, which makes LabelCache::render() estimate the size.
        if (style.fontFile.empty()) LabelCache::getInstance().reportFont(fontFile_, "not found");
    }
    style.fontSize = fontSize_ * Director::getInstance().getContentScaleFactor();
    style.color = textColor_;
    style.align = hAlign_ == TextHAlignment::LEFT     ? TextAlign::Left
                  : hAlign_ == TextHAlignment::CENTER ? TextAlign::Center
                                                      : TextAlign::Right;
    // A fixed width takes precedence over the maximum line width.
    style.wrapWidth = toPixels(dimensions_.width > 0 ? dimensions_.width : maxLineWidth_);
    style.outlineSize = toPixels(static_cast<float>(outlineSize_));
    style.outlineColor = outlineColor_;
    style.shadow = shadow_;
    style.shadowOffsetX = static_cast<float>(toPixels(shadowOffset_.width));
    // Label offsets point up while picture rows run down, hence the sign change: an offset of -2
    // at a scale of 2 becomes +4, a shadow below the text.
    style.shadowOffsetY = static_cast<float>(-toPixels(shadowOffset_.height));
    style.shadowBlur = toPixels(static_cast<float>(shadowBlur_));
    style.shadowColor = shadowColor_;
    return style;
}

void Label::refresh() const {
    if (!dirty_) return;
    // Cleared before the work so that a nested getContentSize() returns at once instead of
    // recursing.
    dirty_ = false;
    rendered_ = LabelCache::getInstance().render(text_, currentStyle());
    const float scale = Director::getInstance().getContentScaleFactor();
    // Back to design units: a picture of 130 by 50 pixels at a scale of 2 is 65 by 25. With
    // dimensions of (100, 0) the content size becomes 100 by 25.
    textSize_ = Size(static_cast<float>(rendered_->width) / scale,
                     static_cast<float>(rendered_->height) / scale);
    Size content = textSize_;
    if (dimensions_.width > 0) content.width = dimensions_.width;
    if (dimensions_.height > 0) content.height = dimensions_.height;
    auto* self = const_cast<Label*>(this);
    self->Node::setContentSize(content);
    // Existing letters show areas of the previous picture and must be rebuilt. Sprites handed out
    // earlier by getLetter() then no longer belong to the label.
    if (!self->letters_.empty()) self->makeLetters();
}

const Size& Label::getContentSize() const {
    refresh();
    return Node::getContentSize();
}

// Bottom-left corner of the text inside the content box, y up. A 65 by 25 text in a 100 by 60 box
// starts at (17.5, 17.5) when centred both ways, and at y = 35 when aligned to the top.
Vec2 Label::textOrigin() const {
    const Size& content = Node::getContentSize();
    const float freeX = content.width - textSize_.width;
    const float freeY = content.height - textSize_.height;
    const float x = hAlign_ == TextHAlignment::LEFT     ? 0
                    : hAlign_ == TextHAlignment::CENTER ? freeX / 2
                                                        : freeX;
    const float y = vAlign_ == TextVAlignment::TOP      ? freeY
                    : vAlign_ == TextVAlignment::CENTER ? freeY / 2
                                                        : 0;
    // Text wider than the box starts at its left edge and runs out on the right. y is not clamped,
    // so top-aligned text that is too tall keeps its first line at the top and overflows below.
    return {std::max(0.0f, x), y};
}

void Label::makeLetters() {
    for (const auto& letter : letters_) removeChild(letter.get(), true);
    letters_.clear();
    const float scale = Director::getInstance().getContentScaleFactor();
    for (const LetterBox& box : rendered_->letters) {
        Sprite* letter =
            rendered_->texture ? Sprite::createWithTexture(rendered_->texture) : Sprite::create();
        if (!letter) continue;
        const Rect pixels(static_cast<float>(box.x), static_cast<float>(box.y),
                          static_cast<float>(box.width), static_cast<float>(box.height));
        if (rendered_->texture) {
            letter->setTextureRect(pixels);
        } else {
            // Without a texture the sprite still gets the size of its letter box, so layouts and
            // effects based on letters keep working.
            letter->setContentSize(Size(pixels.size.width / scale, pixels.size.height / scale));
        }
        // The letter follows the label's camera mask and global z-order.
        letters_.emplace_back(letter);
        addChild(letter);
    }
    placeLetters();
}

void Label::placeLetters() {
    const float scale = Director::getInstance().getContentScaleFactor();
    const Vec2 origin = textOrigin();
    for (std::size_t i = 0; i < letters_.size() && i < rendered_->letters.size(); ++i) {
        const LetterBox& box = rendered_->letters[i];
        // Each position is the centre of a letter box, whose y counts down from the top of the
        // picture. With a scale of 2, origin (0, 35), text height 25 and a box at (10, 0) of 20 by
        // 50 pixels, the centre is (10, 47.5).
        letters_[i]->setPosition(
            origin.x + (static_cast<float>(box.x) + static_cast<float>(box.width) / 2) / scale,
            origin.y + textSize_.height -
                (static_cast<float>(box.y) + static_cast<float>(box.height) / 2) / scale);
    }
}

Sprite* Label::getLetter(int index) {
    // Fills rendered_ on first use, so the range check below works on the current text.
    refresh();
    if (index < 0 || static_cast<std::size_t>(index) >= rendered_->letters.size()) return nullptr;
    if (letters_.empty()) makeLetters();
    return static_cast<std::size_t>(index) < letters_.size()
               ? letters_[static_cast<std::size_t>(index)].get()
               : nullptr;
}

void Label::draw(RenderQueue& queue, const Mat4& transform) {
    refresh();
    // Once letters exist they draw themselves as children; adding the whole quad too would show
    // the text twice.
    if (!letters_.empty() || !rendered_->texture) return;
    const Color4B color = getDisplayedColor4B();
    if (color.a == 0) return;
    const Vec2 o = textOrigin();
    const float w = textSize_.width, h = textSize_.height;
    // Only the top corners move, by 0.21 of the height: 5.25 units for a text 25 high. The
    // baseline side stays put.
    const float slant = italics_ ? kItalicSlant * h : 0;
    const Vec3 corners[4] = {
        {o.x, o.y, 0}, {o.x + w, o.y, 0}, {o.x + w + slant, o.y + h, 0}, {o.x + slant, o.y + h, 0}};
    const Vec2 uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    queue.addQuad(rendered_->texture.get(), corners, uv, color, transform, getGlobalZOrder());
}

}  // namespace engine
