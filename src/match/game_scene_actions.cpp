// What the player does to the match, each through the match's transitions
// into the state machine: the roll, the end of his turn, undo, a reroll
// bought by a video, his double and his answer to the computer's, going on
// from the round table, and leaving.

#include <optional>

#include "match/game_scene.h"
#include "match/match_transitions.h"
#include "model/storage/document_batch.h"
#include "navigation/scene_factory.h"
#include "platform/engine/actions_instant.h"
#include "platform/engine/actions_interval.h"
#include "platform/services/random.h"
#include "services/tpm.h"

namespace {

constexpr float kAnswerDelay = 1.5f;
constexpr float kCubeGlide = 0.3f;

}  // namespace

void GameScene::rollPressed() {
    if (!match_transitions::roll_allowed(match)) return;
    const int first = engine::random(1, 6);
    const int second = engine::random(1, 6);
    match = match_transitions::roll_pressed(match, first, second);
    changeState(match.activeState);
}

void GameScene::confirmPressed() {
    const MatchState next = match_transitions::turn_confirmed(match);
    if (next.activeState == match.activeState) return;
    recorder.player_played(match.roll(), table.moves);
    match = next;
    changeState(match.activeState);
}

void GameScene::undoMove() {
    const int die = table.undo(OWNER_USER);
    userMoveChanged(match_transitions::step_undone(match, die, table.current_board_state()));
}

void GameScene::reroll() {
    // The reward may arrive after the roll it was bought for is no longer
    // the one on the table; then it buys nothing.
    if (match.activeState != USER_MOVING || !match.no_die_played() ||
        !match_transitions::reroll_allowed(match)) {
        return;
    }
    match_transitions::reroll(match, match.playableDice);
    hideAvailableMoves();
    hideAvailableCheckers();
    changeState(match.activeState);
}

void GameScene::offerUserDouble() {
    const std::optional<int> face =
        match_transitions::double_offered(match, match_rules::kUserDoubled);
    if (!face) return;
    engine::Node* popup = showWaitForAnswer(*face);
    if (!popup) return;
    const bool accepted = agent.doesAgentAcceptDoubling(
        table, {getBoardPoint(OWNER_USER), getBoardPoint(OWNER_RIVAL)});
    runAction(engine::Sequence::create(engine::DelayTime::create(kAnswerDelay),
                                       engine::CallFunc::create([this, popup, accepted] {
                                           dismissPopup(popup);
                                           rivalAnswered(accepted);
                                       })));
}

void GameScene::rivalAnswered(bool accepted) {
    recorder.double_answered(match_rules::kUserDoubled, 2 << match.doublingDiceFace, accepted);
    // Raised before the turn starts again, so the turn's save holds the new cube.
    match = match_transitions::double_answered(match, match_rules::kUserDoubled, accepted);
    if (accepted) moveCubeToOwner(kCubeGlide);
    changeState(match.activeState);
}

void GameScene::userAnswered(bool accepted) {
    if (match.activeState != RIVAL_TURN) return;
    recorder.double_answered(match_rules::kRivalDoubled, 2 << match.doublingDiceFace, accepted);
    match = match_transitions::double_answered(match, match_rules::kRivalDoubled, accepted);
    // Taken, the computer may not offer again and rolls.
    if (accepted) moveCubeToOwner(kCubeGlide);
    changeState(match.activeState);
}

void GameScene::continueAfterRound() {
    if (match.activeState != ROUND_OVER) return;
    dismissPopup(getChildByName(kRoundTable));
    hideRoundEndCaption();
    if (match_rules::match_decided(match.overallScore1, match.overallScore2,
                                   match.settings.finish_point)) {
        changeState(MATCH_OVER);
        return;
    }
    setBoardToInitialState();
    emptyTable();
    startNewTurn();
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
