// The doubling cube on the table: the computer's offer waiting for the
// player's answer, the player's offer waiting for the computer's, and where
// the cube stands.

#include "match/double_offer_popups.h"
#include "match/game_scene.h"
#include "pieces/dice_3d.h"
#include "platform/engine/actions_interval.h"
#include "platform/engine/ui/button.h"
#include "table/board_picture.h"
#include "widgets/ui_utils.h"

namespace {

// The centred cube shows its "64" face.
constexpr int kCentredCubeFace = 6;

}  // namespace

void GameScene::offerRivalDouble() {
    // The last turn's dice and buttons are no part of the offer.
    adjustButtonsAndDiceForState(RIVAL_TURN);
    diceNodes[2]->setVisible(false);
    diceNodes[3]->setVisible(false);
    RequestDoublePopup* popup = RequestDoublePopup::create(match.doublingDiceFace + 1);
    if (!popup) return;
    addChild(popup, kPopupZOrder);
    popup->setCameraMask(kPopupCameraMask, true);
    popup->callback = [this, popup](engine::Button* button) {
        dismissPopup(popup);
        onButton(button);
    };
    offerTakeHint();
}

void GameScene::prepareRivalOffer() {
    // Never added to the scene: the engine lets it go at the end of the frame.
    RequestDoublePopup::create(match.doublingDiceFace + 1);
}

engine::Node* GameScene::showWaitForAnswer(int face) {
    WaitingForResponsePopup* popup = WaitingForResponsePopup::create(face);
    if (!popup) return nullptr;
    addChild(popup, kPopupZOrder);
    popup->setCameraMask(kPopupCameraMask, true);
    return popup;
}

engine::Vec3 GameScene::cubePosition(bool centred) const {
    if (centred) return ui_utils::to_vec3(boardFraction(0.95f, 0.5f), 10);
    const table::picture::Spot spot =
        table::picture::cube_spot(match.lastDoubledPlayer != match_rules::kUserDoubled);
    return ui_utils::to_vec3(boardFraction(spot.x, spot.y), 10);
}

void GameScene::moveCubeToOwner(float seconds) {
    Dice3D* cube = diceNodes[4];
    cube->stopActionByTag(kMoveActionTag);
    engine::Action* glide = cube->runAction(engine::MoveTo::create(seconds, cubePosition(false)));
    glide->setTag(kMoveActionTag);
    cube->toFace(match.doublingDiceFace);
}

void GameScene::centreCube() {
    Dice3D* cube = diceNodes[4];
    cube->stopActionByTag(kMoveActionTag);
    cube->setVisible(match.doublingAllowed);
    cube->setPosition3D(cubePosition(true));
    cube->toFace(kCentredCubeFace);
}
