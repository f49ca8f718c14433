// What each state of the match shows of the dice and the table's buttons:
// the state's row of the controls table, and the move buttons laid out by
// what is left to play.

#include "match/game_scene.h"
#include "match/match_controls.h"
#include "match/match_transitions.h"
#include "pieces/dice_3d.h"
#include "platform/engine/ui/button.h"
#include "widgets/ui_utils.h"

namespace {

// Hiding also disables the button, so visibility and touch handling change together.
void show(engine::Button* button, bool shown) {
    button->setVisible(shown);
    button->setEnabled(shown);
}

}  // namespace

// Moves only the first die of each pair, nodes 0 and 2, to the given fractions of the board's
// width at half its height; nodes 1 and 3 stay where they are.
void GameScene::placeFirstDice(float userX, float rivalX) {
    diceNodes[0]->setPosition3D(ui_utils::to_vec3(boardFraction(userX, 0.5f), 10));
    diceNodes[2]->setPosition3D(ui_utils::to_vec3(boardFraction(rivalX, 0.5f), 10));
}

// Works from the state passed in, which may differ from match.activeState: a declined double
// enters here as ROUND_FINISHED. A state without a row leaves dice, buttons and hint untouched.
void GameScene::adjustButtonsAndDiceForState(GAME_STATE state) {
    using match_controls::button_shown;
    using match_controls::dice_shown;
    const match_controls::controls* row = match_controls::controls_for(state);
    if (!row) return;
    if (row->placeDice) placeFirstDice(row->userFirstX, row->rivalFirstX);
    // Any value besides unchanged, hidden and shown leaves the first die standing alone.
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

// Reads legalMoves, the table's undo record and rewardedAdReady, so it has to run again whenever
// one of them changes, as it does when a reroll video is started.
void GameScene::layOutMoveButtons() {
    // With no legal move left, the turn can only be confirmed or undone, or its roll replaced.
    const bool confirm = legalMoves.empty();
    const bool undo = table.is_undo_available(OWNER_USER);
    const bool rerollShown = match.activeState == USER_MOVING && rewardedAdReady &&
                             match_transitions::reroll_allowed(match) && match.no_die_played();
    show(confirmButton, confirm);
    show(undoButton, undo);
    show(rerollButton, rerollShown);
    const auto placeX = [this](engine::Button* button, float x) {
        button->setPosition(boardFraction(x, 0.5f));
    };
    // A roll that cannot be played at all, with a video ready, gives confirm at 0.10 and reroll at
    // 0.27.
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
        // Reached with confirm and undo both shown and no reroll, or with all three hidden, when
        // the places do not matter.
        placeX(confirmButton, 0.17f);
        placeX(undoButton, 0.27f);
    }
}
