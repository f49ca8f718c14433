/*
 * Plays the animated logo and the menu music while what the later screens need is loaded in small
 * pieces, then hands over to the open match or the menu. Setting up the scene queues the pieces
 * and starts a per-frame tick that runs one of them, and a delayed action does the hand-off. Both
 * draw on one queue and one counter, so whatever the tick has not reached by then is run at once,
 * in the same order.
 */
#include "shell/splash_scene.h"

#include "model/saved_game_data.h"
#include "navigation/scene_factory.h"
#include "pieces/checker_3d.h"
#include "pieces/dice_3d.h"
#include "platform/engine/actions_instant.h"
#include "platform/engine/actions_interval.h"
#include "platform/engine/director.h"
#include "platform/engine/texture_cache.h"
#include "platform/engine/ui/skeleton_animation.h"
#include "platform/services/log.h"
#include "services/sound_player.h"
#include "shell/preload.h"
#include "shell/shell_links.h"
#include "widgets/screen_camera.h"
#include "widgets/ui_utils.h"

namespace {

// The logo is authored 1024 units high and fills 70 % of the screen height.
constexpr float kLogoHeightShare = 0.7f;
constexpr float kLogoAuthoredHeight = 1024;
constexpr float kSplashCameraHeight = 300;
// Checker skins are numbered 1 to 24, die skins 0 to 13.
constexpr int kCheckerSkins = 24;
constexpr int kDieSkins = 14;
constexpr const char* kWarmUpSchedule = "warmUp";

// The texture file, loaded now and kept cached while no screen shows it.
std::string keptTexture(const std::string& file) {
    engine::TextureCache::getInstance().keepImage(file);
    return file;
}

}  // namespace

// The hand-off is timed here and not in init(), so a scene made with create() alone stays on the
// logo.
engine::Scene* SplashScene::createScene() {
    SplashScene* scene = create();
    if (!scene) return nullptr;
    ui_utils::add_ortho_camera(scene, ui_utils::kOrthoCameraName, ui_utils::kScreenCameraFlag,
                               kSplashCameraHeight);
    scene->setCameraMask(ui_utils::kScreenCameraFlag, true);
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
        kLogoSkeleton, kLogoAtlas, kLogoHeightShare * size.height / kLogoAuthoredHeight);
    logo->setPosition(ui_utils::get_proportional_position(0.5f, 0.5f, size));
    logo->setAnimation(0, "animation", true);
    addChild(logo);
    scheduleWarmUp();
    return true;
}

// Queues the shared preload steps first, then 24 checker skins and 14 die skins, 38 pieces more.
// The queue is a member of the scene its closures point to, so it cannot outlive it.
void SplashScene::scheduleWarmUp() {
    warmUp_ = preload::steps();
    for (int skin = 1; skin <= kCheckerSkins; ++skin) {
        warmUp_.emplace_back([this, skin] {
            warmUpSkin(
                Checker3D::create(Checker3D::kMeshFile, keptTexture(Checker3D::textureFile(skin))));
        });
    }
    for (int skin = 0; skin < kDieSkins; ++skin) {
        warmUp_.emplace_back([this, skin] {
            warmUpSkin(Dice3D::create(Dice3D::kMeshFile, keptTexture(Dice3D::textureFile(skin))));
        });
    }
    // The frame after this one draws the splash first.
    firstFrame_ = engine::Director::getInstance().getFrameCount() + 1;
    schedule([this](float) { warmUpStep(); }, 0, kWarmUpSchedule);
}

void SplashScene::warmUpStep() {
    // If the count is 10 when the splash is set up, firstFrame_ is 11 and the first piece runs at
    // 12.
    if (engine::Director::getInstance().getFrameCount() <= firstFrame_) return;
    if (warmed_ < warmUp_.size()) warmUp_[warmed_++]();
    if (warmed_ == warmUp_.size()) unschedule(kWarmUpSchedule);
}

void SplashScene::finishWarmUp() {
    while (warmed_ < warmUp_.size()) warmUp_[warmed_++]();
    unschedule(kWarmUpSchedule);
}

// A mesh that could not be made is skipped and the queue goes on with the next skin.
void SplashScene::warmUpSkin(engine::Node* mesh) {
    if (!mesh) return;
    const engine::Size size = getContentSize();
    mesh->setPosition(engine::Vec2(size.width * 2, size.height * 2));
    addChild(mesh, -1);
}

void SplashScene::test() {
    runAction(engine::Sequence::create(engine::DelayTime::create(kHandOffDelay),
                                       engine::CallFunc::create([this] { goToMenu(); })));
}

// The loading is finished before the scene is replaced, because its steps add children to this
// scene. The saved match is reset only on the way to the menu, never when a match is resumed.
void SplashScene::goToMenu() {
    finishWarmUp();
    const auto& isMatchOpen = ShellLinks::installed().isMatchOpen;
    if (isMatchOpen ? isMatchOpen() : model::saved_game_data().active) {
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
