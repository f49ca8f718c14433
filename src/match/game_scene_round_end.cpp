// The end of a round (scoring, the record of the round, the round table)
// and of the match (the end screen).

#include <utility>

#include "match/game_scene.h"
#include "match/match_links.h"
#include "match/match_transitions.h"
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
    const model::round_result round = match_transitions::finish_round(
        match, how, board,
        saved_match::room_factor(model::room_data::get_rooms(), match.settings.room_id));
    roundResults.push_back(round);
    recorder.game_over(match.turnScore1, match.turnScore2);
    updateScoreBar();

    // The match documents and the statistics learn of the round together: a
    // match stopped at any moment either resumes before the round's end or
    // on the round table with the round counted exactly once.
    {
        const storage::document_batch together;
        saveDiceAndStates();
        saveBoard();
        saveResults();
        if (match.overallScore1 >= match.settings.finish_point) {
            stats.game_finish(true);
            stats.level_match_won(rivalLevel);
        }
        stats.round_finish(static_cast<BOARD_STATE>(round.state));
        stats.level_round_finish(rivalLevel, match.turnScore1 > 0);
    }
}

void GameScene::updateScoreBar() {
    if (auto* bar = dynamic_cast<info_bar::ScoreBar*>(getChildByName("scoreBar"))) {
        bar->updateScores(match.overallScore1, match.overallScore2);
    }
}

std::vector<model::user_gen_info> GameScene::barProfiles() const {
    return {userBar ? userBar->getRawData() : model::user_gen_info{},
            rivalBar ? rivalBar->getRawData() : match.rivalProfile};
}

void GameScene::openRoundTable() {
    if (match.activeState != ROUND_OVER || getChildByName(kRoundTable)) return;
    std::vector<std::pair<int, int>> rows = {{match.turnScore1, match.turnScore2},
                                             {match.diceTotals1, match.diceTotals2},
                                             {match.doubles1, match.doubles2},
                                             {match.overallScore1, match.overallScore2}};
    TarnBaseLayer* roundTable =
        MatchLinks::installed().roundTable.make(std::move(rows), barProfiles(), onButton);
    if (!roundTable) return;
    roundTable->setName(kRoundTable);
    SoundPlayer::playSoundEffect(SOUND_ROUND_RESULT, 0.5f, false, 1.0f);
    addChild(roundTable, kPopupZOrder);
    roundTable->setCameraMask(kPopupCameraMask, true);
    showRoundEndCaption();
}

void GameScene::openEndScreen() {
    // The end screen pays as it is built; the payout and the closing of the
    // saved match land together, so a match killed here is never paid twice.
    const storage::document_batch matchEnd;
    const bool won = match.overallScore1 > match.overallScore2;
    TarnBaseLayer* screen = MatchLinks::installed().endScreen.make(
        {match.overallScore1, match.overallScore2}, roundResults, barProfiles(), match.settings.bet,
        onButton);
    if (screen) {
        addChild(screen, kPopupZOrder);
        screen->setCameraMask(kPopupCameraMask, true);
    }
    SoundPlayer::playSoundEffect(won ? SOUND_GAME_WON : SOUND_GAME_LOST, 0.5f, false, 1.0f);
    tpm::logGameEnd(won ? 1 : 0, match.settings.finish_point);
    if (recorder.finish_match(false)) stats.count_dice(recorder.current());
    setDefaults();
}
