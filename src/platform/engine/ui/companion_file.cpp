/*
 * Resolves a name found inside another file: absolute names and describers without a folder pass
 * straight through, otherwise the sibling wins if it exists.
 */
#include "platform/engine/ui/companion_file.h"

#include "platform/services/file_utils.h"

namespace engine {

std::string companionFile(const std::string& describingFile, const std::string& name) {
    const auto slash = describingFile.find_last_of('/');
    if (slash == std::string::npos || FileUtils::isAbsolutePath(name)) return name;
    const std::string beside = describingFile.substr(0, slash + 1) + name;
    return FileUtils::getInstance().isFileExist(beside) ? beside : name;
}

}  // namespace engine
