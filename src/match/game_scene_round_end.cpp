// The end of a round (scoring, the record of the round, the round table)
// and of the match (the end screen).

#include <utility>

#include "match/game_scene.h"
#include "match/match_links.h"
#include "match/saved/saved_match_documents.h"
#include "model/room_data.h"
#include "model/storage/document_batch.h"
#include "platform/engine/ui/button.h"
#include "services/sound_player.h"
#include "services/tpm.h"
#include "widgets/info_bar/ig_player_bar.h"
#include "widgets/info_bar/score_bar.h"

void GameScene::scoreRound(match_rules::round_end how) {
    const BOARD_STATE board =
        how == match_rules::round_end::borne_off ? table.current_board_state() : BOARD_IN_PLAY;
    const match_rules::round_points points = match_rules::score_round(how, board, doublingDiceFace);
    roundResults.emplace_back(
        points.state, doublingDiceFace,
        saved_match::room_factor(model::room_data::get_rooms(), gameData.room_id));
    overallScore1 += points.user;
    overallScore2 += points.rival;
    doubles1 = playerDiceAndDoubles2;
    doubles2 = agentDiceAndDoubles2;
    diceTotals1 = playerDiceAndDoubles1;
    diceTotals2 = agentDiceAndDoubles1;
    turnScore1 = points.user;
    turnScore2 = points.rival;
    updateScoreBar();

    // The match documents and the statistics learn of the round together: a
    // match stopped at any moment either resumes before the round's end or
    // on the round table with the round counted exactly once.
    {
        const storage::document_batch round;
        activeState = ROUND_OVER;
        saveDiceAndStates();
        saveBoard();
        saveResults();
        if (overallScore1 >= gameData.finish_point) stats.game_finish(true);
        stats.round_finish(static_cast<BOARD_STATE>(points.state));
    }
    changeState(ROUND_OVER);
}

void GameScene::updateScoreBar() {
    if (auto* bar = dynamic_cast<info_bar::ScoreBar*>(getChildByName("scoreBar"))) {
        bar->updateScores(overallScore1, overallScore2);
    }
}

std::vector<model::user_gen_info> GameScene::barProfiles() const {
    return {userBar ? userBar->getRawData() : model::user_gen_info{},
            rivalBar ? rivalBar->getRawData() : rivalProfile};
}

void GameScene::openRoundTable() {
    if (activeState != ROUND_OVER || getChildByName("roundTable")) return;
    std::vector<std::pair<int, int>> rows = {{turnScore1, turnScore2},
                                             {diceTotals1, diceTotals2},
                                             {doubles1, doubles2},
                                             {overallScore1, overallScore2}};
    TarnBaseLayer* roundTable = MatchLinks::installed().roundTable.make(
        std::move(rows), barProfiles(), [this](engine::Button* button) { buttonPressed(button); });
    if (!roundTable) return;
    roundTable->setName("roundTable");
    SoundPlayer::playSoundEffect(SOUND_ROUND_RESULT, 0.5f, false, 1.0f);
    addChild(roundTable, POPUP_Z_ORDER);
    roundTable->setCameraMask(POPUP_CAMERA_MASK, true);
    showRoundEndCaption();
}

void GameScene::openEndScreen() {
    // The end screen pays as it is built; the payout and the closing of the
    // saved match land together, so a match killed here is never paid twice.
    const storage::document_batch matchEnd;
    const bool won = overallScore1 > overallScore2;
    TarnBaseLayer* screen = MatchLinks::installed().endScreen.make(
        {overallScore1, overallScore2}, roundResults, barProfiles(), gameData.bet,
        [this](engine::Button* button) { buttonPressed(button); });
    if (screen) {
        addChild(screen, POPUP_Z_ORDER);
        screen->setCameraMask(POPUP_CAMERA_MASK, true);
    }
    SoundPlayer::playSoundEffect(won ? SOUND_GAME_WON : SOUND_GAME_LOST, 0.5f, false, 1.0f);
    tpm::logGameEnd(won ? 1 : 0, gameData.finish_point);
    setDefaults();
}
