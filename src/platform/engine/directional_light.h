#pragma once

#include "platform/engine/node.h"

namespace engine {

// Parallel light for meshes. Every mesh of the scene is lit by the scene's
// visible lights, whatever its camera group (so a die previewed under its own
// camera looks as on the table); each face receives the strongest ambient
// share plus intensity * max(0, n . -direction) times each light's colour.
// A scene without lights shows its meshes unlit, at full brightness.
class DirectionalLight : public Node {
  public:
    static DirectionalLight* create(const Vec3& direction, const Color3B& color);
    using Node::init;
    bool init(const Vec3& direction, const Color3B& color);

    void setDirection(const Vec3& direction);
    const Vec3& getDirection() const { return direction_; }
    void setIntensity(float intensity);
    float getIntensity() const { return intensity_; }
    // The share of light every face gets, whatever its direction.
    void setAmbient(float ambient);
    float getAmbient() const { return ambient_; }

    // Every mesh it lights changes with it.
    bool shapesWholePicture() const override { return true; }

    // Every mesh of the scene takes the light's colour.
    void setColor(const Color3B& color) override;

    void onEnter() override;
    void onExit() override;

  protected:
    DirectionalLight() = default;

  private:
    Vec3 direction_{0, 0, -1};
    float intensity_ = 1;
    float ambient_ = 0.35f;
    Scene* registeredIn_ = nullptr;
};

}  // namespace engine
