/*
 * Takes one use of each named sheet in the sprite frame cache on construction and returns them on
 * destruction; a sheet listed twice is counted twice.
 */
#include "platform/engine/sheets_in_use.h"

#include "platform/engine/sprite_frame_cache.h"

namespace engine {

SheetsInUse::SheetsInUse(std::initializer_list<const char*> sheets)
    : sheets_(sheets.begin(), sheets.end()) {
    auto& frames = SpriteFrameCache::getInstance();
    for (const std::string& sheet : sheets_) frames.addSpriteFramesWithFile(sheet);
}

SheetsInUse::~SheetsInUse() {
    auto& frames = SpriteFrameCache::getInstance();
    for (const std::string& sheet : sheets_) frames.removeSpriteFramesFromFile(sheet);
}

}  // namespace engine
