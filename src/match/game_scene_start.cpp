// The match's creation, from the saved documents to the first state, and
// the wiring of what the player touches to the actions they start.

#include <string>

#include "match/game_scene.h"
#include "match/match_transitions.h"
#include "match/saved/open_match.h"
#include "model/storage/document_batch.h"
#include "pieces/checker_3d.h"
#include "platform/engine/director.h"
#include "platform/engine/event_dispatcher.h"
#include "platform/engine/event_listener.h"
#include "platform/engine/ui/button.h"
#include "platform/services/log.h"
#include "services/ad_manager.h"
#include "services/sound_player.h"
#include "services/tpm.h"

bool GameScene::init() {
    if (!TarnBaseLayer::init()) return false;
    // Every popup and panel of the match reports its buttons to the one
    // dispatcher.
    onButton = [this](engine::Button* button) { buttonPressed(button); };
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
    wireTableButtons();
    wireUserCheckers();
    if (match.doublingAllowed) prepareRivalOffer();
    // The stake belongs to the match, not to each time it is opened again.
    if (fresh) takeStake();
    const MatchRecorder::setup recorded{match.settings.finish_point,
                                        match.settings.crawford_active,
                                        rivalLevel,
                                        match.settings.room_id,
                                        {userInfo.name, match.rivalProfile.name},
                                        match.settings.doubling_active};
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

void GameScene::installBackKey() {
    auto* keys = engine::EventListenerKeyboard::create();
    keys->onKeyReleased = [this](engine::KeyCode code, engine::Event*) {
        if (code == engine::KeyCode::Back) backPressed();
    };
    engine::Director::getInstance().getEventDispatcher().addEventListenerWithSceneGraphPriority(
        keys, this);
}

void GameScene::wireUserCheckers() {
    for (Checker3D* checker : userCheckers) {
        checker->onTap = [this](Checker3D* tapped) { onCheckerTapped(tapped); };
        checker->onDragStart = [this](Checker3D* dragged) { onCheckerDragStarted(dragged); };
        checker->onDrop = [this](Checker3D* dropped) { onCheckerDropped(dropped); };
        checker->onCancel = [this](Checker3D* cancelled) { putBack(cancelled); };
    }
}

// The advertisement callbacks are installed on entry and cleared on exit
// (game_scene.cpp).
void GameScene::onEnter() {
    TarnBaseLayer::onEnter();
    installAdCallbacks();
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

void GameScene::takeStake() {
    userInfo.update_credits(-static_cast<long>(match.settings.bet));
    tpm::logSink("chip", static_cast<int>(match.settings.bet), "game",
                 std::to_string(match.settings.finish_point));
}
