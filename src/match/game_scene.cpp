#include "match/game_scene.h"

#include <new>

#include "match/match_links.h"
#include "model/game_data.h"
#include "pieces/checker_3d.h"
#include "platform/engine/actions_instant.h"
#include "platform/engine/camera.h"
#include "platform/engine/scene.h"
#include "platform/engine/sprite.h"
#include "services/ad_manager.h"
#include "services/sound_player.h"
#include "widgets/screen_camera.h"
#include "widgets/ui_utils.h"

namespace {

// Match scenes alive at once: "PLAY" builds the next match before the last
// one goes, and the match music must outlive that hand-over.
int& liveMatchScenes() {
    static int count = 0;
    return count;
}

}  // namespace

MatchLinks& MatchLinks::installed() {
    static MatchLinks links;
    return links;
}

engine::Scene* GameScene::createScene() {
    GameScene* layer = GameScene::create();
    if (!layer) return nullptr;
    layer->setName("gameScene");
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(layer);

    const float cameraHeight = 300;
    ui_utils::add_ortho_camera(scene, ui_utils::kOrthoCameraName, engine::CameraFlag::USER1,
                               cameraHeight);
    layer->setCameraMask(kTableCameraMask, true);
    ui_utils::add_screen_light(scene, engine::CameraFlag::USER1);
    ui_utils::add_ortho_camera(scene, "popup_cam", engine::CameraFlag::USER2, cameraHeight);
    return scene;
}

GameScene* GameScene::create() {
    auto* scene = new (std::nothrow) GameScene();
    return engine::handOver(scene, scene && scene->init());
}

GameScene::GameScene() {
    match.settings = model::game_data();
    ++liveMatchScenes();
}

GameScene::~GameScene() {
    if (--liveMatchScenes() == 0) SoundPlayer::stopGameMusic();
}

// The advertisement callbacks point into the scene only while it is on
// screen (installed on entry): the outgoing scene's exit comes before the
// incoming one's entry, so each scene clears its own and never another's.
void GameScene::onExit() {
    resetAdCallbacks();
    TarnBaseLayer::onExit();
}

void GameScene::resetAdCallbacks() {
    AdManager& ads = AdManager::getInstance();
    ads.onLoad = nullptr;
    ads.onReward = nullptr;
}

void GameScene::dismissPopup(engine::Node* popup) {
    if (!popup) return;
    popup->setName("tempname");
    popup->setVisible(false);
    popup->runAction(engine::RemoveSelf::create());
}

Checker3D* GameScene::asChecker(table::checker_handle* handle) {
    return dynamic_cast<Checker3D*>(handle);
}

engine::Vec2 GameScene::boardFraction(float fx, float fy) const {
    return ui_utils::get_proportional_position(fx, fy, boardSprite->getContentSize());
}
