#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/geometry.h"
#include "platform/engine/ui/skeleton_data.h"

namespace engine {

// The current values of one part.
struct PartPose {
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1, opacity = 1;
};

// Plays named animations of a skeleton on numbered tracks. Every track's
// animation is applied over the resting pose in track order, so a higher
// track overrides the properties it animates and leaves the rest alone.
class SkeletonPlayer {
  public:
    explicit SkeletonPlayer(std::shared_ptr<const SkeletonData> data);

    // False (and nothing changes) when the skeleton has no such animation.
    bool setAnimation(int track, const std::string& name, bool loop);
    void clearTrack(int track);
    void advance(float seconds);
    // Some track loops or has not reached its end yet.
    bool isAnimating() const;

    const std::vector<PartPose>& pose() const { return pose_; }
    // Each part's map from its own space to skeleton space, parents applied.
    std::vector<Mat4> partTransforms() const;
    const SkeletonData& data() const { return *data_; }

  private:
    struct Track {
        const SkeletonAnimationData* animation = nullptr;
        float elapsed = 0;
        bool loop = false;
    };

    void updatePose();

    std::shared_ptr<const SkeletonData> data_;
    std::map<int, Track> tracks_;
    std::vector<PartPose> pose_;
};

// Where in its animation a track stands after `elapsed` seconds: wrapped by
// the duration when looping, held at the end otherwise.
float animationTime(const SkeletonAnimationData& animation, float elapsed, bool loop);

}  // namespace engine
