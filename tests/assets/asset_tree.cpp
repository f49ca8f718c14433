/*
 * Points the engine's file lookup at one art bucket and reads files through it. The search paths
 * are state shared by the whole process: useBucket sets them, and resolve and loadSheets depend on
 * them, so useBucket comes first. readText takes a full path, usually one that resolve returned.
 */
#include "asset_tree.h"

#include "platform/services/file_utils.h"

namespace asset_test {

const std::vector<Bucket>& buckets() {
    // Each scale is a width over 960: 1440 gives 1.5 and 2560 gives about 2.67.
    static const std::vector<Bucket> all = {
        {"1x", 1.0}, {"2x", 1.5}, {"3x", 2.0}, {"4x", 2560.0 / 960.0}};
    return all;
}

void useBucket(const Bucket& bucket) {
    engine::FileUtils& files = engine::FileUtils::getInstance();
    files.reset();
    files.setDefaultResourceRootPath(BG_ASSET_ROOT);
    files.setSearchPaths(
        {"res/" + bucket.folder, "res/", "res/particles/", "res/balloons/", "fonts/"});
}

std::string resolve(const std::string& name) {
    return engine::FileUtils::getInstance().fullPathForFilename(name);
}

std::map<std::string, SpriteSheet> loadSheets(const std::vector<std::string>& names,
                                              std::vector<std::string>& errors) {
    std::map<std::string, SpriteSheet> sheets;
    for (const std::string& name : names) {
        const std::string path = resolve(name);
        SpriteSheet sheet;
        std::string error;
        // A sheet that fails adds an error and stays out of the map, while the others still load.
        if (path.empty()) {
            errors.push_back(name + " is missing");
        } else if (!readSpriteSheet(path, sheet, error)) {
            errors.push_back(error);
        } else {
            sheets.emplace(name, sheet);
        }
    }
    return sheets;
}

std::string readText(const std::string& fullPath) {
    return engine::FileUtils::readWholeFile(fullPath);
}

}  // namespace asset_test
