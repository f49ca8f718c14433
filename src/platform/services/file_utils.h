#pragma once

#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace engine {

// Asset lookup through search paths, whole-file reads, and the writable
// directory where the game keeps its documents.
//
// Search paths are tried in order; a relative search path is taken relative
// to the resource root. A name that is already an absolute path is used as it
// stands. Every operation reports failure by an empty result, never by
// throwing.
class FileUtils {
  public:
    static FileUtils& getInstance();

    // The folder that relative search paths start from (the built asset tree).
    void setDefaultResourceRootPath(const std::string& path);
    const std::string& getDefaultResourceRootPath() const { return resourceRoot_; }

    // Replaces the list. Each entry is stored with a trailing separator.
    void setSearchPaths(const std::vector<std::string>& paths);
    void addSearchPath(const std::string& path, bool front = false);
    const std::vector<std::string>& getSearchPaths() const { return searchPaths_; }

    // The full path of the first match along the search paths, or "" when
    // the name resolves nowhere.
    std::string fullPathForFilename(const std::string& filename) const;
    bool isFileExist(const std::string& filename) const;

    // The whole content of an asset, byte for byte; "" when it is missing.
    std::string getStringFromFile(const std::string& filename) const;

    // The writable directory; always ends with '/'. Created when set, and
    // cleared of the temporary files of writers killed before their rename.
    const std::string& getWritablePath() const { return writablePath_; }
    void setWritablePath(const std::string& dir);
    // Removes the temporaries of atomic writes in `dir` whose writing
    // process no longer runs; a live writer's temporary is left alone.
    static void removeLeftoverTemporaries(const std::string& dir);

    // Whole-file helpers on full paths.
    static std::string readWholeFile(const std::string& fullPath);
    // Writes by atomic replacement: a temporary file beside the target is
    // written, flushed to disk and renamed over it, so a process killed at
    // any instant leaves either the old or the new content. Returns false
    // when the data could not be stored; the old file is then untouched.
    static bool writeFileAtomically(const std::string& fullPath, std::string_view data);
    // The same, saying why a write failed; `error` is cleared on success.
    static bool writeFileAtomically(const std::string& fullPath, std::string_view data,
                                    std::error_code& error);
    // The same; once the new content is on disk and just before it replaces
    // the old, the old content becomes `previousPath` (when not empty) by an
    // atomic replace too: a hard link, or a copy where links are not to be
    // had. A kill at any instant leaves both files each old or new, whole.
    static bool writeFileAtomically(const std::string& fullPath, std::string_view data,
                                    std::error_code& error, const std::string& previousPath);
    static bool removeFile(const std::string& fullPath);
    static bool createDirectories(const std::string& dir);
    static bool isAbsolutePath(const std::string& path);

    // Back to the state of a fresh process (tests).
    void reset();

  private:
    FileUtils() = default;
    // A temporary beside `fullPath` that the leftover cleaner recognises.
    static std::string temporaryNameFor(const std::string& fullPath);
    static bool keepAsPrevious(const std::string& fullPath, const std::string& previousPath);

    std::string resourceRoot_;
    std::vector<std::string> searchPaths_;
    std::string writablePath_;
};

}  // namespace engine
