#include "platform/engine/sprite_frame_cache.h"

#include <string_view>

#include "platform/engine/sprite_sheet.h"
#include "platform/engine/texture_cache.h"
#include "platform/services/file_utils.h"
#include "platform/services/log.h"

namespace engine {

namespace {

// The page picture is named relative to the sheet's folder, or along the
// search paths.
std::string pagePath(const std::string& sheetPath, std::string_view page) {
    const auto slash = sheetPath.find_last_of('/');
    if (slash != std::string::npos) {
        const std::string beside = sheetPath.substr(0, slash + 1) + std::string(page);
        if (FileUtils::getInstance().isFileExist(beside)) return beside;
    }
    return std::string(page);
}

}  // namespace

SpriteFrameCache& SpriteFrameCache::getInstance() {
    static auto* cache = new SpriteFrameCache();
    return *cache;
}

bool SpriteFrameCache::isSpriteFramesWithFileLoaded(const std::string& plist) const {
    return framesBySheet_.count(plist) != 0;
}

void SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) {
    if (isSpriteFramesWithFileLoaded(plist)) return;
    const std::string fullPath = FileUtils::getInstance().fullPathForFilename(plist);
    const std::string text = fullPath.empty() ? "" : FileUtils::readWholeFile(fullPath);
    if (text.empty()) {
        log("sprite sheet %s not found", plist.c_str());
        return;
    }
    SpriteSheet sheet;
    std::string error;
    if (!SpriteSheet::parse(text, sheet, error)) {
        log("sprite sheet %s %s", plist.c_str(), error.c_str());
        return;
    }
    const TexturePtr texture = TextureCache::getInstance().addImage(pagePath(fullPath, sheet.page));
    if (!texture) return;  // the texture cache said why
    const Rect page(0, 0, static_cast<float>(texture->pixelWidth()),
                    static_cast<float>(texture->pixelHeight()));

    auto& loaded = framesBySheet_[plist];
    for (const auto& name : sheet.skipped) {
        log("sprite sheet %s: frame \"%s\" skipped", plist.c_str(), name.c_str());
    }
    for (const auto& [name, rect] : sheet.frames) {
        const bool fits = rect.size.width > 0 && rect.size.height > 0 &&
                          page.containsPoint(rect.origin) &&
                          page.containsPoint(Vec2(rect.getMaxX(), rect.getMaxY()));
        if (!fits) {
            log("sprite sheet %s: frame \"%s\" lies outside its page", plist.c_str(), name.c_str());
            continue;
        }
        addSpriteFrame(SpriteFrame::create(texture, rect), name);
        loaded.insert(name);
    }
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plist) {
    auto found = framesBySheet_.find(plist);
    if (found == framesBySheet_.end()) return;
    for (const auto& name : found->second) frames_.erase(name);
    framesBySheet_.erase(found);
}

void SpriteFrameCache::removeSpriteFrames() {
    frames_.clear();
    framesBySheet_.clear();
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
    auto found = frames_.find(name);
    if (found == frames_.end()) {
        log("sprite frame %s not found", name.c_str());
        return nullptr;
    }
    return found->second.get();
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (frame) frames_[name] = RefPtr<SpriteFrame>(frame);
}

}  // namespace engine
