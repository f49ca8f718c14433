/*
 * Keeps a clock for each track and turns the clocks into one pose per part. Each change of tracks
 * or time ends in updatePose(), which rebuilds the pose from the resting values, so nothing
 * accumulates between frames. partTransforms() then chains the poses through the parents on
 * request. Tracks point into the shared skeleton data, which must therefore stay unchanged while
 * the player lives.
 */
#include "platform/engine/ui/skeleton_player.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {

// The values are matched by position, so their order must follow the fields of PartPose.
PartPose restingPose(const SkeletonPart& part) {
    return {part.x, part.y, part.rotation, part.scaleX, part.scaleY, part.opacity};
}

float& poseValue(PartPose& pose, PartProperty property) {
    switch (property) {
        case PartProperty::X:
            return pose.x;
        case PartProperty::Y:
            return pose.y;
        case PartProperty::Rotation:
            return pose.rotation;
        case PartProperty::ScaleX:
            return pose.scaleX;
        case PartProperty::ScaleY:
            return pose.scaleY;
        case PartProperty::Opacity:
            return pose.opacity;
    }
    return pose.x;
}

Mat4 localTransform(const PartPose& pose) {
    // Rotation is clockwise with y up: the other way round from the matrix's.
    return Mat4::translation({pose.x, pose.y, 0}) * Mat4::rotationZ(-pose.rotation) *
           Mat4::scaling({pose.scaleX, pose.scaleY, 1});
}

}  // namespace

// At 2.5 seconds into a 1 second animation a loop stands at 0.5 and a single run at 1. The zero
// check also keeps fmod from returning NaN.
float animationTime(const SkeletonAnimationData& animation, float elapsed, bool loop) {
    if (animation.duration <= 0) return 0;
    if (!loop) return std::min(elapsed, animation.duration);
    return std::fmod(elapsed, animation.duration);
}

SkeletonPlayer::SkeletonPlayer(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
    updatePose();
}

bool SkeletonPlayer::setAnimation(int track, const std::string& name, bool loop) {
    const auto found = data_->animations.find(name);
    if (found == data_->animations.end()) return false;
    // Replaces whatever the track played and starts from 0, even when it is the same animation.
    tracks_[track] = Track{&found->second, 0, loop};
    updatePose();
    return true;
}

void SkeletonPlayer::clearTrack(int track) {
    tracks_.erase(track);
    updatePose();
}

void SkeletonPlayer::advance(float seconds) {
    // Written as a negation so that NaN is turned away along with zero and negative steps.
    if (!(seconds > 0)) return;
    for (auto& [number, track] : tracks_) {
        track.elapsed += seconds;
        // Keep the clock within the animation so float precision does not wear away.
        const float duration = track.animation->duration;
        if (track.loop && duration > 0) {
            track.elapsed = std::fmod(track.elapsed, duration);
        } else {
            // Capping at exactly the duration is what makes the comparison in isAnimating() turn
            // false.
            track.elapsed = std::min(track.elapsed, duration);
        }
    }
    updatePose();
}

bool SkeletonPlayer::isAnimating() const {
    for (const auto& [number, track] : tracks_) {
        if (track.loop || track.elapsed < track.animation->duration) return true;
    }
    return false;
}

void SkeletonPlayer::updatePose() {
    pose_.clear();
    for (const SkeletonPart& part : data_->parts) pose_.push_back(restingPose(part));
    // Tracks are visited in ascending number and values are overwritten, not added: if tracks 0
    // and 1 both key a part's x, track 1 wins. A finished track still applies its end values until
    // it is cleared.
    for (const auto& [number, track] : tracks_) {
        const float time = animationTime(*track.animation, track.elapsed, track.loop);
        for (const Timeline& timeline : track.animation->timelines) {
            poseValue(pose_[static_cast<std::size_t>(timeline.part)], timeline.property) =
                timeline.valueAt(time);
        }
    }
}

std::vector<Mat4> SkeletonPlayer::partTransforms() const {
    std::vector<Mat4> transforms;
    transforms.reserve(pose_.size());
    for (std::size_t i = 0; i < pose_.size(); ++i) {
        const Mat4 local = localTransform(pose_[i]);
        const int parent = data_->parts[i].parent;
        // Parents come earlier in the list, so the parent's finished transform is already in the
        // vector.
        transforms.push_back(parent < 0 ? local
                                        : transforms[static_cast<std::size_t>(parent)] * local);
    }
    return transforms;
}

}  // namespace engine
