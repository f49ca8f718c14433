#pragma once

#include <vector>

#include "platform/engine/node.h"

namespace engine {

class Camera;
class DirectionalLight;

// The root of what the director shows. It starts with a default camera
// (flag DEFAULT) that sees the design area in perspective; cameras and
// lights added anywhere below it join it while they are in the scene.
//
// Cameras draw one after another, each over the picture of those before it:
// by depth, then by group (DEFAULT first, then USER1, USER2, ...), then in
// the order they joined. So at equal depth what the default camera shows lies
// under what user cameras show, and a popup or preview camera of a later
// group draws over the screen's camera however the tree was built. Content
// meant to be seen over a screen's camera belongs to that camera (a node
// added under the screen takes its mask) or to a camera of a later group.
class Scene : public Node {
  public:
    static Scene* create();
    bool init() override;

    // Null once the default camera was removed.
    Camera* getDefaultCamera() const;
    // In drawing order: by depth, then by group, then in the order they joined.
    std::vector<Camera*> getCameras() const;
    const std::vector<DirectionalLight*>& getLights() const { return lights_; }

    void addCamera(Camera* camera);
    void removeCamera(Camera* camera);
    void addLight(DirectionalLight* light);
    void removeLight(DirectionalLight* light);

  protected:
    Scene() = default;
    Scene* asScene() override { return this; }

  private:
    Camera* defaultCamera_ = nullptr;  // a child while it is present
    std::vector<Camera*> cameras_;
    std::vector<DirectionalLight*> lights_;
};

}  // namespace engine
