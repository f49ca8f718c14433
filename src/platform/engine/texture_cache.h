#pragma once

#include <map>
#include <string>

#include "platform/engine/render_backend.h"

namespace engine {

// Images shared by full path: every sprite, sheet and mesh that names the
// same file draws the same texture, loaded once.
class TextureCache {
public:
    static TextureCache& getInstance();

    // The texture of an image found along the search paths. A missing or
    // unreadable image logs one line and yields null.
    TexturePtr addImage(const std::string& filename);
    // The cached texture, or null when the image was never loaded.
    TexturePtr getTextureForKey(const std::string& filename) const;
    void removeTextureForKey(const std::string& filename);
    void removeAllTextures();
    std::size_t getTextureCount() const { return textures_.size(); }

private:
    TextureCache() = default;
    std::map<std::string, TexturePtr> textures_;  // by full path
};

}  // namespace engine
