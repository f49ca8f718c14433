#include <cmath>
#include <cstdlib>
#include <string>

#include "platform/engine/ui/skeleton_data.h"

// Any bytes as the logo's skeleton: either a reason it is refused or a
// skeleton whose every timeline can be sampled anywhere.

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    const auto skeleton =
        engine::parseSkeletonData(std::string(reinterpret_cast<const char*>(data), size), error);
    if (!skeleton) {
        if (error.empty()) std::abort();
        return 0;
    }
    for (const auto& [name, animation] : skeleton->animations) {
        for (const auto& timeline : animation.timelines) {
            for (const float time : {-1.0f, 0.0f, animation.duration * 0.5f, animation.duration,
                                     animation.duration + 1.0f}) {
                timeline.valueAt(time);
            }
        }
    }
    return 0;
}
