// The saved match: what the scene writes at its save points, how it is
// restored on creation, and the documents of a new match.

#include <array>

#include "match/game_scene.h"
#include "match/saved/saved_match_documents.h"
#include "model/room_data.h"
#include "model/saved_game_data.h"
#include "model/storage/document_batch.h"
#include "model/storage/storage.h"
#include "pieces/checker_3d.h"
#include "platform/services/log.h"

void GameScene::saveBoard() {
    saved_match::board_layout layout;
    for (std::size_t place = 0; place < table.stacks.size(); ++place) {
        for (const table::checker_handle* checker : table.stacks[place]) {
            layout.places[place].push_back(checker->get_owner());
        }
    }
    saved_match::save_board_layout(layout);
}

void GameScene::saveDiceAndStates() {
    saved_match::dice_and_states values;
    values.doublingDiceFace = doublingDiceFace;
    // Before the first roll of a round the dice of the last one stand.
    if (dice.size() == 2) values.dice = {dice[0], dice[1]};
    values.activeState = activeState;
    values.lastDoubledPlayer = lastDoubledPlayer;
    values.numberOfRerolls = numberOfRerolls;
    values.playerDiceAndDoubles1 = playerDiceAndDoubles1;
    values.playerDiceAndDoubles2 = playerDiceAndDoubles2;
    values.agentDiceAndDoubles1 = agentDiceAndDoubles1;
    values.agentDiceAndDoubles2 = agentDiceAndDoubles2;
    values.overallScore1 = overallScore1;
    values.overallScore2 = overallScore2;
    values.doubles1 = doubles1;
    values.doubles2 = doubles2;
    values.diceTotals1 = diceTotals1;
    values.diceTotals2 = diceTotals2;
    values.turnScore1 = turnScore1;
    values.turnScore2 = turnScore2;
    values.rivalProfile = rivalProfile;
    values.playableDice = playableDice;
    if (activeState == USER_MOVING || activeState == USER_OPENING_MOVE) {
        for (const table::user_move& step : table.moves) {
            values.userSteps.push_back(
                {static_cast<int>(step.from), static_cast<int>(step.to), step.die});
        }
    }
    const bool rivalRolled =
        activeState == RIVAL_OPENING_MOVE || (activeState == RIVAL_TURN && !playableDice.empty());
    if (rivalRolled) values.rivalSteps = rivalMove;
    saved_match::save_dice_and_states(values);
}

void GameScene::saveMatch() {
    // Apart, a kill between the two would pair one turn's position with
    // another turn's dice.
    const storage::document_batch turn;
    saveBoard();
    saveDiceAndStates();
}

void GameScene::saveResults() {
    saved_match::save_round_results(roundResults);
}

void GameScene::setValues() {
    model::saved_game_data open;
    open.active = true;
    open.save();

    engine::log("%s", FileOperation::readFromFile(saved_match::kDiceStatesDocument, false).c_str());
    saved_match::restored_match restored = saved_match::restore(
        gameData.finish_point, model::room_data::get_rooms(), gameData.room_id);
    for (const std::string& fault : restored.faults) engine::log("saved match: %s", fault.c_str());

    const saved_match::dice_and_states& values = restored.values;
    lastDoubledPlayer = values.lastDoubledPlayer;
    playerDiceAndDoubles1 = values.playerDiceAndDoubles1;
    playerDiceAndDoubles2 = values.playerDiceAndDoubles2;
    agentDiceAndDoubles1 = values.agentDiceAndDoubles1;
    agentDiceAndDoubles2 = values.agentDiceAndDoubles2;
    doublingDiceFace = values.doublingDiceFace;
    dice = {values.dice[0], values.dice[1]};
    activeState = static_cast<GAME_STATE>(values.activeState);
    numberOfRerolls = values.numberOfRerolls;
    overallScore1 = values.overallScore1;
    overallScore2 = values.overallScore2;
    diceTotals1 = values.diceTotals1;
    diceTotals2 = values.diceTotals2;
    turnScore1 = values.turnScore1;
    turnScore2 = values.turnScore2;
    doubles1 = values.doubles1;
    doubles2 = values.doubles2;
    rivalProfile = values.rivalProfile;
    playableDice = values.playableDice;
    rivalMove = values.rivalSteps;
    restoredSteps.clear();
    for (const saved_match::logged_step& step : values.userSteps) {
        restoredSteps.push_back(
            {nullptr, static_cast<unsigned>(step.from), static_cast<unsigned>(step.to), step.die});
    }
    roundResults = restored.rounds;

    // What was mended or started afresh is what the documents hold from now
    // on, so the table below is laid out from a sound position.
    if (restored.plan != saved_match::resume_plan::resume || !restored.faults.empty()) {
        saved_match::save_board_layout(restored.layout);
        saved_match::save_dice_and_states(values);
        saved_match::save_round_results(roundResults);
    }
}

void GameScene::placeCheckers() {
    std::optional<saved_match::board_layout> saved = saved_match::read_board_layout();
    if (!saved) {
        engine::log("saved match: no sound position to lay out; the starting position stands");
        saved = saved_match::board_layout::starting_position();
    }
    std::array<std::size_t, 2> used = {0, 0};
    for (unsigned place = 0; place < table::board_container::STACK_COUNT; ++place) {
        for (const int owner : saved->places[place]) {
            if (!is_side(owner)) continue;
            const std::vector<Checker3D*>& side =
                owner == OWNER_USER ? userCheckers : rivalCheckers;
            std::size_t& next = used[static_cast<std::size_t>(owner)];
            if (next >= side.size()) continue;
            table.add(side[next++], place);
            if (table::geometry::is_collect_track(place))
                drawPointLayout(table.stacks[place], place);
        }
        if (!table::geometry::is_collect_track(place)) drawPointLayout(table.stacks[place], place);
    }
}

void GameScene::emptyTable() {
    for (table::board_container::stack& stack : table.stacks) stack.clear();
}

void GameScene::setDefaults() {
    model::saved_game_data closed;
    closed.active = false;
    closed.save();
    saved_match::save_new_match(tests::get_ugi());
}

void GameScene::setBoardToInitialState() {
    saved_match::save_board_layout(saved_match::board_layout::starting_position());
}
