/*
 * Makes a frame that holds its texture; a null texture counts as failure in handOver.
 */
#include "platform/engine/sprite_frame.h"

#include <new>

namespace engine {

SpriteFrame* SpriteFrame::create(const TexturePtr& texture, const Rect& rectInPixels) {
    auto* frame = new (std::nothrow) SpriteFrame(texture, rectInPixels);
    return handOver(frame, frame && texture);
}

}  // namespace engine
