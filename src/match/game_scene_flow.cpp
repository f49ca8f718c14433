// The match's state machine: entry actions of every state, the start of a
// round, the opening roll, and what each state shows of dice and buttons.

#include "match/game_scene.h"
#include "match/match_controls.h"
#include "match/match_transitions.h"
#include "pieces/checker_3d.h"
#include "pieces/dice_3d.h"
#include "platform/engine/actions_instant.h"
#include "platform/engine/actions_interval.h"
#include "platform/engine/sprite.h"
#include "platform/engine/ui/button.h"
#include "platform/services/log.h"
#include "platform/services/random.h"
#include "services/sound_player.h"
#include "widgets/ui_utils.h"

namespace {

constexpr float OPENING_ROLL_SECONDS = 2.0f;
constexpr float ROUND_TABLE_DELAY = 0.3f;

void show(engine::Button* button, bool shown) {
    button->setVisible(shown);
    button->setEnabled(shown);
}

}  // namespace

void GameScene::changeState(GAME_STATE state) {
    match.activeState = state;
    switch (state) {
        case USER_MOVING:
            // moveMade() shows the buttons and saves the counted roll.
            table.clear_moves();
            moveMade();
            break;
        case RIVAL_TURN:
            enterRivalTurn();
            break;
        case USER_TURN:
            enterUserTurn();
            break;
        case USER_ROLLING:
            // Decided and kept before the dice tumble: a restart tumbles
            // them to the same faces.
            match.dice = {engine::random(1, 6), engine::random(1, 6)};
            match.playableDice.clear();
            saveMatch();
            showUserRoll();
            break;
        case ROUND_START:
        case OPENING_ROLL:
            adjustButtonsAndDiceForState(state);
            saveMatch();
            break;
        case RIVAL_OPENING_MOVE:
            adjustButtonsAndDiceForState(RIVAL_OPENING_MOVE);
            match_transitions::count_roll(match, OWNER_RIVAL, match.playableDice);
            match.rivalSteps = chooseRivalMove();
            saveMatch();
            aiMoveMade();
            break;
        case USER_OPENING_MOVE:
            adjustButtonsAndDiceForState(USER_OPENING_MOVE);
            match_transitions::count_roll(match, OWNER_USER, match.playableDice);
            moveMade();
            break;
        case USER_DECLINED:
            adjustButtonsAndDiceForState(ROUND_FINISHED);
            scoreRound(match_rules::round_end::user_declined);
            break;
        case RIVAL_DECLINED:
            adjustButtonsAndDiceForState(ROUND_FINISHED);
            scoreRound(match_rules::round_end::rival_declined);
            break;
        case ROUND_FINISHED:
            adjustButtonsAndDiceForState(ROUND_FINISHED);
            scoreRound(match_rules::round_end::borne_off);
            break;
        case ROUND_OVER:
            runAction(
                engine::Sequence::create(engine::DelayTime::create(ROUND_TABLE_DELAY),
                                         engine::CallFunc::create([this] { openRoundTable(); })));
            break;
        case MATCH_OVER:
            openEndScreen();
            break;
    }
}

void GameScene::enterRivalTurn() {
    if (!table.is_move_available(OWNER_RIVAL)) {
        if (isPositionFrozen()) {
            restartRound();
        } else {
            showMessage("MSG_RIVAL_NO_MOVE");
            changeState(USER_TURN);
        }
        return;
    }
    // The player's turn is over: what is left of his dice is forgotten, and
    // the turn is kept before the computer decides anything.
    match.playableDice.clear();
    match.rivalSteps.clear();
    if (match_rules::rival_may_double(match.doublingAllowed, match.lastDoubledPlayer,
                                      match.doublingDiceFace) &&
        agent.doesAgentWantDoubling(table,
                                    {getBoardPoint(OWNER_USER), getBoardPoint(OWNER_RIVAL)})) {
        saveMatch();
        offerRivalDouble();
        return;
    }
    rollForRival();
}

void GameScene::enterUserTurn() {
    // A saved position may already be decided; it is scored, not played on.
    if (table.current_board_state() != BOARD_IN_PLAY) {
        changeState(ROUND_FINISHED);
        return;
    }
    saveMatch();
    if (table.is_move_available(OWNER_USER)) {
        adjustButtonsAndDiceForState(USER_TURN);
    } else if (isPositionFrozen()) {
        restartRound();
    } else {
        showMessage("MSG_NO_MOVE");
        changeState(RIVAL_TURN);
    }
}

bool GameScene::isPositionFrozen() const {
    return !table.is_move_available(OWNER_USER) && !table.is_move_available(OWNER_RIVAL);
}

void GameScene::restartRound() {
    engine::log("both sides are closed out; the round starts again");
    setBoardToInitialState();
    emptyTable();
    startNewTurn();
}

void GameScene::startNewTurn() {
    placeCheckers();
    updatePoints();
    for (Checker3D* checker : rivalCheckers) checker->animate();
    for (Checker3D* checker : userCheckers) checker->animate();
    table.clear_moves();
    match_transitions::start_round(match);
    recorder.begin_game({match.overallScore1, match.overallScore2});
    centreCube();
    changeState(match.activeState);
}

void GameScene::rollDecisionDice() {
    // Decided and saved before the dice tumble: a restart shows the same roll.
    match.dice = {engine::random(1, 6), engine::random(1, 6)};
    match.playableDice.clear();
    changeState(OPENING_ROLL);
    playOpeningRoll();
}

void GameScene::playOpeningRoll() {
    const int userDie = match.dice[0];
    const int rivalDie = match.dice[1];
    diceNodes[0]->animateToFace(userDie, nullptr);
    diceNodes[2]->animateToFace(rivalDie, [this, userDie, rivalDie](int) {
        // Said while the tied dice still stand, before they go.
        if (userDie == rivalDie) showMessage("MSG_TIE");
    });
    SoundPlayer::playSoundEffect(SOUND_THROW_DICE, 0.5f, false, 1.0f);
    runAction(engine::Sequence::create(engine::DelayTime::create(OPENING_ROLL_SECONDS),
                                       engine::CallFunc::create([this, userDie, rivalDie] {
                                           resolveOpeningRoll(userDie, rivalDie);
                                       })));
}

void GameScene::resumeMatch() {
    switch (match.activeState) {
        case USER_MOVING:
        case USER_OPENING_MOVE:
            if (!table.restore_moves(restoredSteps)) {
                engine::log(
                    "saved match: the steps played do not lead to the position; they "
                    "can no longer be taken back");
            }
            moveMade();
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
                showRivalRoll();
            } else {
                aiMoveMade();
            }
            break;
        case OPENING_ROLL:
            adjustButtonsAndDiceForState(OPENING_ROLL);
            playOpeningRoll();
            break;
        case USER_ROLLING:
            showUserRoll();
            break;
        default:
            changeState(getActiveState());
            break;
    }
}

void GameScene::resolveOpeningRoll(int userDie, int rivalDie) {
    match = match_transitions::opening_rolled(match, userDie, rivalDie);
    if (match.activeState != ROUND_START) {
        // The winner's pair shows both opening dice.
        const bool userWon = match.activeState == USER_OPENING_MOVE;
        diceNodes[userWon ? 0 : 2]->toFace(userDie);
        diceNodes[userWon ? 1 : 3]->toFace(rivalDie);
        if (userWon) table.clear_moves();
    }
    changeState(match.activeState);
}

void GameScene::placeFirstDice(float userX, float rivalX) {
    diceNodes[0]->setPosition3D(ui_utils::to_vec3(boardFraction(userX, 0.5f), 10));
    diceNodes[2]->setPosition3D(ui_utils::to_vec3(boardFraction(rivalX, 0.5f), 10));
}

void GameScene::adjustButtonsAndDiceForState(GAME_STATE state) {
    using match_controls::button_shown;
    using match_controls::dice_shown;
    const match_controls::controls* row = match_controls::controls_for(state);
    if (!row) return;
    if (row->placeDice) placeFirstDice(row->userFirstX, row->rivalFirstX);
    const auto showDice = [](Dice3D* first, Dice3D* second, dice_shown how) {
        if (how == dice_shown::unchanged) return;
        first->setVisible(how != dice_shown::hidden);
        second->setVisible(how == dice_shown::shown);
    };
    showDice(diceNodes[0], diceNodes[1], row->userDice);
    showDice(diceNodes[2], diceNodes[3], row->rivalDice);
    show(rollButton, row->roll == button_shown::shown);
    show(doubleButton,
         row->doubling == button_shown::by_rule &&
             match_rules::user_may_double(match.doublingAllowed, match.lastDoubledPlayer,
                                          match.settings.doubling_active, match.doublingDiceFace));
    if (row->moveButtons == button_shown::by_rule) {
        layOutMoveButtons();
    } else {
        for (engine::Button* button : {confirmButton, undoButton, rerollButton}) {
            show(button, false);
        }
    }
    offerHint(state);
}

void GameScene::layOutMoveButtons() {
    const bool confirm = legalMoves.empty();
    const bool undo = table.is_undo_available(OWNER_USER);
    const bool rerollShown = match.activeState == USER_MOVING && rewardedAdReady &&
                             match_transitions::reroll_allowed(match) && noDiePlayedYet();
    show(confirmButton, confirm);
    show(undoButton, undo);
    show(rerollButton, rerollShown);
    const auto placeX = [this](engine::Button* button, float x) {
        button->setPosition(boardFraction(x, 0.5f));
    };
    if (confirm && rerollShown) {
        placeX(confirmButton, 0.10f);
        placeX(rerollButton, 0.27f);
    } else if (undo && !confirm) {
        placeX(undoButton, 0.22f);
    } else if (confirm && !undo) {
        placeX(confirmButton, 0.22f);
    } else if (rerollShown && !confirm && !undo) {
        placeX(rerollButton, 0.22f);
    } else {
        placeX(confirmButton, 0.17f);
        placeX(undoButton, 0.27f);
    }
}
