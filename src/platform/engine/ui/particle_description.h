#pragma once

#include <optional>
#include <string>

namespace engine {

struct ParticleColor {
    float r = 1, g = 1, b = 1, a = 1;
};

// What one particle description file says about an emitter. Angles are
// degrees (0 to the right, 90 up), lengths design units, times seconds.
struct ParticleDescription {
    std::string textureFileName;
    int maxParticles = 0;
    float duration = -1;  // negative: emits for ever
    float emissionRate = 0;
    float lifespan = 0, lifespanVariance = 0;
    float angle = 0, angleVariance = 0;
    float speed = 0, speedVariance = 0;
    float gravityX = 0, gravityY = 0;
    float sourceVarianceX = 0, sourceVarianceY = 0;
    float startSize = 0, startSizeVariance = 0;
    float endSize = -1;  // negative: keeps the start size
    float startSpin = 0, endSpin = 0;
    ParticleColor startColor, startColorVariance{0, 0, 0, 0}, endColor;
    bool additive = false;

    bool emitsForever() const { return duration < 0; }
};

// The most particles one emitter keeps alive, whatever a file asks for.
inline constexpr int kParticleLimit = 10000;

// Reads the property-list text of a description. On failure returns nothing
// and says why in `error` (one line).
std::optional<ParticleDescription> parseParticleDescription(const std::string& plistText,
                                                            std::string& error);

}  // namespace engine
