/*
 * Gives the scene factory a maker for each of the shell's destinations; a scene is built when its
 * maker runs, not at registration.
 */
#include "shell/shell_scenes.h"

#include <algorithm>

#include "navigation/scene_factory.h"
#include "shell/help_scene.h"
#include "shell/help_tabs.h"
#include "shell/menu_scene.h"
#include "shell/settings_scene.h"

namespace shell {

void register_shell_scenes(navigation::SceneFactory& factory) {
    factory.registerScene(navigation::Destination::MENU,
                          [](int) { return MenuScene::createScene(); });
    factory.registerScene(navigation::Destination::SETTINGS,
                          [](int) { return SettingsScene::createScene(); });
    // A negative page becomes 0 before the cast, since -1 as std::size_t would be a huge number.
    factory.registerScene(navigation::Destination::HELP, [](int page) {
        return HelpScene::createScene(static_cast<std::size_t>(std::max(page, 0)));
    });
}

}  // namespace shell
