/*
 * Applies the layout before building the splash, since the logo's files are looked up through the
 * search paths set there.
 */
#include "shell/splash_start.h"

#include "platform/engine/director.h"
#include "platform/engine/scene.h"
#include "shell/splash_scene.h"
#include "shell/startup_layout.h"

namespace shell {

bool start_splash() {
    apply_startup_layout();
    engine::Scene* splash = SplashScene::createScene();
    if (!splash) return false;
    engine::Director::getInstance().runWithScene(splash);
    return true;
}

}  // namespace shell
