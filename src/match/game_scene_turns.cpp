// The player's turn on the table: his dice tumbling, the legal moves and
// their targets, and what the dice and the player bars show.

#include <algorithm>
#include <memory>
#include <utility>

#include "match/game_scene.h"
#include "pieces/checker_3d.h"
#include "pieces/dice_3d.h"
#include "platform/engine/sprite.h"
#include "platform/services/random.h"
#include "services/sound_player.h"
#include "widgets/info_bar/ig_player_bar.h"

namespace {

// Highlights are switched by opacity alone: this value lights one, 0 in hideAvailableMoves puts it
// out.
constexpr std::uint8_t kHighlightShown = 200;

// The targets one checker standing on `place` can reach in one drop along
// the move: the first step must start there, every later step continues
// the same checker's path.
template <typename Visit>
void forEachReachableTarget(const BackgammonMove& move, int place, Visit visit) {
    // With steps 12 to 9 and 9 to 4, a checker on 12 visits 9 and then 4. With 12 to 9 and 20 to
    // 16 it visits 9 and stops, as the second step belongs to another checker.
    int at = place;
    for (const BackgammonMove::Step& step : move.steps) {
        if (step[0] != at) return;
        visit(step[1]);
        at = step[1];
    }
}

}  // namespace

void GameScene::rollDice(OWNER_ID side, int first, int second,
                         std::function<void(int, int)> onRolled) {
    // diceNodes holds the user's pair at 0 and 1 and the other side's at 2 and 3.
    const std::size_t pairStart = side == OWNER_USER ? 0 : 2;
    const std::pair<Dice3D*, int> pair[2] = {{diceNodes[pairStart], first},
                                             {diceNodes[pairStart + 1], second}};
    // The landing callback is copied into both dice, so the count has to be shared; a count held
    // by value would stand at one in each copy and onRolled would not run.
    auto landings = std::make_shared<int>(0);
    const auto landed = [onRolled, landings, first, second](int) {
        if (++*landings == 2 && onRolled) onRolled(first, second);
    };
    for (const auto& [die, face] : pair) {
        die->setVisible(true);
        die->animateToFace(face, landed);
    }
}

void GameScene::showUserRoll(std::function<void(int, int)> onRolled) {
    adjustButtonsAndDiceForState(USER_ROLLING);
    SoundPlayer::playSoundEffect(SOUND_THROW_DICE, 0.5f, false, 1.0f);
    rollDice(OWNER_USER, match.dice[0], match.dice[1], std::move(onRolled));
}

// Rebuilds all that depends on the dice left: legal moves, highlights, touchable checkers,
// buttons, pips and dice tints. The old highlights and touchable flags are cleared first, since
// the show methods only add to them.
void GameScene::moveMade() {
    hideAvailableMoves();
    hideAvailableCheckers();
    legalMoves = agent.rollDiceOverForPlayer(match.roll(), match.playableDice, table);
    // With a checker on the hit track the user enters one checker at a time.
    const bool entering = std::any_of(legalMoves.begin(), legalMoves.end(), [](const auto& move) {
        return !move.steps.empty() && move.steps.front()[0] == BackgammonMove::BAR;
    });
    // Cuts each entering move down to its first step, so bar to 20 followed by 20 to 14 offers 20
    // alone. Otherwise isMoveAvailable would accept a drop on 14 while other checkers may still
    // wait on the track.
    if (entering) {
        std::vector<BackgammonMove> entries;
        for (const BackgammonMove& move : legalMoves) {
            if (move.steps.empty() || move.steps.front()[0] != BackgammonMove::BAR) continue;
            BackgammonMove entry;
            entry.appendMove(move.steps.front());
            entries.push_back(entry);
        }
        legalMoves = std::move(entries);
    }
    // From here on legalMoves holds stack numbers of the table instead of the engine's places.
    // This has to follow the test against BAR, which is an engine place, and precede the
    // highlights, which are indexed by stack.
    for (BackgammonMove& move : legalMoves) {
        for (BackgammonMove::Step& step : move.steps) {
            step[0] = static_cast<int>(table::geometry::stack_of_place(OWNER_USER, step[0]));
            step[1] = static_cast<int>(table::geometry::stack_of_place(OWNER_USER, step[1]));
        }
    }
    showAvailableMoves(kAllTargets);
    showAvailableCheckers();
    adjustButtonsAndDiceForState(getActiveState());
    updatePoints();
    updateDice(OWNER_USER);
    if (match.activeState != USER_MOVING && match.activeState != USER_OPENING_MOVE) return;
    // Shown only while the whole roll is unplayed; dice left over after a played step bring no
    // message.
    if (legalMoves.empty() && match.no_die_played()) showMessage("MSG_NO_MOVE");
    // Every step is kept as it is played: a restart shows the board as it was.
    saveMatch();
}

// A target counts if this checker reaches it at any point along a legal move, not just at the
// move's end. The test needs legalMoves in stack numbers, as moveMade leaves it.
bool GameScene::isMoveAvailable(Checker3D* checker, unsigned target) const {
    const int place = static_cast<int>(table.get_place(checker));
    bool reachable = false;
    for (const BackgammonMove& move : legalMoves) {
        forEachReachableTarget(move, place, [&](int reached) {
            if (reached == static_cast<int>(target)) reachable = true;
        });
    }
    return reachable;
}

void GameScene::showAvailableMoves(unsigned place) {
    const auto highlight = [this](int target) {
        // Targets without a highlight sprite of their own are skipped instead of indexing past the
        // vector.
        if (target >= 0 && static_cast<std::size_t>(target) < pointHighlights.size()) {
            pointHighlights[static_cast<std::size_t>(target)]->setOpacity(kHighlightShown);
        }
    };
    for (const BackgammonMove& move : legalMoves) {
        if (place == kAllTargets) {
            // The general view lights the landing places of later steps too, whichever checker
            // makes them.
            for (const BackgammonMove::Step& step : move.steps) highlight(step[1]);
        } else {
            forEachReachableTarget(move, static_cast<int>(place), highlight);
        }
    }
}

void GameScene::hideAvailableMoves() {
    for (engine::Sprite* highlight : pointHighlights) highlight->setOpacity(0);
}

// Only the source of a move's first step counts, and only the top checker there: a checker that
// could move just as a second step stays untouchable until the moves are worked out again.
void GameScene::showAvailableCheckers() {
    for (const BackgammonMove& move : legalMoves) {
        if (move.steps.empty()) continue;
        const int source = move.steps.front()[0];
        if (source < 0 || source >= static_cast<int>(table::board_container::kStackCount)) continue;
        const auto& stack = table.stacks[static_cast<std::size_t>(source)];
        if (Checker3D* top = stack.empty() ? nullptr : asChecker(stack.back())) {
            top->touchable(true);
        }
    }
}

void GameScene::hideAvailableCheckers() {
    for (Checker3D* checker : userCheckers) checker->touchable(false);
    for (Checker3D* checker : rivalCheckers) checker->touchable(false);
}

// Adds up the pips each checker still has to travel from its present stack; an owner that is
// neither side gives 0.
int GameScene::getBoardPoint(OWNER_ID side) const {
    const std::vector<Checker3D*>* checkers = side == OWNER_USER    ? &userCheckers
                                              : side == OWNER_RIVAL ? &rivalCheckers
                                                                    : nullptr;
    if (!checkers) return 0;
    int pips = 0;
    for (const Checker3D* checker : *checkers) {
        pips += table::geometry::pips_on_stack(side, table.get_place(checker));
    }
    return pips;
}

void GameScene::updatePoints() {
    if (userBar) userBar->updatePoints(getBoardPoint(OWNER_USER));
    if (rivalBar) rivalBar->updatePoints(getBoardPoint(OWNER_RIVAL));
}

void GameScene::updateDice(OWNER_ID side) {
    if (side != OWNER_USER) return;
    const std::size_t left = match.playableDice.size();
    int first = Dice3D::TINT_PLAIN;
    int second = Dice3D::TINT_PLAIN;
    // A double is four plays shown on two dice, the first die standing for the first two. With 3
    // left the first is half used, with 2 it is used and the second still plain, with 1 the second
    // is half used, with 0 both are used.
    if (match.dice[0] == match.dice[1]) {
        first = left >= 4   ? Dice3D::TINT_PLAIN
                : left == 3 ? Dice3D::TINT_HALF_USED
                            : Dice3D::TINT_USED;
        second = left >= 2   ? Dice3D::TINT_PLAIN
                 : left == 1 ? Dice3D::TINT_HALF_USED
                             : Dice3D::TINT_USED;
    } else if (left == 1) {
        // The remaining value tells which die was played: after a roll of 5 and 3 with 3 left, the
        // first is tinted as used. With both left, neither branch applies and both stay plain.
        const bool secondLeft = match.playableDice.front() == match.dice[1];
        first = secondLeft ? Dice3D::TINT_USED : Dice3D::TINT_PLAIN;
        second = secondLeft ? Dice3D::TINT_PLAIN : Dice3D::TINT_USED;
    } else if (left == 0) {
        first = second = Dice3D::TINT_USED;
    }
    diceNodes[0]->tintTo(first, 0.3f);
    diceNodes[1]->tintTo(second, 0.3f);
}

void GameScene::playMoveSound() {
    // The random offset is added to SOUND_MOVE1, so the move sounds must stay next to each other
    // in the enum.
    SoundPlayer::playSoundEffect(static_cast<SoundNames>(SOUND_MOVE1 + engine::random(0, 2)), 0.5f,
                                 false, 1.0f);
}
