/*
 * Turns a destination into a new scene and hands it to the director. go_to builds the scene first
 * and touches the director only if that worked, so a failure leaves the running scene in place.
 */
#include "shell/navigation.h"

#include "platform/engine/director.h"
#include "platform/engine/log.h"
#include "platform/engine/scene.h"
#include "shell/help_scene.h"
#include "shell/menu_scene.h"
#include "shell/settings_scene.h"

namespace shell {

namespace {

engine::Scene* create_scene(Destination destination) {
    switch (destination) {
        case Destination::MENU:
            return MenuScene::createScene();
        case Destination::SETTINGS:
            return SettingsScene::createScene();
        case Destination::HELP:
            return HelpScene::createScene(0);
        // These destinations have no scene here: the result is null, and go_to logs the number and
        // returns false.
        case Destination::MATCH:
        case Destination::MARKET:
        case Destination::DAILY_REWARD:
            break;
    }
    return nullptr;
}

}  // namespace

bool go_to(Destination destination) {
    engine::Scene* scene = create_scene(destination);
    if (!scene) {
        engine::log("no scene for destination %d", static_cast<int>(destination));
        return false;
    }
    engine::Director::getInstance().replaceScene(scene);
    return true;
}

TarnBaseLayer* create_statistics_layer(std::function<void(engine::Button*)>) {
    return nullptr;
}

}  // namespace shell
