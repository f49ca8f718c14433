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
    // The scene keeps the last roll and the undo log in its own forms; the
    // rest of the match is its state as it stands.
    MatchState values = match;
    // Before the first roll of a round the dice of the last one stand.
    values.dice = dice.size() == 2 ? std::array<int, 2>{dice[0], dice[1]} : MatchState().dice;
    values.userSteps.clear();
    if (match.activeState == USER_MOVING || match.activeState == USER_OPENING_MOVE) {
        for (const table::user_move& step : table.moves) {
            values.userSteps.push_back(
                {static_cast<int>(step.from), static_cast<int>(step.to), step.die});
        }
    }
    const bool rivalRolled = match.activeState == RIVAL_OPENING_MOVE ||
                             (match.activeState == RIVAL_TURN && !match.playableDice.empty());
    values.rivalSteps = rivalRolled ? match.rivalSteps : std::vector<MatchState::rival_step>{};
    saved_match::save_dice_and_states(values);
    recorder.save();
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

    const MatchState& values = restored.values;
    match = values;
    dice = {values.dice[0], values.dice[1]};
    restoredSteps.clear();
    for (const MatchState::logged_step& step : values.userSteps) {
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
