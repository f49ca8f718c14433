/*
 * Shows a rectangle of a texture as a node's content. Choosing a picture or frame leads to
 * setTextureRect, which stores the rectangle and derives the content size; draw later turns the
 * rectangle into texture coordinates and queues one quad. A null texture means an empty sprite,
 * with zero size and nothing drawn. Choosing a texture directly clears frame_, while choosing a
 * frame sets it.
 */
#include "platform/engine/sprite.h"

#include "platform/engine/director.h"
#include "platform/engine/render_queue.h"
#include "platform/engine/sprite_frame_cache.h"
#include "platform/engine/texture_cache.h"
#include "platform/services/log.h"

namespace engine {

namespace {

// Setup runs on a finished sprite, so a picture that fails to load leaves an empty sprite rather
// than null.
template <class Setup>
Sprite* makeSprite(Setup setup) {
    Sprite* sprite = Sprite::create();
    if (sprite) setup(*sprite);
    return sprite;
}

}  // namespace

bool Sprite::initWithFile(const std::string& filename) {
    if (!init()) return false;
    setTexture(filename);
    return true;
}

bool Sprite::initWithSpriteFrameName(const std::string& frameName) {
    if (!init()) return false;
    setSpriteFrame(frameName);
    return true;
}

Sprite* Sprite::create() {
    auto* sprite = new (std::nothrow) Sprite();
    return handOver(sprite, sprite && sprite->init());
}

Sprite* Sprite::create(const std::string& filename) {
    auto* sprite = new (std::nothrow) Sprite();
    return handOver(sprite, sprite && sprite->initWithFile(filename));
}

Sprite* Sprite::create(const std::string& filename, const Rect& rectInPixels) {
    return makeSprite([&](Sprite& s) {
        s.setTexture(filename);
        // Without a texture the rectangle is skipped, as it would give the empty sprite a size.
        if (s.getTexture()) s.setTextureRect(rectInPixels);
    });
}

Sprite* Sprite::createWithTexture(const TexturePtr& texture) {
    return makeSprite([&](Sprite& s) { s.setTexture(texture); });
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    return makeSprite([&](Sprite& s) { s.setSpriteFrame(frame); });
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& frameName) {
    auto* sprite = new (std::nothrow) Sprite();
    return handOver(sprite, sprite && sprite->initWithSpriteFrameName(frameName));
}

bool Sprite::init() {
    setAnchorPoint(Vec2(0.5f, 0.5f));
    return true;
}

void Sprite::setTexture(const std::string& filename) {
    setTexture(TextureCache::getInstance().addImage(filename));
}

void Sprite::setTexture(const TexturePtr& texture) {
    frame_ = RefPtr<SpriteFrame>();
    texture_ = texture;
    if (!texture_) {
        rect_ = Rect();
        setContentSize(Size());
        return;
    }
    setTextureRect(Rect(0, 0, static_cast<float>(texture_->pixelWidth()),
                        static_cast<float>(texture_->pixelHeight())));
}

void Sprite::setTextureRect(const Rect& rectInPixels) {
    rect_ = rectInPixels;
    const float scale = Director::getInstance().getContentScaleFactor();
    // A rectangle of 200 by 100 pixels at a scale factor of 2 gives a content size of 100 by 50.
    setContentSize(Size(rect_.size.width / scale, rect_.size.height / scale));
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (!frame) {
        setTexture(TexturePtr());
        return;
    }
    RefPtr<SpriteFrame> keep(frame);
    // Set directly, since setTexture would clear frame_ and show the whole texture instead of the
    // frame's part.
    texture_ = frame->getTexture();
    setTextureRect(frame->getRectInPixels());
    frame_ = keep;
}

void Sprite::setSpriteFrame(const std::string& frameName) {
    setSpriteFrame(SpriteFrameCache::getInstance().getSpriteFrameByName(frameName));
}

void Sprite::setFlippedX(bool flipped) {
    flippedX_ = flipped;
    invalidate();
}

void Sprite::setFlippedY(bool flipped) {
    flippedY_ = flipped;
    invalidate();
}

// Fractions run upwards but v runs down, so fy 0 maps to vBottom. For a 200 by 100 texture and a
// rectangle at (50, 20) sized 100 by 40, u spans 0.25 to 0.75 and v 0.2 to 0.6: point (0, 0) gives
// (0.25, 0.6), or (0.75, 0.6) when flipped in x.
Vec2 Sprite::textureCoordinate(float fx, float fy) const {
    if (!texture_) return {};
    const float width = static_cast<float>(texture_->pixelWidth());
    const float height = static_cast<float>(texture_->pixelHeight());
    const float u0 = rect_.getMinX() / width, u1 = rect_.getMaxX() / width;
    const float vTop = rect_.getMinY() / height, vBottom = rect_.getMaxY() / height;
    const float u = flippedX_ ? u1 - fx * (u1 - u0) : u0 + fx * (u1 - u0);
    const float v = flippedY_ ? vTop + fy * (vBottom - vTop) : vBottom - fy * (vBottom - vTop);
    return {u, v};
}

void Sprite::draw(RenderQueue& queue, const Mat4& transform) {
    if (!texture_) return;
    const Color4B color = getDisplayedColor4B();
    if (color.a == 0) return;
    // Flipping changes only these coordinates, so the quad itself keeps its place and size.
    const Vec2 uv[4] = {textureCoordinate(0, 0), textureCoordinate(1, 0), textureCoordinate(1, 1),
                        textureCoordinate(0, 1)};
    queue.addContentQuad(texture_.get(), getContentSize(), uv, color, transform, getGlobalZOrder(),
                         blend_);
}

}  // namespace engine
