/*
 * Wraps a screen in a new scene, adding it before the camera set-up so that the scene-wide camera
 * mask covers it.
 */
#include "widgets/screen_kit/screen_scene.h"

#include "platform/engine/scene.h"
#include "widgets/screen_camera.h"

namespace screen_kit {

engine::Scene* scene_with_screen(engine::Node* screen, float cameraHeight, bool withLight) {
    auto* scene = engine::Scene::create();
    if (!scene) return nullptr;
    scene->addChild(screen);
    ui_utils::set_up_screen_camera(scene, cameraHeight, withLight);
    return scene;
}

}  // namespace screen_kit
