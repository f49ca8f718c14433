#pragma once

#include <string>

#include "platform/engine/node.h"
#include "platform/engine/render_backend.h"
#include "platform/engine/sprite_frame.h"

namespace engine {

// A textured rectangle: a whole image file or a frame of a sprite sheet.
// Sprites are anchored at their centre. The content size is the picture's
// pixel size divided by the content scale factor (art of the chosen bucket
// shows at its design size).
//
// A picture or frame that cannot be found logs one line and leaves an empty
// sprite (no texture, zero size): the screen still builds.
class Sprite : public Node {
  public:
    static Sprite* create();
    static Sprite* create(const std::string& filename);
    // A part of an image file, in texture pixels (origin top left).
    static Sprite* create(const std::string& filename, const Rect& rectInPixels);
    static Sprite* createWithTexture(const TexturePtr& texture);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    static Sprite* createWithSpriteFrameName(const std::string& frameName);

    bool init() override;
    // For kinds of sprite built on a picture; a missing one leaves them empty.
    bool initWithFile(const std::string& filename);
    bool initWithSpriteFrameName(const std::string& frameName);

    void setTexture(const std::string& filename);
    // Shows the whole texture and takes its size.
    void setTexture(const TexturePtr& texture);
    const TexturePtr& getTexture() const { return texture_; }
    // The part of the texture shown, in texture pixels (origin top left);
    // the content size follows it.
    void setTextureRect(const Rect& rectInPixels);
    const Rect& getTextureRect() const { return rect_; }

    void setSpriteFrame(SpriteFrame* frame);
    void setSpriteFrame(const std::string& frameName);
    SpriteFrame* getSpriteFrame() const { return frame_.get(); }

    void setFlippedX(bool flipped);
    bool isFlippedX() const { return flippedX_; }
    void setFlippedY(bool flipped);
    bool isFlippedY() const { return flippedY_; }

    void setBlendMode(BlendMode mode) {
        blend_ = mode;
        invalidate();
    }
    BlendMode getBlendMode() const { return blend_; }

    void draw(RenderQueue& queue, const Mat4& transform) override;

    // Texture coordinates (0..1, v down) of a point of the content given as
    // fractions (0..1, y up) of the shown rectangle, with flipping applied.
    Vec2 textureCoordinate(float fx, float fy) const;

  protected:
    Sprite() = default;

  private:
    TexturePtr texture_;
    Rect rect_;
    RefPtr<SpriteFrame> frame_;
    bool flippedX_ = false;
    bool flippedY_ = false;
    BlendMode blend_ = BlendMode::Alpha;
};

}  // namespace engine
