#include "shell/splash_scene.h"

#include "match/nodes/checker_3d.h"
#include "match/nodes/dice_3d.h"
#include "model/saved_game_data.h"
#include "navigation/scene_factory.h"
#include "platform/engine/actions_instant.h"
#include "platform/engine/actions_interval.h"
#include "platform/engine/director.h"
#include "platform/engine/ui/skeleton_animation.h"
#include "platform/services/log.h"
#include "services/sound_player.h"
#include "shell/shell_links.h"
#include "widgets/screen_camera.h"
#include "widgets/ui_utils.h"

namespace {

// The logo is authored 1024 units high and fills 70 % of the screen height.
constexpr float LOGO_HEIGHT_SHARE = 0.7f;
constexpr float LOGO_AUTHORED_HEIGHT = 1024;
constexpr float SPLASH_CAMERA_HEIGHT = 300;
// Checker skins are numbered 1 to 24, die skins 0 to 13.
constexpr int CHECKER_SKINS = 24;
constexpr int DIE_SKINS = 14;

}  // namespace

engine::Scene* SplashScene::createScene() {
    SplashScene* scene = create();
    if (!scene) return nullptr;
    ui_utils::add_ortho_camera(scene, ui_utils::ORTHO_CAMERA_NAME, ui_utils::SCREEN_CAMERA_FLAG,
                               SPLASH_CAMERA_HEIGHT);
    scene->setCameraMask(ui_utils::SCREEN_CAMERA_FLAG, true);
    scene->test();
    return scene;
}

SplashScene* SplashScene::create() {
    auto* created = new (std::nothrow) SplashScene();
    return engine::handOver(created, created && created->init());
}

bool SplashScene::init() {
    if (!engine::Scene::init()) return false;
    SoundPlayer::startMenuMusic();
    const engine::Size size = getContentSize();
    auto* logo = engine::SkeletonAnimation::createWithJsonFile(
        LOGO_SKELETON, LOGO_ATLAS, LOGO_HEIGHT_SHARE * size.height / LOGO_AUTHORED_HEIGHT);
    logo->setPosition(ui_utils::get_proportional_position(0.5f, 0.5f, size));
    logo->setAnimation(0, "animation", true);
    addChild(logo);
    warmUpSkins();
    return true;
}

void SplashScene::warmUpSkins() {
    const engine::Size size = getContentSize();
    const engine::Vec2 outside(size.width * 2, size.height * 2);
    for (int skin = 1; skin <= CHECKER_SKINS; ++skin) {
        if (auto* checker = Checker3D::create(Checker3D::MESH_FILE, Checker3D::textureFile(skin))) {
            checker->setPosition(outside);
            addChild(checker, -1);
        }
    }
    for (int skin = 0; skin < DIE_SKINS; ++skin) {
        if (auto* die = Dice3D::create(Dice3D::MESH_FILE, Dice3D::textureFile(skin))) {
            die->setPosition(outside);
            addChild(die, -1);
        }
    }
}

void SplashScene::test() {
    runAction(engine::Sequence::create(engine::DelayTime::create(HAND_OFF_DELAY),
                                       engine::CallFunc::create([this] { goToMenu(); })));
}

void SplashScene::goToMenu() {
    const model::saved_game_data saved;
    if (saved.active) {
        navigation::SceneFactory::getInstance().replaceScene(navigation::Destination::MATCH);
        return;
    }
    navigation::SceneFactory::getInstance().replaceScene(navigation::Destination::MENU);
    if (const auto& reset = ShellLinks::installed().resetSavedMatch) {
        reset();
    } else {
        engine::log("no saved match to reset");
    }
}
