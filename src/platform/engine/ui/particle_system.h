#pragma once

#include <memory>
#include <string>

#include "platform/engine/node.h"
#include "platform/engine/render_backend.h"

namespace engine {

class ParticleSimulation;

// An emitter described by a particle file (found along the search paths).
// Particles live in the emitter's own space and are drawn as textured
// squares; emission and motion run on the director's clock while the
// emitter is in the running scene.
//
// A missing or damaged file logs one line and gives an emitter that shows
// nothing (and, when asked to auto-remove, removes itself at once).
class ParticleSystem : public Node {
  public:
    static ParticleSystem* create(const std::string& plistFile);
    bool init(const std::string& plistFile);

    // Once the emission has ended and the last particle has died, the
    // emitter takes itself off its parent. Emitters that emit for ever never
    // finish.
    void setAutoRemoveOnFinish(bool autoRemove) { autoRemove_ = autoRemove; }
    bool isAutoRemoveOnFinish() const { return autoRemove_; }

    void stopSystem();
    void resetSystem();
    // Still emitting.
    bool isActive() const;
    int getParticleCount() const;

    void onEnter() override;
    void onExit() override;
    void draw(RenderQueue& queue, const Mat4& transform) override;

  protected:
    ParticleSystem();
    ~ParticleSystem() override;

  private:
    using Node::init;

    void wake();
    void tick(float seconds);

    std::unique_ptr<ParticleSimulation> simulation_;  // null for a damaged file
    TexturePtr texture_;
    bool autoRemove_ = false;
};

}  // namespace engine
