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
    match.position = board_layout::of(table);
    saved_match::save_board_layout(match.position);
}

void GameScene::saveDiceAndStates() {
    // The scene keeps the undo log in the table's form; the rest of the
    // match is its state as it stands.
    MatchState values = match;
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
        match.settings.finish_point, model::room_data::get_rooms(), match.settings.room_id);
    for (const std::string& fault : restored.faults) engine::log("saved match: %s", fault.c_str());

    // The settings are the match-settings record's, not the documents'.
    const model::game_settings settings = match.settings;
    const MatchState& values = restored.values;
    match = values;
    match.settings = settings;
    restoredSteps.clear();
    for (const MatchState::logged_step& step : values.userSteps) {
        restoredSteps.push_back(
            {nullptr, static_cast<unsigned>(step.from), static_cast<unsigned>(step.to), step.die});
    }
    roundResults = restored.rounds;

    // What was mended or started afresh is what the documents hold from now
    // on: a restart finds them sound.
    if (restored.plan != saved_match::resume_plan::resume || !restored.faults.empty()) {
        saved_match::save_board_layout(match.position);
        saved_match::save_dice_and_states(values);
        saved_match::save_round_results(roundResults);
    }
}

void GameScene::placeCheckers() {
    std::array<std::size_t, 2> used = {0, 0};
    for (unsigned place = 0; place < table::board_container::kStackCount; ++place) {
        for (const int owner : match.position.places[place]) {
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

// Clears the stacks but keeps the nodes in userCheckers and rivalCheckers. placeCheckers adds
// without clearing, so a table already laid out must be emptied before it is dealt again.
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
    match.position = board_layout::starting_position();
    saved_match::save_board_layout(match.position);
}
