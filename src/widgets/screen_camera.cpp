/*
 * Builds the orthographic camera and the light for 3D screens and ties both to a camera group.
 * set_up_screen_camera runs the two builders and then puts the whole scene in the screen group.
 * The builders return null without a scene, or when their object cannot be made, and add nothing
 * then.
 */
#include "widgets/screen_camera.h"

#include "platform/engine/camera.h"
#include "platform/engine/directional_light.h"
#include "widgets/fit.h"

namespace ui_utils {
namespace {

constexpr float kNearPlane = 1;
constexpr float kFarPlane = 1000;
constexpr engine::Vec3 kLightDirection{25, -25, -34};
constexpr float kLightIntensity = 1.3f;

}  // namespace

engine::Camera* add_ortho_camera(engine::Node* scene, const std::string& name,
                                 engine::CameraFlag flag, float height) {
    if (!scene) return nullptr;
    const engine::Size visible = visible_size();
    auto* camera =
        engine::Camera::createOrthographic(visible.width, visible.height, kNearPlane, kFarPlane);
    if (!camera) return nullptr;
    camera->setName(name);
    camera->setCameraFlag(flag);
    // The height decides which depths are seen: at 500, the planes at 1 and 1000 take in z from
    // 499 down to -500.
    camera->setPosition3D({0, 0, height});
    scene->addChild(camera);
    return camera;
}

engine::DirectionalLight* add_screen_light(engine::Node* scene, engine::CameraFlag flag) {
    if (!scene) return nullptr;
    auto* light = engine::DirectionalLight::create(kLightDirection, engine::Color3B::WHITE);
    if (!light) return nullptr;
    light->setIntensity(kLightIntensity);
    light->setCameraMask(flag);
    light->setPosition3D(scene->getPosition3D());
    scene->addChild(light);
    return light;
}

void set_up_screen_camera(engine::Node* scene, float cameraHeight, bool withLight) {
    if (!scene) return;
    add_ortho_camera(scene, kOrthoCameraName, kScreenCameraFlag, cameraHeight);
    if (withLight) add_screen_light(scene);
    // Set last, so that the nodes already in the scene are covered too.
    scene->setCameraMask(kScreenCameraFlag);
}

}  // namespace ui_utils
