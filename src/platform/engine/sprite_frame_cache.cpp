/*
 * Maps names to frames from two sources: sprite sheets, counted by use, and single image files,
 * taken in on demand. The first add of a sheet parses its text, fetches its page picture and
 * enters the frames that fit; further adds only raise the count, and the last matching remove
 * takes the frames out. File frames sit in a map of their own, so unloading a sheet leaves them
 * alone.
 */
#include "platform/engine/sprite_frame_cache.h"

#include <iterator>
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
    // For "ui/menu.plist" with page "menu.png", "ui/menu.png" is tried first; if it does not
    // exist, the bare name goes to the texture cache.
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
    return sheets_.count(plist) != 0;
}

void SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) {
    if (auto found = sheets_.find(plist); found != sheets_.end()) {
        ++found->second.uses;
        return;
    }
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

    // Entered only once text and picture have loaded, so a failed sheet is not counted and the
    // next add tries again.
    LoadedSheet& loaded = sheets_[plist];
    loaded.uses = 1;
    for (const auto& name : sheet.skipped) {
        log("sprite sheet %s: frame \"%s\" skipped", plist.c_str(), name.c_str());
    }
    for (const auto& [name, rect] : sheet.frames) {
        // Both corners must lie in the page: on a page 256 wide, a frame at x 200 and 100 wide
        // would reach 300 and is left out.
        const bool fits = rect.size.width > 0 && rect.size.height > 0 &&
                          page.containsPoint(rect.origin) &&
                          page.containsPoint(Vec2(rect.getMaxX(), rect.getMaxY()));
        if (!fits) {
            log("sprite sheet %s: frame \"%s\" lies outside its page", plist.c_str(), name.c_str());
            continue;
        }
        addSpriteFrame(SpriteFrame::create(texture, rect), name);
        loaded.frames.insert(name);
    }
}

bool SpriteFrameCache::heldByAnotherSheet(const std::string& frame,
                                          const std::string& plist) const {
    for (const auto& [name, sheet] : sheets_) {
        if (name != plist && sheet.frames.count(frame) != 0) return true;
    }
    return false;
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plist) {
    auto found = sheets_.find(plist);
    if (found == sheets_.end()) return;
    // With two uses, the first remove leaves one and returns; the second reaches 0 and drops the
    // sheet.
    if (--found->second.uses > 0) return;
    for (const auto& name : found->second.frames) {
        // A name that another loaded sheet also lists stays available.
        if (!heldByAnotherSheet(name, plist)) frames_.erase(name);
    }
    sheets_.erase(found);
}

void SpriteFrameCache::removeSpriteFrames() {
    frames_.clear();
    sheets_.clear();
    fileFrames_.clear();
}

void SpriteFrameCache::removeUnusedFileFrames() {
    for (auto it = fileFrames_.begin(); it != fileFrames_.end();) {
        // A count of 1 means the map holds the only reference, so nobody else loses a frame. erase
        // returns the next entry, as the erased iterator is no longer usable.
        it = it->second->getReferenceCount() == 1 ? fileFrames_.erase(it) : std::next(it);
    }
}

// Sheet frames win over file frames of the same name. The pointer returned carries no reference
// for the caller, who must take one to keep the frame.
SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
    if (auto found = frames_.find(name); found != frames_.end()) return found->second.get();
    if (auto found = fileFrames_.find(name); found != fileFrames_.end()) {
        return found->second.get();
    }
    if (!name.empty() && !FileUtils::getInstance().fullPathForFilename(name).empty()) {
        if (const TexturePtr texture = TextureCache::getInstance().addImage(name)) {
            const Rect whole(0, 0, static_cast<float>(texture->pixelWidth()),
                             static_cast<float>(texture->pixelHeight()));
            SpriteFrame* frame = SpriteFrame::create(texture, whole);
            if (frame) fileFrames_[name] = RefPtr<SpriteFrame>(frame);
            return frame;
        }
    }
    // Also reached when the file exists but its picture does not load.
    log("sprite frame %s not found", name.c_str());
    return nullptr;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (frame) frames_[name] = RefPtr<SpriteFrame>(frame);
}

}  // namespace engine
