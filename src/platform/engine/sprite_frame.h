#pragma once

#include <string>

#include "platform/engine/geometry.h"
#include "platform/engine/ref.h"
#include "platform/engine/render_backend.h"

namespace engine {

// A rectangle of a texture, in texture pixels with the origin at the top left.
class SpriteFrame : public Ref {
  public:
    static SpriteFrame* create(const TexturePtr& texture, const Rect& rectInPixels);

    const TexturePtr& getTexture() const { return texture_; }
    const Rect& getRectInPixels() const { return rect_; }

  private:
    SpriteFrame(const TexturePtr& texture, const Rect& rect) : texture_(texture), rect_(rect) {}
    TexturePtr texture_;
    Rect rect_;
};

}  // namespace engine
