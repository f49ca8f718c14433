/*
 * Keeps the cameras and lights that take part in a scene as two lists of plain pointers, refusing
 * duplicates. The lists hold the order of joining; drawing order is worked out afresh on each
 * query. Whoever adds a camera or light must remove it before it is freed.
 */
#include "platform/engine/scene.h"

#include <algorithm>

#include "platform/engine/camera.h"
#include "platform/engine/directional_light.h"
#include "platform/engine/stage.h"

namespace engine {

Scene* Scene::create() {
    auto* scene = new (std::nothrow) Scene();
    return handOver(scene, scene && scene->init());
}

bool Scene::init() {
    setContentSize(stage::designSize());
    defaultCamera_ = Camera::create();
    if (!defaultCamera_) return false;
    defaultCamera_->setCameraFlag(CameraFlag::DEFAULT);
    addChild(defaultCamera_);
    return true;
}

Camera* Scene::getDefaultCamera() const {
    const auto& children = getChildren();
    // Compares addresses only, so the stored pointer is not followed even if the camera has left
    // the children and been freed.
    const bool present = std::find(children.begin(), children.end(),
                                   static_cast<Node*>(defaultCamera_)) != children.end();
    return present ? defaultCamera_ : nullptr;
}

std::vector<Camera*> Scene::getCameras() const {
    std::vector<Camera*> cameras = cameras_;
    // Sorts a copy, so that cameras_ keeps the order of joining, which the stable sort falls back
    // on when depth and group are equal.
    std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) {
        if (a->getDepth() != b->getDepth()) return a->getDepth() < b->getDepth();
        return a->getCameraFlagBits() < b->getCameraFlagBits();
    });
    return cameras;
}

void Scene::addCamera(Camera* camera) {
    if (std::find(cameras_.begin(), cameras_.end(), camera) == cameras_.end()) {
        cameras_.push_back(camera);
    }
}

void Scene::removeCamera(Camera* camera) {
    cameras_.erase(std::remove(cameras_.begin(), cameras_.end(), camera), cameras_.end());
}

void Scene::addLight(DirectionalLight* light) {
    if (std::find(lights_.begin(), lights_.end(), light) == lights_.end()) lights_.push_back(light);
}

void Scene::removeLight(DirectionalLight* light) {
    lights_.erase(std::remove(lights_.begin(), lights_.end(), light), lights_.end());
}

}  // namespace engine
