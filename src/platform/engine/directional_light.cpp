/*
 * Keeps the light's direction at unit length and registers the light with its scene from onEnter
 * until onExit. The setters ask for a redraw, since the meshes it lights must be drawn anew.
 */
#include "platform/engine/directional_light.h"

#include "platform/engine/scene.h"

namespace engine {

DirectionalLight* DirectionalLight::create(const Vec3& direction, const Color3B& color) {
    auto* light = new (std::nothrow) DirectionalLight();
    return handOver(light, light && light->init(direction, color));
}

bool DirectionalLight::init(const Vec3& direction, const Color3B& color) {
    // A zero vector cannot be normalised, so init fails here, while setDirection keeps the old
    // direction.
    if (direction.length() == 0) return false;
    direction_ = direction.normalized();
    setColor(color);
    return true;
}

void DirectionalLight::setDirection(const Vec3& direction) {
    if (direction.length() == 0) return;
    direction_ = direction.normalized();
    invalidate();
}

void DirectionalLight::setIntensity(float intensity) {
    intensity_ = intensity;
    invalidate();
}

void DirectionalLight::setAmbient(float ambient) {
    ambient_ = ambient;
    invalidate();
}

// Not a change of the light's own look: the meshes it lights change.
void DirectionalLight::setColor(const Color3B& color) {
    // Setting the same colour again costs no redraw.
    if (color == getColor()) return;
    Node::setColor(color);
    invalidate();
}

void DirectionalLight::onEnter() {
    Node::onEnter();
    registeredIn_ = getScene();
    if (registeredIn_) registeredIn_->addLight(this);
}

void DirectionalLight::onExit() {
    // Uses the scene stored on entering, so adding and removing stay paired.
    if (registeredIn_) registeredIn_->removeLight(this);
    registeredIn_ = nullptr;
    Node::onExit();
}

}  // namespace engine
