/*
 * Shows a picture built from keyframed parts: load() reads the atlas, the skeleton and the page
 * texture and prepares one quad per part, while a SkeletonPlayer works out where the parts stand.
 * The quads, poses and part transforms share one index, the part's place in the skeleton's list,
 * and draw() joins them by it. A scheduled tick advances the player and invalidates the node. It
 * runs while the node is in the running scene and some track still moves, so both setAnimation()
 * and onEnter() call wake(). A null player_ marks an empty node.
 */
#include "platform/engine/ui/skeleton_animation.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/render_queue.h"
#include "platform/engine/texture_cache.h"
#include "platform/engine/ui/companion_file.h"
#include "platform/engine/ui/skeleton_atlas.h"
#include "platform/engine/ui/skeleton_player.h"
#include "platform/services/file_utils.h"
#include "platform/services/log.h"

namespace engine {
namespace {

const char* const kTickKey = "skeletonTick";

}  // namespace

SkeletonAnimation::SkeletonAnimation() = default;
SkeletonAnimation::~SkeletonAnimation() = default;

SkeletonAnimation* SkeletonAnimation::createWithJsonFile(const std::string& jsonFile,
                                                         const std::string& atlasFile,
                                                         float scale) {
    auto* skeleton = new (std::nothrow) SkeletonAnimation();
    return handOver(skeleton, skeleton && skeleton->init(jsonFile, atlasFile, scale));
}

bool SkeletonAnimation::init(const std::string& jsonFile, const std::string& atlasFile,
                             float scale) {
    if (!Node::init()) return false;
    setAnchorPoint({0.5f, 0.5f});
    // A NaN or infinite scale would spread into the content size and the transforms. A negative
    // scale is kept and mirrors the parts.
    scale_ = std::isfinite(scale) ? scale : 1;
    std::string error;
    // A failed load still lets init() return true, so the caller gets an empty node instead of
    // null. load() may have stored the page and some pictures before it stopped, hence the
    // clean-up.
    if (!load(jsonFile, atlasFile, error)) {
        log("skeleton %s with atlas %s unusable: %s", jsonFile.c_str(), atlasFile.c_str(),
            error.c_str());
        player_.reset();
        pictures_.clear();
        page_.reset();
    }
    return true;
}

bool SkeletonAnimation::load(const std::string& jsonFile, const std::string& atlasFile,
                             std::string& error) {
    const FileUtils& files = FileUtils::getInstance();
    const std::string atlasText = files.getStringFromFile(atlasFile);
    if (atlasText.empty()) {
        error = "the atlas is missing or empty";
        return false;
    }
    const auto atlas = parseSkeletonAtlas(atlasText, error);
    if (!atlas) return false;
    const std::string jsonText = files.getStringFromFile(jsonFile);
    if (jsonText.empty()) {
        error = "the skeleton is missing or empty";
        return false;
    }
    auto data = parseSkeletonData(jsonText, error);
    if (!data) return false;

    page_ = TextureCache::getInstance().addImage(companionFile(atlasFile, atlas->pagePicture));
    // Without a page (no renderer, or a missing picture) the parts still
    // move; only the pixel bounds of the regions cannot be checked.
    const float pageWidth = page_ ? static_cast<float>(page_->pixelWidth()) : 0;
    const float pageHeight = page_ ? static_cast<float>(page_->pixelHeight()) : 0;

    for (const SkeletonPart& part : data->parts) {
        // A part without a region gets a hidden entry too, which keeps pictures_ in step with the
        // part indices.
        PartPicture picture;
        if (!part.region.empty()) {
            const AtlasRegion* region = atlas->find(part.region);
            if (!region) {
                error = "part " + part.name + " shows region " + part.region +
                        ", which the atlas lacks";
                return false;
            }
            if (page_ && (region->x + region->width > pageWidth ||
                          region->y + region->height > pageHeight)) {
                error = "region " + region->name + " reaches beyond the atlas page";
                return false;
            }
            const float w = static_cast<float>(region->width);
            const float h = static_cast<float>(region->height);
            // A 40 by 20 region with anchor 0.5, 0.5 spans -20..20 across and -10..10 up, so the
            // part's origin falls in its middle.
            const float left = -part.anchorX * w, bottom = -part.anchorY * h;
            picture.shown = true;
            picture.corners[0] = Vec3(left, bottom, 0);
            picture.corners[1] = Vec3(left + w, bottom, 0);
            picture.corners[2] = Vec3(left + w, bottom + h, 0);
            picture.corners[3] = Vec3(left, bottom + h, 0);
            if (page_) {
                const float u0 = region->x / pageWidth, u1 = (region->x + w) / pageWidth;
                const float v0 = region->y / pageHeight, v1 = (region->y + h) / pageHeight;
                // The corners start at the bottom left, but the page counts rows from the top, so
                // the bottom corners take v1. On a page 100 pixels high, a region at y 20 with
                // height 30 has v0 = 0.2 and v1 = 0.5.
                picture.uv[0] = Vec2(u0, v1);
                picture.uv[1] = Vec2(u1, v1);
                picture.uv[2] = Vec2(u1, v0);
                picture.uv[3] = Vec2(u0, v0);
            }
        }
        pictures_.push_back(picture);
    }
    setContentSize(Size(std::max(data->width, 0.0f) * std::abs(scale_),
                        std::max(data->height, 0.0f) * std::abs(scale_)));
    // Built last, once the checks above have passed, because isLoaded() takes a non-null player as
    // success. The data is moved away here and must not be read afterwards.
    player_ =
        std::make_unique<SkeletonPlayer>(std::make_shared<const SkeletonData>(std::move(*data)));
    return true;
}

bool SkeletonAnimation::setAnimation(int track, const std::string& name, bool loop) {
    if (!player_) return false;
    const bool known = player_->setAnimation(track, name, loop);
    if (!known) log("skeleton has no animation %s", name.c_str());
    invalidate();
    // Outside the running scene no tick is started; onEnter() does that later.
    if (isRunning()) wake();
    return known;
}

// Leaves a running tick alone: if nothing animates any more, its next call unschedules it.
void SkeletonAnimation::clearTrack(int track) {
    if (!player_) return;
    player_->clearTrack(track);
    invalidate();
}

bool SkeletonAnimation::hasAnimation(const std::string& name) const {
    return player_ && player_->data().animations.count(name) > 0;
}

// With a 200 by 100 content size and scale 2, a part whose origin is at (10, 5) in skeleton space
// is reported at (120, 60). An empty node or an index out of range gives (0, 0).
Vec2 SkeletonAnimation::getPartPosition(int index) const {
    if (!player_ || index < 0 || static_cast<std::size_t>(index) >= pictures_.size()) return {};
    const Vec3 p = skeletonToContent().transformPoint(
        player_->partTransforms()[static_cast<std::size_t>(index)].transformPoint({}));
    return {p.x, p.y};
}

float SkeletonAnimation::getPartOpacity(int index) const {
    if (!player_ || index < 0 || static_cast<std::size_t>(index) >= pictures_.size()) return 0;
    // Keyed opacities are not limited on loading, so the pose may leave 0..1. Neither the node's
    // opacity nor that of a parent part is included.
    return std::clamp(player_->pose()[static_cast<std::size_t>(index)].opacity, 0.0f, 1.0f);
}

Mat4 SkeletonAnimation::skeletonToContent() const {
    const Size& size = getContentSize();
    return Mat4::translation({size.width / 2, size.height / 2, 0}) *
           Mat4::scaling({scale_, scale_, 1});
}

void SkeletonAnimation::onEnter() {
    Node::onEnter();
    wake();
}

void SkeletonAnimation::wake() {
    // The key check keeps repeated calls from scheduling a second tick.
    if (!player_ || !player_->isAnimating() || isScheduled(kTickKey)) return;
    schedule(
        [this](float seconds) {
            player_->advance(seconds);
            invalidate();
            // A finished animation holds its last pose without ticking.
            if (!player_->isAnimating()) unschedule(kTickKey);
        },
        0, kTickKey);
}

void SkeletonAnimation::onExit() {
    // The player keeps its elapsed times, so a later onEnter() resumes the animation where it
    // stopped.
    unschedule(kTickKey);
    Node::onExit();
}

void SkeletonAnimation::draw(RenderQueue& queue, const Mat4& transform) {
    if (!player_ || !page_) return;
    const Mat4 skeletonToNode = transform * skeletonToContent();
    const std::vector<Mat4> parts = player_->partTransforms();
    const Color3B tint = getDisplayedColor();
    const float opacity = getDisplayedOpacity();
    for (std::size_t i = 0; i < pictures_.size(); ++i) {
        const PartPicture& picture = pictures_[i];
        // The part's fraction scales the node's opacity: 0.5 on a node at 200 gives an alpha of
        // 100.
        const float alpha = std::clamp(player_->pose()[i].opacity, 0.0f, 1.0f) * opacity;
        if (!picture.shown || alpha <= 0) continue;
        const Color4B color{tint.r, tint.g, tint.b, static_cast<std::uint8_t>(std::lround(alpha))};
        queue.addQuad(page_.get(), picture.corners, picture.uv, color, skeletonToNode * parts[i],
                      getGlobalZOrder());
    }
}

}  // namespace engine
