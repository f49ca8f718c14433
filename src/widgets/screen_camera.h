#pragma once

#include <string>

#include "platform/engine/node.h"

namespace engine {
class Camera;
class DirectionalLight;
}  // namespace engine

// The camera and light set-up of the screens that show 3D meshes: an
// orthographic camera of the visible size looking down at the design area,
// and one white light falling from the upper left.
namespace ui_utils {

inline constexpr const char* kOrthoCameraName = "ortho-cam";
// The screens' own camera group: the first user group.
inline constexpr engine::CameraFlag kScreenCameraFlag = engine::CameraFlag::USER1;

// An orthographic camera of the visible size, near plane 1, far plane 1000,
// at (0, 0, height), added to the scene.
engine::Camera* add_ortho_camera(engine::Node* scene, const std::string& name,
                                 engine::CameraFlag flag, float height);
// The white light along (25, -25, -34) at intensity 1.3 that every 3D screen
// uses, at the scene's position, seen by the camera group given.
engine::DirectionalLight* add_screen_light(engine::Node* scene,
                                           engine::CameraFlag flag = kScreenCameraFlag);
// A menu screen's set-up: "ortho-cam" of the screen group at the height, the
// light when asked for, and the scene's camera mask set to the screen group
// for all it holds.
void set_up_screen_camera(engine::Node* scene, float cameraHeight, bool withLight);

}  // namespace ui_utils
