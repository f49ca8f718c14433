#pragma once

#include <map>
#include <set>
#include <string>

#include "platform/engine/ref.h"
#include "platform/engine/sprite_frame.h"

namespace engine {

// Sprite frames of the loaded sheets, by frame name. A sheet is an XML
// property list beside its page picture; a frame is found by its name alone.
//
// Sheets are counted by use: every screen loads the sheets it draws from and
// releases them when it goes, and a sheet's frames stay while any screen
// still uses it (screens overlap while one replaces another). A frame that
// two loaded sheets hold stays while either does. A name that no loaded sheet
// holds is looked up as a picture file of that name along the search paths
// (the art buckets carry every frame as a file too), so a widget finds its
// frame on every screen, whichever sheets that screen loaded.
class SpriteFrameCache {
  public:
    static SpriteFrameCache& getInstance();

    // Loads every frame of a sheet (found along the search paths), or counts
    // one more use of a sheet already loaded (it is not read again). A
    // missing or damaged sheet logs one line and adds nothing; a damaged
    // frame entry is skipped with one line.
    void addSpriteFramesWithFile(const std::string& plist);
    bool isSpriteFramesWithFileLoaded(const std::string& plist) const;
    // Ends one use of the sheet; with its last use go the frames it brought
    // that no other loaded sheet holds.
    void removeSpriteFramesFromFile(const std::string& plist);
    void removeSpriteFrames();
    // Drops the frames made from picture files that nothing shows any more,
    // so that their textures can go too.
    void removeUnusedFileFrames();

    // Null (with one log line) for a name neither a sheet nor a picture file
    // has.
    SpriteFrame* getSpriteFrameByName(const std::string& name) const;
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);

  private:
    struct LoadedSheet {
        std::set<std::string> frames;
        int uses = 0;
    };
    SpriteFrameCache() = default;
    bool heldByAnotherSheet(const std::string& frame, const std::string& plist) const;

    std::map<std::string, RefPtr<SpriteFrame>> frames_;
    std::map<std::string, LoadedSheet> sheets_;
    // Frames made from whole picture files, while something shows them.
    mutable std::map<std::string, RefPtr<SpriteFrame>> fileFrames_;
};

}  // namespace engine
