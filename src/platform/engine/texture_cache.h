#pragma once

#include <cstddef>
#include <map>
#include <set>
#include <string>

#include "platform/engine/render_backend.h"

namespace engine {

// Images shared by full path: every sprite, sheet and mesh that names the
// same file draws the same texture, loaded once.
//
// A texture stays while anything draws from it. When a screen is left the
// director drops the textures nothing holds any more, except those kept on
// purpose (the skins a screen may show at once); a screen that comes back
// loads its pictures again.
class TextureCache {
  public:
    static TextureCache& getInstance();

    // The texture of an image found along the search paths. A missing or
    // unreadable image logs one line and yields null.
    TexturePtr addImage(const std::string& filename);
    // The cached texture, or null when the image was never loaded.
    TexturePtr getTextureForKey(const std::string& filename) const;
    // Loads the image like addImage and keeps its texture while unused.
    TexturePtr keepImage(const std::string& filename);
    // Drops every texture that only this cache holds and that is not kept.
    void removeUnusedTextures();
    void removeTextureForKey(const std::string& filename);
    void removeAllTextures();
    std::size_t getTextureCount() const { return textures_.size(); }
    // Pixel memory of the cached textures at four bytes a pixel.
    std::size_t getPixelBytes() const;

  private:
    TextureCache() = default;
    std::map<std::string, TexturePtr> textures_;  // by full path
    std::set<std::string> kept_;                  // full paths
};

}  // namespace engine
