#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {

enum class PartProperty { X, Y, Rotation, ScaleX, ScaleY, Opacity };

// How a value travels from one key to the next: cubic eases, or a jump at
// the next key.
enum class Ease { Linear, In, Out, InOut, Step };

struct Keyframe {
    float time = 0;
    float value = 0;
    Ease ease = Ease::Linear;
};

// One property of one part over time; keys sorted by time.
struct Timeline {
    int part = 0;
    PartProperty property = PartProperty::X;
    std::vector<Keyframe> keys;

    // Before the first key the first value holds, after the last the last.
    float valueAt(float time) const;
};

struct SkeletonAnimationData {
    float duration = 0;
    std::vector<Timeline> timelines;
};

// The resting values of one part. Coordinates are skeleton units, y up;
// rotation degrees clockwise; opacity 0..1. The anchor is the point of the
// picture (fractions of its size) that sits on the part's origin.
struct SkeletonPart {
    std::string name;
    std::string region;  // empty: a part without a picture (a pure group)
    int parent = -1;     // an earlier part, or -1
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1, opacity = 1;
    float anchorX = 0.5f, anchorY = 0.5f;
};

struct SkeletonData {
    float width = 0, height = 0;
    std::vector<SkeletonPart> parts;  // in drawing order
    std::map<std::string, SkeletonAnimationData> animations;
};

float applyEase(Ease ease, float progress);

// Reads the skeleton JSON. On failure returns nothing and says why in
// `error` (one line).
std::optional<SkeletonData> parseSkeletonData(const std::string& json, std::string& error);

}  // namespace engine
