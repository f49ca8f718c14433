/*
 * Fills the global scene factory and shell links with counting replacements, and empties them
 * again.
 */
#include "shell/stand_ins.h"

#include "navigation/scene_factory.h"
#include "platform/engine/scene.h"
#include "shell/shell_links.h"
#include "shell/shell_scenes.h"

namespace shell_test {

// Both lambdas capture this, so the object must stay alive and in place until uninstall() has run.
void StandIns::install() {
    auto& factory = navigation::SceneFactory::getInstance();
    shell::register_shell_scenes(factory);
    factory.registerScene(navigation::Destination::MATCH, [this](int) {
        ++matchesOpened;
        engine::Scene* match = engine::Scene::create();
        match->setName("match");
        return match;
    });
    ShellLinks::installed().resetSavedMatch = [this] { ++savedMatchResets; };
}

// Being static, it clears the shared registries whichever object filled them.
void StandIns::uninstall() {
    navigation::SceneFactory::getInstance().clear();
    ShellLinks::installed().resetSavedMatch = nullptr;
    ShellLinks::installed().statisticsScreen.set(nullptr);
}

}  // namespace shell_test
