#pragma once

namespace engine {
class Node;
class Scene;
}  // namespace engine

namespace screen_kit {

// A scene holding the screen, seen by the screens' orthographic camera at
// that height, with the 3D light when asked for; null when no scene can be
// made.
engine::Scene* scene_with_screen(engine::Node* screen, float cameraHeight, bool withLight);

}  // namespace screen_kit
