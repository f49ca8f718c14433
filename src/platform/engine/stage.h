#pragma once

#include "platform/engine/geometry.h"

namespace engine {

class Scene;

// What the director shows, for the parts of the scene graph that need to know
// (a new scene takes the design size, a camera frames it, touches go to the
// running scene) without depending on the director and its frame loop. Only
// the director sets it.
namespace stage {

Size designSize();
void setDesignSize(const Size& size);

// The scene on screen, or null before the first one runs; the director holds
// its reference.
Scene* runningScene();
void setRunningScene(Scene* scene);

}  // namespace stage

}  // namespace engine
