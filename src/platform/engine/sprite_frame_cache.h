#pragma once

#include <map>
#include <set>
#include <string>

#include "platform/engine/ref.h"
#include "platform/engine/sprite_frame.h"

namespace engine {

// Sprite frames of the loaded sheets, by frame name. A sheet is an XML
// property list beside its page picture; frame names are unique across all
// sheets, so a frame is found by its name alone.
class SpriteFrameCache {
public:
    static SpriteFrameCache& getInstance();

    // Loads every frame of a sheet (found along the search paths). A sheet
    // already loaded is not read again. A missing or damaged sheet logs one
    // line and adds nothing; a damaged frame entry is skipped with one line.
    void addSpriteFramesWithFile(const std::string& plist);
    bool isSpriteFramesWithFileLoaded(const std::string& plist) const;
    // Drops the frames that sheet brought.
    void removeSpriteFramesFromFile(const std::string& plist);
    void removeSpriteFrames();

    // Null (with one log line) for an unknown name.
    SpriteFrame* getSpriteFrameByName(const std::string& name) const;
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);

private:
    SpriteFrameCache() = default;
    std::map<std::string, RefPtr<SpriteFrame>> frames_;
    std::map<std::string, std::set<std::string>> framesBySheet_;
};

}  // namespace engine
