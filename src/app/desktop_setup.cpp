#include "app/desktop_setup.h"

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

}  // namespace app
