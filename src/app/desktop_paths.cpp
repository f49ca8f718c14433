/*
 * Finds the folder for the player's documents from the environment and the asset root from the
 * executable's place. Both searches try their candidates in a fixed order, and both answer with an
 * empty string when none fits.
 */
#include "app/desktop_paths.h"

#include <SDL.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace app {

namespace {

std::string withSlash(std::string path) {
    if (!path.empty() && path.back() != '/') path.push_back('/');
    return path;
}

std::string homeDir() {
    // An empty HOME counts as unset, and the password database is asked instead.
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir) return entry->pw_dir;
    return {};
}

bool holdsAssets(const std::filesystem::path& root) {
    // With an error code, a missing or unreadable folder gives false instead of an exception.
    std::error_code ec;
    return std::filesystem::is_directory(root / "res", ec) &&
           std::filesystem::is_directory(root / "fonts", ec);
}

}  // namespace

std::string defaultDataDir() {
    // Relative values are ignored, as the XDG base directory rules ask.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/') {
        return withSlash(xdg) + "backgammon/";
    }
    const std::string home = homeDir();
    if (home.empty()) return {};
    return withSlash(home) + ".local/share/backgammon/";
}

std::string findAssetRoot() {
    char* base = SDL_GetBasePath();
    if (!base) return {};
    const std::filesystem::path folder = base;
    // The path holds its own copy by now, so SDL's string can be freed.
    SDL_free(base);
    for (const auto& root : {folder / "..", folder / BG_DATA_DIR_FROM_BIN}) {
        if (holdsAssets(root)) return withSlash(std::filesystem::weakly_canonical(root).string());
    }
    return {};
}

}  // namespace app
