// The match's state machine: the one place that moves the match on. It
// enters the state the match's transitions return and runs its entry
// actions; what a part of the scene starts there (a roll, the computer's
// move) reports back to it when done. The player's own actions come from
// above (game_scene_actions.cpp), a restored match from
// game_scene_resume.cpp.

#include <string>

#include "match/game_scene.h"
#include "match/match_transitions.h"
#include "pieces/checker_3d.h"
#include "pieces/dice_3d.h"
#include "platform/engine/actions_instant.h"
#include "platform/engine/actions_interval.h"
#include "platform/services/log.h"
#include "services/sound_player.h"

namespace {

constexpr float kOpeningRollSeconds = 2.0f;
constexpr float kRoundTableDelay = 0.3f;

}  // namespace

void GameScene::changeState(GAME_STATE state) {
    match.activeState = state;
    switch (state) {
        case USER_MOVING:
            table.clear_moves();
            userMoveChanged(match_transitions::round_decided(match, table.current_board_state()));
            break;
        case RIVAL_TURN:
            enterRivalTurn();
            break;
        case USER_TURN:
            enterUserTurn();
            break;
        case USER_ROLLING:
            // The dice are decided already: kept before they tumble, a
            // restart tumbles them to the same faces.
            saveMatch();
            rollUserDice();
            break;
        case ROUND_START:
            adjustButtonsAndDiceForState(state);
            saveMatch();
            break;
        case OPENING_ROLL:
            adjustButtonsAndDiceForState(state);
            saveMatch();
            playOpeningRoll();
            break;
        case RIVAL_OPENING_MOVE:
            adjustButtonsAndDiceForState(RIVAL_OPENING_MOVE);
            match_transitions::count_roll(match, OWNER_RIVAL, match.playableDice);
            match.rivalSteps = chooseRivalMove();
            saveMatch();
            aiMoveMade([this] { rivalMoveDone(); });
            break;
        case USER_OPENING_MOVE:
            adjustButtonsAndDiceForState(USER_OPENING_MOVE);
            match_transitions::count_roll(match, OWNER_USER, match.playableDice);
            userMoveChanged(match_transitions::round_decided(match, table.current_board_state()));
            break;
        case USER_DECLINED:
            adjustButtonsAndDiceForState(ROUND_FINISHED);
            scoreRound(match_rules::round_end::user_declined);
            changeState(match.activeState);
            break;
        case RIVAL_DECLINED:
            adjustButtonsAndDiceForState(ROUND_FINISHED);
            scoreRound(match_rules::round_end::rival_declined);
            changeState(match.activeState);
            break;
        case ROUND_FINISHED:
            adjustButtonsAndDiceForState(ROUND_FINISHED);
            scoreRound(match_rules::round_end::borne_off);
            changeState(match.activeState);
            break;
        case ROUND_OVER:
            runAction(
                engine::Sequence::create(engine::DelayTime::create(kRoundTableDelay),
                                         engine::CallFunc::create([this] { openRoundTable(); })));
            break;
        case MATCH_OVER:
            openEndScreen();
            break;
    }
}

void GameScene::enterRivalTurn() {
    const MatchState next =
        match_transitions::turn_begun(match, OWNER_RIVAL, table.is_move_available(OWNER_RIVAL),
                                      table.is_move_available(OWNER_USER));
    if (next.activeState != RIVAL_TURN) {
        passTurn(next, "MSG_RIVAL_NO_MOVE");
        return;
    }
    // The player's turn is over: what is left of his dice is forgotten, and
    // the turn is kept before the computer decides anything.
    match.playableDice.clear();
    match.rivalSteps.clear();
    if (match_transitions::double_offered(match, match_rules::kRivalDoubled) &&
        agent.doesAgentWantDoubling(table,
                                    {getBoardPoint(OWNER_USER), getBoardPoint(OWNER_RIVAL)})) {
        saveMatch();
        offerRivalDouble();
        return;
    }
    rollForRival([this] { rivalMoveDone(); });
}

void GameScene::enterUserTurn() {
    // A saved position may already be decided; it is scored, not played on.
    const MatchState decided = match_transitions::round_decided(match, table.current_board_state());
    if (decided.activeState == ROUND_FINISHED) {
        changeState(decided.activeState);
        return;
    }
    saveMatch();
    const MatchState next =
        match_transitions::turn_begun(match, OWNER_USER, table.is_move_available(OWNER_USER),
                                      table.is_move_available(OWNER_RIVAL));
    if (next.activeState == USER_TURN) {
        adjustButtonsAndDiceForState(USER_TURN);
    } else {
        passTurn(next, "MSG_NO_MOVE");
    }
}

void GameScene::passTurn(const MatchState& next, const std::string& passMessage) {
    if (next.activeState != ROUND_START) {
        showMessage(passMessage);
        changeState(next.activeState);
        return;
    }
    // Only a hand-made saved position gets here: both sides wait on their
    // hit tracks in front of closed boards.
    engine::log("both sides are closed out; the round starts again");
    match = next;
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

void GameScene::userMoveChanged(const MatchState& next) {
    match = next;
    if (match.activeState != ROUND_FINISHED) {
        moveMade();
        return;
    }
    // The player has just borne off his last checker.
    hideAvailableMoves();
    hideAvailableCheckers();
    legalMoves.clear();
    recorder.player_played(match.roll(), table.moves);
    changeState(ROUND_FINISHED);
}

void GameScene::rollUserDice() {
    showUserRoll([this](int d1, int d2) {
        // Counted here, once: resuming a saved USER_MOVING must not count it
        // again.
        match = match_transitions::turn_rolled(match, OWNER_USER, d1, d2);
        changeState(match.activeState);
    });
}

void GameScene::rivalMoveDone() {
    match = match_transitions::rival_played(match, table.current_board_state());
    changeState(match.activeState);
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
    runAction(engine::Sequence::create(engine::DelayTime::create(kOpeningRollSeconds),
                                       engine::CallFunc::create([this, userDie, rivalDie] {
                                           resolveOpeningRoll(userDie, rivalDie);
                                       })));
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
