#pragma once

#include <array>
#include <string>

#include "platform/engine/geometry.h"

// How the game fits a screen: the design area widened or heightened to the
// frame's shape around the 960 x 540 core, the art bucket whose pictures
// match the frame's pixels, and the content scale that draws that art at its
// design size.
namespace shell {

// The design resolution every screen is laid out in.
inline constexpr float kDesignWidth = 960;
inline constexpr float kDesignHeight = 540;
inline constexpr float kDesignAspect = 1.7777778f;
// The narrowest landscape shape the screens are laid out for (a 4:3
// tablet). A frame narrower than that, an upright phone or a tall window,
// shows the whole layout of this shape at one scale, with bands above and
// below, rather than a cut one.
inline constexpr float kNarrowestAspect = 4.0f / 3.0f;

// Whether a frame of that size shows the layout between bands.
bool letterboxed(const engine::Size& frame);

// One art bucket: the screen size its pictures are drawn for, and their
// folder among the assets.
struct ResourceBucket {
    engine::Size size;
    std::string directory;
};

// The four buckets, smallest first.
const std::array<ResourceBucket, 4>& resource_buckets();

struct StartupLayout {
    engine::Size designSize;
    // The design area shown whole between bands (see NARROWEST_ASPECT).
    bool letterbox = false;
    // Index into resource_buckets().
    int bucket = 0;
    float contentScale = 1;
};

// The layout for a frame of that many device pixels. A frame without a
// positive, finite size (a window not shown yet) is treated as the design
// size itself.
StartupLayout layout_for_frame(const engine::Size& frame);

// The folders every asset name is looked up in, bucket first.
std::array<std::string, 5> search_paths_for(const ResourceBucket& bucket);

// Applies the layout to the engine for its current frame size: the design
// resolution, the log line naming the bucket, the search paths (replacing any
// earlier list) and the content scale. Returns what it applied.
StartupLayout apply_startup_layout();

}  // namespace shell
