// The one dispatcher of the match's buttons, the back key, the table's own
// buttons, and the options panel and quit popup it opens and closes.

#include <functional>

#include "match/game_scene.h"
#include "match/panels/exit_popup.h"
#include "match/panels/in_game_options_menu.h"
#include "platform/engine/actions_instant.h"
#include "platform/engine/actions_interval.h"
#include "platform/engine/ui/button.h"
#include "platform/services/log.h"
#include "services/sound_player.h"
#include "services/tpm.h"

namespace {

constexpr const char* kQuitPopup = "exitPopup";
constexpr const char* kOptionsPanel = "inGameOptionsMenu";
constexpr float kPanelSlide = 0.2f;

}  // namespace

void GameScene::buttonPressed(engine::Node* button) {
    SoundPlayer::playSoundEffect(SOUND_CLICK1, 0.5f, false, 1.0f);
    if (!button) return;
    const int tag = button->getTag();
    engine::log("button pressed %d", tag);
    switch (tag) {
        case TAG_CANCEL_QUIT:
            dismissPopup(getChildByName(kQuitPopup));
            break;
        case TAG_PLAY_AGAIN:
            playAgain();
            break;
        case TAG_OPEN_QUIT:
            openQuitPopup();
            break;
        case TAG_SOUND_ON:
        case TAG_SOUND_OFF:
            switchSound(tag == TAG_SOUND_OFF);
            break;
        case TAG_MUSIC_ON:
        case TAG_MUSIC_OFF:
            switchMusic(tag == TAG_MUSIC_OFF);
            break;
        case TAG_PANEL_CLOSED:
        case TAG_PANEL_OPEN:
            slideOptionsPanel(tag == TAG_PANEL_CLOSED);
            break;
        case TAG_LEAVE:
            // A decided match always ends on the end screen, which pays it.
            if (match.activeState == ROUND_OVER &&
                match_rules::match_decided(match.overallScore1, match.overallScore2,
                                           match.settings.finish_point)) {
                dismissPopup(getChildByName(kQuitPopup));
                continueAfterRound();
            } else {
                leaveMatch();
            }
            break;
        case kTagContinue:
            continueAfterRound();
            break;
        case TAG_DOUBLE:
            offerUserDouble();
            break;
        case TAG_ACCEPT:
        case TAG_REJECT:
            userAnswered(tag == TAG_ACCEPT);
            break;
        default:
            break;
    }
}

void GameScene::backPressed() {
    const auto pressWithTag = [this](int tag) {
        engine::Button* key = engine::Button::create();
        key->setTag(tag);
        buttonPressed(key);
    };
    if (match.activeState == MATCH_OVER) {
        pressWithTag(TAG_LEAVE);
    } else if (match.activeState == ROUND_OVER &&
               match_rules::match_decided(match.overallScore1, match.overallScore2,
                                          match.settings.finish_point)) {
        pressWithTag(kTagContinue);
    } else if (!getChildByName(kQuitPopup)) {
        pressWithTag(TAG_OPEN_QUIT);
    }
}

void GameScene::openQuitPopup() {
    if (getChildByName(kQuitPopup)) return;
    ExitPopup* popup = ExitPopup::create();
    if (!popup) return;
    popup->setName(kQuitPopup);
    popup->setPosition(engine::Vec2(0, 0));
    popup->callback = [this](engine::Button* button) { buttonPressed(button); };
    addChild(popup, kPopupZOrder);
    // Drawn by the popup camera, like every popup of the match, so that no
    // checker of the table shows through it.
    popup->setCameraMask(kPopupCameraMask, true);
}

void GameScene::switchSound(bool on) {
    prefs.sound_on = on;
    prefs.save();
    if (auto* panel = dynamic_cast<InGameOptionsMenu*>(getChildByName(kOptionsPanel))) {
        panel->showSound(on);
    }
    SoundPlayer::soundOptionChanged();
}

void GameScene::switchMusic(bool on) {
    prefs.music_on = on;
    prefs.save();
    if (auto* panel = dynamic_cast<InGameOptionsMenu*>(getChildByName(kOptionsPanel))) {
        panel->showMusic(on);
    }
    SoundPlayer::soundOptionChanged();
}

void GameScene::slideOptionsPanel(bool open) {
    auto* panel = dynamic_cast<InGameOptionsMenu*>(getChildByName(kOptionsPanel));
    if (!panel) return;
    panel->stopActionByTag(kMoveActionTag);
    // To a fixed place rather than by a distance, so that a slide cut short
    // by the next press never leaves the panel astray.
    const float width = panel->getBoundingBox().size.width;
    const engine::Vec2 target(open ? 0.0f : -width, panel->getPositionY());
    engine::Action* slide = panel->runAction(engine::MoveTo::create(kPanelSlide, target));
    slide->setTag(kMoveActionTag);
    panel->showOpen(open);
}

void GameScene::wireTableButtons() {
    const auto onRelease = [](engine::Button* button, std::function<void()> action) {
        button->addTouchEventListener(
            [action](engine::Button*, engine::Button::TouchEventType type) {
                if (type != engine::Button::TouchEventType::ENDED) return;
                SoundPlayer::playSoundEffect(SOUND_CLICK1, 0.5f, false, 1.0f);
                action();
            });
    };
    onRelease(rollButton, [this] { rollPressed(); });
    onRelease(rerollButton, [this] {
        // The video is used up by showing it; the next one is offered once
        // it has loaded.
        rewardedAdReady = false;
        layOutMoveButtons();
        tpm::showRewardedAd();
    });
    doubleButton->addTouchEventListener(
        [this](engine::Button* button, engine::Button::TouchEventType type) {
            if (type == engine::Button::TouchEventType::ENDED) buttonPressed(button);
        });
    onRelease(confirmButton, [this] { confirmPressed(); });
    onRelease(undoButton, [this] { undoMove(); });
}
