/*
 * Supplies the start-up with its search paths, its fallback fonts and a fixed allocator threshold.
 */
#include "app/desktop_setup.h"

#include <malloc.h>

#include "platform/services/file_utils.h"

namespace app {

std::vector<std::string> assetSearchPaths() {
    return {"res/", "res/particles/", "fonts/", "/usr/share/fonts/truetype/noto/"};
}

std::vector<std::string> fallbackFonts() {
    std::vector<std::string> chain;
    for (const char* name : {"NotoSans-Bold.ttf", "NotoSans-Regular.ttf", "NotoSansArabic-Bold.ttf",
                             "NotoSansArabic-Regular.ttf"}) {
        const std::string full = engine::FileUtils::getInstance().fullPathForFilename(name);
        if (!full.empty()) chain.push_back(full);
    }
    return chain;
}

void returnLargeBlocksToTheSystem() {
#ifdef M_MMAP_THRESHOLD
    // The allocator's own starting value (a 181 x 181 picture), held there.
    constexpr int kMappedFrom = 128 * 1024;
    // Setting the value at all stops glibc from adjusting it. At 4 bytes a pixel, 181 x 181 takes
    // 131044 bytes, just under 131072; 182 x 182 takes 132496 and is mapped.
    mallopt(M_MMAP_THRESHOLD, kMappedFrom);
#endif
}

}  // namespace app
