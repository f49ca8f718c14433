/*
 * Locates the network from the running executable's own path, not the working directory. The first
 * candidate that exists wins, and an unreadable link gives an empty string.
 */
#include "shipped_network.h"

#include <filesystem>

namespace bgtool {

std::string shippedNetworkPath() {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path exe = fs::read_symlink("/proc/self/exe", error);
    if (error) {
        return {};
    }
    for (const fs::path& root :
         {exe.parent_path().parent_path(), exe.parent_path() / BG_DATA_DIR_FROM_BIN}) {
        const fs::path shipped = root / "res" / kShippedNetwork;
        if (fs::exists(shipped, error)) {
            return shipped.string();
        }
    }
    for (fs::path dir = exe.parent_path(); !dir.empty(); dir = dir.parent_path()) {
        const fs::path source = dir / "assets" / kShippedNetwork;
        if (fs::exists(source, error)) {
            return source.string();
        }
        // The parent of the root is the root itself, so without this break the loop would never
        // end.
        if (dir == dir.root_path()) {
            break;
        }
    }
    return {};
}

}  // namespace bgtool
