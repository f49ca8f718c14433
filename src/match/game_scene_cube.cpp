// The doubling cube: the computer's offers and the user's answers, the
// user's offers and the computer's answers, and where the cube stands.

#include "match/double_offer_popups.h"
#include "match/game_scene.h"
#include "match/match_transitions.h"
#include "pieces/dice_3d.h"
#include "platform/engine/actions_instant.h"
#include "platform/engine/actions_interval.h"
#include "platform/engine/ui/button.h"
#include "widgets/ui_utils.h"

namespace {

constexpr float ANSWER_DELAY = 1.5f;
constexpr float CUBE_GLIDE = 0.3f;
// The centred cube shows its "64" face.
constexpr int CENTRED_CUBE_FACE = 6;

}  // namespace

void GameScene::offerRivalDouble() {
    // The last turn's dice and buttons are no part of the offer.
    adjustButtonsAndDiceForState(RIVAL_TURN);
    diceNodes[2]->setVisible(false);
    diceNodes[3]->setVisible(false);
    RequestDoublePopup* popup = RequestDoublePopup::create(match.doublingDiceFace + 1);
    if (!popup) return;
    addChild(popup, POPUP_Z_ORDER);
    popup->setCameraMask(POPUP_CAMERA_MASK, true);
    popup->callback = [this, popup](engine::Button* button) {
        dismissPopup(popup);
        buttonPressed(button);
    };
    offerTakeHint();
}

void GameScene::prepareRivalOffer() {
    // Never added to the scene: the engine lets it go at the end of the frame.
    RequestDoublePopup::create(match.doublingDiceFace + 1);
}

void GameScene::userAnswered(bool accepted) {
    if (match.activeState != RIVAL_TURN) return;
    recorder.double_answered(match_rules::RIVAL_DOUBLED, 2 << match.doublingDiceFace, accepted);
    match = match_transitions::double_answered(match, match_rules::RIVAL_DOUBLED, accepted);
    // Taken, the computer may not offer again and rolls.
    if (accepted) moveCubeToOwner(CUBE_GLIDE);
    changeState(match.activeState);
}

void GameScene::offerUserDouble() {
    if (match.activeState != USER_TURN ||
        !match_rules::user_may_double(match.doublingAllowed, match.lastDoubledPlayer,
                                      match.settings.doubling_active, match.doublingDiceFace)) {
        return;
    }
    WaitingForResponsePopup* popup = WaitingForResponsePopup::create(match.doublingDiceFace + 1);
    if (!popup) return;
    addChild(popup, POPUP_Z_ORDER);
    popup->setCameraMask(POPUP_CAMERA_MASK, true);
    const bool accepted = agent.doesAgentAcceptDoubling(
        table, {getBoardPoint(OWNER_USER), getBoardPoint(OWNER_RIVAL)});
    runAction(engine::Sequence::create(engine::DelayTime::create(ANSWER_DELAY),
                                       engine::CallFunc::create([this, popup, accepted] {
                                           dismissPopup(popup);
                                           rivalAnswered(accepted);
                                       })));
}

void GameScene::rivalAnswered(bool accepted) {
    recorder.double_answered(match_rules::USER_DOUBLED, 2 << match.doublingDiceFace, accepted);
    // Raised before the turn starts again, so the turn's save holds the new cube.
    match = match_transitions::double_answered(match, match_rules::USER_DOUBLED, accepted);
    if (accepted) moveCubeToOwner(CUBE_GLIDE);
    changeState(match.activeState);
}

engine::Vec3 GameScene::cubePosition(bool centred) const {
    if (centred) return ui_utils::to_vec3(boardFraction(0.95f, 0.5f), 10);
    const float x = 0.031f + 6.625f * POINT_WIDTH;
    const float y = match.lastDoubledPlayer != match_rules::USER_DOUBLED
                        ? 0.052623f + 0.7f * POINT_WIDTH
                        : 0.947377f - 0.7f * POINT_WIDTH;
    return ui_utils::to_vec3(boardFraction(x, y), 10);
}

void GameScene::moveCubeToOwner(float seconds) {
    Dice3D* cube = diceNodes[4];
    cube->stopActionByTag(MOVE_ACTION_TAG);
    engine::Action* glide = cube->runAction(engine::MoveTo::create(seconds, cubePosition(false)));
    glide->setTag(MOVE_ACTION_TAG);
    cube->toFace(match.doublingDiceFace);
}

void GameScene::centreCube() {
    Dice3D* cube = diceNodes[4];
    cube->stopActionByTag(MOVE_ACTION_TAG);
    cube->setVisible(match.doublingAllowed);
    cube->setPosition3D(cubePosition(true));
    cube->toFace(CENTRED_CUBE_FACE);
}
