/*
 * Loads images and shares them through a map keyed by full path, so different names that resolve
 * to one file meet in one entry. With a render backend the texture comes from it; without one,
 * only the size is read. The map holds a reference to each texture, and a separate set of paths
 * marks those that survive removeUnusedTextures().
 */
#include "platform/engine/texture_cache.h"

#include <stb_image.h>

#include <iterator>

#include "platform/engine/backends.h"
#include "platform/services/file_utils.h"
#include "platform/services/log.h"

namespace engine {

namespace {

// Without a renderer (headless tests, tools) a texture is only its size,
// read from the image header, so layouts come out as on screen.
class SizeOnlyTexture : public Texture {
  public:
    SizeOnlyTexture(int width, int height) : Texture(width, height) {}
};

// Yields null for an empty file, an unknown header or a size that is not positive. The upper bound
// on the byte count is needed because stb_image takes the length as an int.
TexturePtr sizeOnlyTexture(const std::string& fullPath) {
    const std::string bytes = FileUtils::readWholeFile(fullPath);
    int width = 0, height = 0, channels = 0;
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT32_MAX) ||
        !stbi_info_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()),
                               static_cast<int>(bytes.size()), &width, &height, &channels) ||
        width <= 0 || height <= 0) {
        return nullptr;
    }
    return std::make_shared<SizeOnlyTexture>(width, height);
}

}  // namespace

TextureCache& TextureCache::getInstance() {
    // Allocated once and never deleted, so no destructor clears the textures at program exit.
    static auto* cache = new TextureCache();
    return *cache;
}

TexturePtr TextureCache::addImage(const std::string& filename) {
    if (filename.empty()) {
        log("image: no file name");
        return nullptr;
    }
    const std::string fullPath = FileUtils::getInstance().fullPathForFilename(filename);
    if (fullPath.empty()) {
        log("image %s not found", filename.c_str());
        return nullptr;
    }
    if (auto found = textures_.find(fullPath); found != textures_.end()) return found->second;
    RenderBackend* backend = Backends::render();
    TexturePtr texture = backend ? backend->loadTexture(fullPath) : sizeOnlyTexture(fullPath);
    // A failed load is not stored, so the next request for the same image tries again.
    if (!texture || texture->pixelWidth() <= 0 || texture->pixelHeight() <= 0) {
        log("image %s cannot be read", fullPath.c_str());
        return nullptr;
    }
    textures_.emplace(fullPath, texture);
    return texture;
}

TexturePtr TextureCache::getTextureForKey(const std::string& filename) const {
    const std::string fullPath = FileUtils::getInstance().fullPathForFilename(filename);
    auto found = textures_.find(fullPath);
    return found == textures_.end() ? nullptr : found->second;
}

TexturePtr TextureCache::keepImage(const std::string& filename) {
    TexturePtr texture = addImage(filename);
    if (texture) kept_.insert(FileUtils::getInstance().fullPathForFilename(filename));
    return texture;
}

// A use count of 1 means the map's own reference is the last one. A texture that one sprite still
// holds counts 2 and stays.
void TextureCache::removeUnusedTextures() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        const bool unused = it->second.use_count() == 1 && kept_.count(it->first) == 0;
        it = unused ? textures_.erase(it) : std::next(it);
    }
}

// Objects that hold the texture keep it alive after this; a later addImage() then loads a second
// copy.
void TextureCache::removeTextureForKey(const std::string& filename) {
    const std::string fullPath = FileUtils::getInstance().fullPathForFilename(filename);
    textures_.erase(fullPath);
    kept_.erase(fullPath);
}

void TextureCache::removeAllTextures() {
    textures_.clear();
    kept_.clear();
}

std::size_t TextureCache::getPixelBytes() const {
    std::size_t bytes = 0;
    for (const auto& [path, texture] : textures_) {
        // Widened before multiplying, so the product is not computed in a narrower type. A 1024 by
        // 1024 texture adds 4,194,304 bytes.
        bytes += static_cast<std::size_t>(texture->pixelWidth()) *
                 static_cast<std::size_t>(texture->pixelHeight()) * 4;
    }
    return bytes;
}

}  // namespace engine
