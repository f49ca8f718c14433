// The player's touches on the table: drags and drops, taps with the step
// the chain of strategies picks, taps on a point's empty part, and the
// visible refusal of a touch that plays nothing.

#include <utility>
#include <vector>

#include "match/game_scene.h"
#include "match/match_transitions.h"
#include "pieces/checker_3d.h"
#include "platform/engine/event_dispatcher.h"
#include "platform/engine/event_listener.h"
#include "platform/engine/touch.h"
#include "services/sound_player.h"
#include "table/board_picture.h"

// Clears before lighting, because showAvailableMoves only adds highlights: what stays lit is the
// targets of the dragged checker alone.
void GameScene::onCheckerDragStarted(Checker3D* checker) {
    hideAvailableMoves();
    showAvailableMoves(table.get_place(checker));
}

// Searches the stacks upward from 0 and plays the first one that passes all three tests; a drop
// that passes none is refused. isMoveAvailable also accepts a target that takes several steps of
// one move, so a single drop can use more than one die.
void GameScene::onCheckerDropped(Checker3D* checker) {
    const engine::Vec2 at = checker->getPosition();
    for (unsigned place = 0; place < table::board_container::kStackCount; ++place) {
        if (table.is_point_available(checker->get_owner(), static_cast<int>(place)) &&
            isInDropArea(place, at) && isMoveAvailable(checker, place)) {
            playUserStep(checker, place);
            return;
        }
    }
    refuse(checker);
}

void GameScene::onCheckerTapped(Checker3D* checker) {
    // A short, quick drag is still aimed at where it ends.
    if (checker->getTravel() > table::picture::kCheckerDiameter * boardRect.size.width) {
        onCheckerDropped(checker);
    } else {
        playScriptedStep(checker);
    }
}

// Plays a tap without a target: the mover picks among the opening steps of legalMoves, which
// moveMade has already turned into stack numbers, so they compare directly with the checker's
// place.
void GameScene::playScriptedStep(Checker3D* checker) {
    const int place = static_cast<int>(table.get_place(checker));
    // The scripted step is chosen among the first steps of the legal moves,
    // so it is always one this checker can play now.
    std::vector<BackgammonMove> firstSteps;
    for (const BackgammonMove& move : legalMoves) {
        if (move.steps.empty()) continue;
        BackgammonMove first;
        first.appendMove(move.steps.front());
        firstSteps.push_back(first);
    }
    const BackgammonMove::Step step = mover.move(place, match.roll(), firstSteps);
    // The pick covers every checker that can open a move, so it may start elsewhere; then the
    // tapped checker is refused rather than another one moved.
    if (step[0] == place && isMoveAvailable(checker, static_cast<unsigned>(step[1]))) {
        playUserStep(checker, static_cast<unsigned>(step[1]));
    } else {
        refuse(checker);
    }
}

// Handles a tap inside a place's area but off the checkers. The first area that holds the point
// ends the search, even when its stack is empty and nothing happens. A top checker made touchable
// by showAvailableCheckers plays; a user checker that cannot open a move is only nudged.
void GameScene::onTableTapped(const engine::Vec2& at) {
    if (match.activeState != USER_MOVING && match.activeState != USER_OPENING_MOVE) return;
    for (unsigned place = 0; place <= table::board_container::kUserHitTrack; ++place) {
        if (!placeArea(place).containsPoint(at)) continue;
        const auto& stack = table.stacks[place];
        Checker3D* top = stack.empty() ? nullptr : asChecker(stack.back());
        if (top && top->isTouchable()) {
            playScriptedStep(top);
        } else if (top && top->get_owner() == OWNER_USER) {
            top->nudge();
        }
        return;
    }
}

void GameScene::installTableTouches() {
    auto* touches = engine::EventListenerTouchOneByOne::create();
    // Below every checker, button and popup: only what they leave comes here.
    touches->onTouchBegan = [this](engine::Touch*, engine::Event*) {
        return match.activeState == USER_MOVING || match.activeState == USER_OPENING_MOVE;
    };
    touches->onTouchEnded = [this](engine::Touch* touch, engine::Event*) {
        const engine::Vec2 start = convertToNodeSpace(touch->getStartLocation());
        const engine::Vec2 end = convertToNodeSpace(touch->getLocation());
        // Measured from start to end in this node's space, so a swipe longer than one checker's
        // width is not taken for a tap.
        if (start.distance(end) <= table::picture::kCheckerDiameter * boardRect.size.width)
            onTableTapped(end);
    };
    engine::EventDispatcher::getInstance().addEventListenerWithSceneGraphPriority(touches, this);
}

void GameScene::refuse(Checker3D* checker) {
    putBack(checker);
    checker->nudge();
}

void GameScene::playUserStep(Checker3D* checker, unsigned target) {
    // Both values must be read before table.move, which changes the stacks they describe.
    const bool entering = table.get_place(checker) == table::board_container::kUserHitTrack;
    const std::size_t rivalOnBar = table.stacks[table::board_container::kRivalHitTrack].size();
    std::vector<int> diceLeft = table.move(checker, target, match.playableDice);
    // No die used up means the table did not play the step. With 6 and 3 to play, a step of 3
    // leaves one die against two and goes on; two against two is refused.
    if (diceLeft.size() == match.playableDice.size()) {
        refuse(checker);
        return;
    }
    if (entering) {
        SoundPlayer::playSoundEffect(SOUND_ENTER, 0.5f, false, 1.0f);
    } else {
        playMoveSound();
    }
    // The rival's hit track can only have grown through this step, so the hit sound follows the
    // move or entry sound.
    if (table.stacks[table::board_container::kRivalHitTrack].size() > rivalOnBar) {
        SoundPlayer::playSoundEffect(SOUND_HIT, 0.5f, false, 1.0f);
    }
    userMoveChanged(
        match_transitions::step_played(match, std::move(diceLeft), table.current_board_state()));
}

// Returning the checker also ends the narrowed view of a drag: the highlights go back to the
// targets of all legal moves.
void GameScene::putBack(Checker3D* checker) {
    table.put_back(checker);
    hideAvailableMoves();
    showAvailableMoves(kAllTargets);
}
