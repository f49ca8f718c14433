/*
 * Picks the camera group drawn last and gives it to the node only after addChild, since a node
 * added under a parent takes the parent's mask.
 */
#include "platform/engine/scene_overlay.h"

#include "platform/engine/camera.h"
#include "platform/engine/scene.h"

namespace engine {

void addOverEverything(Scene& scene, Node* node) {
    const auto cameras = scene.getCameras();
    const unsigned short mask = cameras.empty() ? static_cast<unsigned short>(CameraFlag::DEFAULT)
                                                : cameras.back()->getCameraFlagBits();
    scene.addChild(node);
    node->setCameraMask(mask);
}

}  // namespace engine
