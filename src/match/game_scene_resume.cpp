// A restored match goes on from the state it was saved in, as it stood:
// the player's steps of his turn still to take back, the computer's roll
// and move as it had decided them, the dice of a roll in the air.

#include "match/game_scene.h"
#include "match/match_transitions.h"
#include "platform/services/log.h"

void GameScene::resumeMatch() {
    switch (match.activeState) {
        case USER_MOVING:
        case USER_OPENING_MOVE:
            if (!table.restore_moves(restoredSteps)) {
                engine::log(
                    "saved match: the steps played do not lead to the position; they "
                    "can no longer be taken back");
            }
            userMoveChanged(match_transitions::round_decided(match, table.current_board_state()));
            break;
        case RIVAL_TURN:
        case RIVAL_OPENING_MOVE:
            if (match.activeState == RIVAL_TURN && match.playableDice.empty()) {
                // The computer had not rolled: it decides its offer again,
                // as it did, from the same position.
                changeState(RIVAL_TURN);
                break;
            }
            adjustButtonsAndDiceForState(getActiveState());
            if (!isRivalMoveLegal()) {
                engine::log(
                    "saved match: the computer's move does not fit its roll; it chooses "
                    "again");
                match.rivalSteps = chooseRivalMove();
            }
            if (match.activeState == RIVAL_TURN) {
                showRivalRoll([this] { rivalMoveDone(); });
            } else {
                aiMoveMade([this] { rivalMoveDone(); });
            }
            break;
        case OPENING_ROLL:
            adjustButtonsAndDiceForState(OPENING_ROLL);
            playOpeningRoll();
            break;
        case USER_ROLLING:
            rollUserDice();
            break;
        default:
            changeState(getActiveState());
            break;
    }
}
