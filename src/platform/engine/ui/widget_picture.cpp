/*
 * Picks the sprite factory by texture type, so widgets can treat an empty name as having no
 * picture.
 */
#include "platform/engine/ui/widget_picture.h"

#include "platform/engine/sprite.h"

namespace engine {

Sprite* createWidgetPicture(const std::string& name, TextureResType type) {
    if (name.empty()) return nullptr;
    return type == TextureResType::PLIST ? Sprite::createWithSpriteFrameName(name)
                                         : Sprite::create(name);
}

}  // namespace engine
