#include "match/game_scene.h"

#include <new>
#include <string>
#include <utility>

#include "match/match_links.h"
#include "match/match_transitions.h"
#include "match/saved/open_match.h"
#include "model/game_data.h"
#include "model/storage/document_batch.h"
#include "navigation/scene_factory.h"
#include "pieces/checker_3d.h"
#include "platform/engine/actions_instant.h"
#include "platform/engine/camera.h"
#include "platform/engine/director.h"
#include "platform/engine/event_dispatcher.h"
#include "platform/engine/event_listener.h"
#include "platform/engine/scene.h"
#include "platform/services/log.h"
#include "services/ad_manager.h"
#include "services/sound_player.h"
#include "services/tpm.h"
#include "widgets/screen_camera.h"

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
    ui_utils::add_ortho_camera(scene, ui_utils::ORTHO_CAMERA_NAME, engine::CameraFlag::USER1,
                               cameraHeight);
    layer->setCameraMask(TABLE_CAMERA_MASK, true);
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

bool GameScene::init() {
    if (!TarnBaseLayer::init()) return false;
    installBackKey();
    installTableTouches();
    SoundPlayer::startGameMusic();

    // A fresh match is counted, opened and charged together or not at all:
    // killed halfway, it would be played without its stake or counted twice.
    const storage::document_batch matchStart;
    const bool fresh = !saved_match::is_match_open();
    if (fresh) {
        engine::log("THIS IS FRESH GAME");
        stats.game_start();
        tpm::logGameStart(match.settings.finish_point);
    }
    agent.initWithCheckpoint(CHECKPOINT);
    rivalLevel = stats.get_user_rival_level();
    if (fresh) stats.level_match_start(rivalLevel);

    mirrored = prefs.direction_lr;
    animSpeed = prefs.speed;
    diceSkin = prefs.die;
    checkerSkin = prefs.checker;
    rewardedAdReady = tpm::isRewardedAvailable();

    setValues();
    match.doublingAllowed = match_transitions::cube_in_play(match);
    if (!buildTable()) return false;
    if (match.doublingAllowed) prepareRivalOffer();
    // The stake belongs to the match, not to each time it is opened again.
    if (fresh) takeStake();
    const MatchRecorder::setup recorded{match.settings.finish_point,
                                        match.settings.crawford_active,
                                        rivalLevel,
                                        match.settings.room_id,
                                        {userInfo.name, match.rivalProfile.name}};
    if (fresh) {
        recorder.begin_match(recorded);
    } else {
        recorder.resume_match(recorded, {match.overallScore1, match.overallScore2});
    }
    recorder.save();
    addOptionsPanel();
    resumeMatch();
    return true;
}

GameScene::~GameScene() {
    if (--liveMatchScenes() == 0) SoundPlayer::stopGameMusic();
}

void GameScene::installBackKey() {
    auto* keys = engine::EventListenerKeyboard::create();
    keys->onKeyReleased = [this](engine::KeyCode code, engine::Event*) {
        if (code == engine::KeyCode::Back) backPressed();
    };
    engine::Director::getInstance().getEventDispatcher().addEventListenerWithSceneGraphPriority(
        keys, this);
}

// The advertisement callbacks point into the scene only while it is on
// screen: the outgoing scene's exit comes before the incoming one's entry, so
// each scene clears its own and never another's.
void GameScene::onEnter() {
    TarnBaseLayer::onEnter();
    installAdCallbacks();
}

void GameScene::onExit() {
    resetAdCallbacks();
    TarnBaseLayer::onExit();
}

void GameScene::installAdCallbacks() {
    AdManager& ads = AdManager::getInstance();
    ads.onLoad = [this] {
        rewardedAdReady = true;
        // A video that arrives while the player looks at his roll offers the
        // reroll at once.
        if (match.activeState == USER_MOVING) layOutMoveButtons();
    };
    ads.onReward = [this] { reroll(); };
}

void GameScene::resetAdCallbacks() {
    AdManager& ads = AdManager::getInstance();
    ads.onLoad = nullptr;
    ads.onReward = nullptr;
}

void GameScene::takeStake() {
    userInfo.update_credits(-static_cast<long>(match.settings.bet));
    tpm::logSink("chip", static_cast<int>(match.settings.bet), "game",
                 std::to_string(match.settings.finish_point));
}

void GameScene::leaveMatch() {
    resetAdCallbacks();
    const bool decided = match_rules::match_decided(match.overallScore1, match.overallScore2,
                                                    match.settings.finish_point);
    {
        // A match left undecided is closed and counted as lost together.
        const storage::document_batch forfeit;
        if (recorder.finish_match(!decided)) stats.count_dice(recorder.current());
        setDefaults();
        if (!decided) {
            stats.game_finish(false);
            stats.round_finish(RIVAL_WON_BACKGAMMON);
            stats.level_round_finish(rivalLevel, false);
            tpm::logGameEnd(0, match.settings.finish_point);
        }
    }
    navigation::SceneFactory::getInstance().replaceScene(navigation::Destination::MENU);
}

void GameScene::playAgain() {
    resetAdCallbacks();
    navigation::SceneFactory::getInstance().replaceScene(navigation::Destination::MATCH);
}

void GameScene::dismissPopup(engine::Node* popup) {
    if (!popup) return;
    popup->setName("tempname");
    popup->setVisible(false);
    popup->runAction(engine::RemoveSelf::create());
}
