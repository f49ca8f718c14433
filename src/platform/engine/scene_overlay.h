#pragma once

namespace engine {

class Node;
class Scene;

// Adds `node` to `scene` where nothing the scene draws can cover it: seen by
// the scene's camera drawn last (the default camera when it has none).
// Whatever the node shows should also carry a high global z-order.
void addOverEverything(Scene& scene, Node* node);

}  // namespace engine
