/*
 * Turns the frame's pixel size into a design area, an art bucket and a content scale, and sets
 * them on the engine. The calculation depends on the frame size alone; the apply step measures the
 * frame, calculates and passes the results on. One side of the design area keeps its core length
 * and the other can only grow, so the 960 x 540 core always fits in it.
 */
#include "shell/startup_layout.h"

#include <cmath>

#include "platform/engine/director.h"
#include "platform/services/file_utils.h"
#include "platform/services/log.h"

namespace shell {

const std::array<ResourceBucket, 4>& resource_buckets() {
    static const std::array<ResourceBucket, 4> buckets = {{
        {{960, 540}, "res/1x/"},
        {{1440, 810}, "res/2x/"},
        {{1920, 1080}, "res/3x/"},
        {{2560, 1440}, "res/4x/"},
    }};
    return buckets;
}

namespace {

bool usable(const engine::Size& frame) {
    return std::isfinite(frame.width) && std::isfinite(frame.height) && frame.width > 0 &&
           frame.height > 0;
}

// Wide frames are ranked by their height, narrow ones by their width, each
// against the bucket sizes of the same side; a frame exactly as large as a
// bucket still uses that bucket.
int bucket_for(const engine::Size& frame, float aspect) {
    const auto& buckets = resource_buckets();
    const bool wide = aspect >= kDesignAspect;
    const float side = wide ? frame.height : frame.width;
    // Runs from the largest bucket down and stops at the first whose smaller neighbour is
    // exceeded. A wide frame 1080 high is not above 1080 but is above 810, so it gets bucket 2;
    // one larger than every bucket gets bucket 3.
    for (int i = static_cast<int>(buckets.size()) - 1; i > 0; --i) {
        const engine::Size& below = buckets[static_cast<std::size_t>(i - 1)].size;
        if (side > (wide ? below.height : below.width)) return i;
    }
    return 0;
}

}  // namespace

bool letterboxed(const engine::Size& frame) {
    return usable(frame) && frame.width / frame.height < kNarrowestAspect;
}

StartupLayout layout_for_frame(const engine::Size& frameSize) {
    const engine::Size frame =
        usable(frameSize) ? frameSize : engine::Size(kDesignWidth, kDesignHeight);
    const float aspect = frame.width / frame.height;
    StartupLayout layout;
    layout.designSize = {kDesignWidth, kDesignHeight};
    layout.letterbox = letterboxed(frame);
    if (layout.letterbox) {
        // An upright 1080 x 1920 frame gets 960 x 720, the same area as a 4:3 one.
        layout.designSize.height = kDesignWidth / kNarrowestAspect;
    } else if (aspect > kDesignAspect) {
        // A 2400 x 1080 frame has an aspect of 2.222, which gives a design area of 1200 x 540.
        layout.designSize.width = aspect / kDesignAspect * kDesignWidth;
    } else if (aspect < kDesignAspect) {
        layout.designSize.height = kDesignAspect / aspect * kDesignHeight;
    }
    layout.bucket = bucket_for(frame, aspect);
    // The width counts after widening: 1920 over 1200 gives 1.6, where a 16:9 frame with the same
    // bucket gets 2.
    layout.contentScale = resource_buckets()[static_cast<std::size_t>(layout.bucket)].size.width /
                          layout.designSize.width;
    return layout;
}

std::array<std::string, 5> search_paths_for(const ResourceBucket& bucket) {
    return {bucket.directory, "res/", "res/particles/", "res/balloons/", "fonts/"};
}

StartupLayout apply_startup_layout() {
    auto& director = engine::Director::getInstance();
    director.setDesignResolutionSize(kDesignWidth, kDesignHeight,
                                     engine::ResolutionPolicy::NO_BORDER);
    const StartupLayout layout = layout_for_frame(director.getFrameSize());
    director.setDesignResolutionSize(layout.designSize.width, layout.designSize.height,
                                     layout.letterbox ? engine::ResolutionPolicy::SHOW_ALL
                                                      : engine::ResolutionPolicy::NO_BORDER);
    const ResourceBucket& bucket = resource_buckets()[static_cast<std::size_t>(layout.bucket)];
    engine::log("current resource dir %s", bucket.directory.c_str());
    const auto paths = search_paths_for(bucket);
    engine::FileUtils::getInstance().setSearchPaths({paths.begin(), paths.end()});
    director.setContentScaleFactor(layout.contentScale);
    return layout;
}

}  // namespace shell
