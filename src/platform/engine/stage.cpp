/*
 * Two file-local values, the design size (960 by 540 until set) and a plain scene pointer, sit
 * behind getters and setters.
 */
#include "platform/engine/stage.h"

namespace engine::stage {

namespace {

Size g_designSize{960, 540};
Scene* g_running = nullptr;

}  // namespace

Size designSize() {
    return g_designSize;
}
void setDesignSize(const Size& size) {
    g_designSize = size;
}

Scene* runningScene() {
    return g_running;
}
void setRunningScene(Scene* scene) {
    g_running = scene;
}

}  // namespace engine::stage
