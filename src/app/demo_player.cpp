/*
 * Plays the player's side by sending made-up touches through the engine's input. A repeating tick
 * looks at the running scene and takes the first thing that applies: start a match from the menu,
 * answer a popup, leave the end screen, or play a turn. It keeps no plan between ticks, only the
 * count of finished matches, so a button not yet ready is looked for again at the next tick. Moves
 * come from the match's own agent and are checked against its legal moves before a checker is
 * touched.
 */
#include "app/demo_player.h"

#include <algorithm>
#include <utility>

#include "match/double_offer_popups.h"
#include "match/game_scene.h"
#include "pieces/checker_3d.h"
#include "platform/engine/director.h"
#include "platform/engine/platform_input.h"
#include "platform/engine/scene.h"
#include "platform/engine/scheduler.h"
#include "platform/engine/sprite.h"
#include "platform/engine/ui/button.h"
#include "rules/mover.h"
#include "shell/menu_scene.h"
#include "table/board_geometry.h"

namespace app {

namespace {

constexpr const char* kTickKey = "demo player";
// The same id on Began, Moved and Ended makes them one touch.
constexpr int kDemoTouchId = 7;
// More moves than a tap allows: the checker is dragged.
constexpr int kDragMoves = Checker3D::kTapMoveLimit + 2;
// The demo doubles when clearly ahead in the race and takes a double unless
// clearly behind.
constexpr float kOfferBelow = 0.85f;
// Both limits are shares of the rival's count, where lower is better: against 100, the demo offers
// below 85 and takes up to 115.
constexpr float kTakeUpTo = 1.15f;

// A shown, enabled button with the tag below the node.
engine::Button* findButton(engine::Node* node, int tag) {
    // A hidden node rules out everything below it, and null is accepted so that callers can pass
    // on a failed lookup.
    if (!node || !node->isVisible()) return nullptr;
    if (auto* button = dynamic_cast<engine::Button*>(node)) {
        if (button->getTag() == tag && button->isEnabled()) return button;
    }
    for (engine::Node* child : node->getChildren()) {
        if (engine::Button* found = findButton(child, tag)) return found;
    }
    return nullptr;
}

// False means that no touch was sent, so the caller may try something else. Null is accepted for
// the result of findButton.
bool tapIfShown(engine::Button* button) {
    if (!button || !button->isVisibleInTree() || !button->isEnabled()) return false;
    tapOn(button);
    return true;
}

// World y grows upwards and pixel y downwards, hence the flip; one scale, taken from the width,
// serves both axes. With a 1000x500 design area and a viewport 2000 wide at (0, 100), the point
// (10, 490) lands on pixel (20, 120).
engine::Vec2 pixelOf(const engine::Vec2& world) {
    const engine::Director& director = engine::Director::getInstance();
    const engine::Rect viewport = director.getViewportInPixels();
    const float scale = viewport.size.width / director.getWinSize().width;
    return {viewport.origin.x + world.x * scale,
            viewport.origin.y + (director.getWinSize().height - world.y) * scale};
}

// The bounding box is in the parent's coordinates, so the parent does the conversion; without one,
// the centre is used as it is.
engine::Vec2 worldCentreOf(const engine::Node* node) {
    const engine::Rect box = node->getBoundingBox();
    const engine::Vec2 centre(box.getMidX(), box.getMidY());
    return node->getParent() ? node->getParent()->convertToWorldSpace(centre) : centre;
}

// The first step of `move` in the table's numbering.
BackgammonMove::Step firstStepOnTable(const BackgammonMove& move) {
    // `move` must have at least one step; playStep checks this before calling.
    BackgammonMove::Step step = move.steps.front();
    step[0] = static_cast<int>(table::geometry::stack_of_place(OWNER_USER, step[0]));
    step[1] = static_cast<int>(table::geometry::stack_of_place(OWNER_USER, step[1]));
    return step;
}

bool isLegalFirstStep(const std::vector<BackgammonMove>& moves, const BackgammonMove::Step& step) {
    return std::any_of(moves.begin(), moves.end(), [&step](const BackgammonMove& move) {
        return !move.steps.empty() && move.steps.front()[0] == step[0] &&
               move.steps.front()[1] == step[1];
    });
}

}  // namespace

engine::Vec2 screenPointOf(const engine::Node* node) {
    return pixelOf(worldCentreOf(node));
}

void tapOn(const engine::Node* node) {
    const engine::Vec2 at = screenPointOf(node);
    engine::PlatformInput::touch(engine::TouchPhase::Began, kDemoTouchId, at.x, at.y);
    engine::PlatformInput::touch(engine::TouchPhase::Ended, kDemoTouchId, at.x, at.y);
}

// The points are spread evenly and the last one is the target itself: with 4 moves they lie at
// 1/4, 1/2, 3/4 and the end. The touch is therefore already on the target when it is lifted.
void dragTo(const engine::Node* node, const engine::Vec2& worldTarget, int moves) {
    const engine::Vec2 from = screenPointOf(node);
    const engine::Vec2 to = pixelOf(worldTarget);
    engine::PlatformInput::touch(engine::TouchPhase::Began, kDemoTouchId, from.x, from.y);
    for (int i = 1; i <= moves; ++i) {
        const float share = static_cast<float>(i) / static_cast<float>(moves);
        engine::PlatformInput::touch(engine::TouchPhase::Moved, kDemoTouchId,
                                     from.x + (to.x - from.x) * share,
                                     from.y + (to.y - from.y) * share);
    }
    engine::PlatformInput::touch(engine::TouchPhase::Ended, kDemoTouchId, to.x, to.y);
}

DemoPlayer::DemoPlayer(float pause, int matches, std::function<void()> finished)
    : pause_(pause), matches_(matches), finished_(std::move(finished)) {}

DemoPlayer::~DemoPlayer() {
    // The scheduled lambda holds `this`, so it must be gone before the object is.
    engine::Scheduler::getInstance().unschedule(kTickKey, this);
}

void DemoPlayer::start() {
    engine::Scheduler::getInstance().schedule([this](float) { tick(); }, this, pause_,
                                              engine::Scheduler::kRepeatForever, pause_, false,
                                              kTickKey);
}

void DemoPlayer::tick() {
    engine::Scene* scene = engine::Director::getInstance().getRunningScene();
    if (!scene) return;
    auto* match = dynamic_cast<GameScene*>(scene->getChildByName("gameScene"));
    if (!match) {
        // The menu: the next match is the one "play now" picks.
        tapIfShown(findButton(scene, MenuScene::PLAY_NOW_TAG));
        return;
    }
    // Popups come before the turn, so an offer is answered before the buttons of the table are
    // considered.
    if (answerPopups(match, *match)) return;
    if (leaveEndScreen(match)) return;
    playTurn(*match);
}

bool DemoPlayer::answerPopups(engine::Node* layer, GameScene& match) {
    for (engine::Node* child : layer->getChildren()) {
        if (!dynamic_cast<RequestDoublePopup*>(child) || !child->isVisible()) continue;
        // With the rival at 100, an own count of 110 takes the double and 120 turns it down.
        const bool take = static_cast<float>(match.getBoardPoint(OWNER_USER)) <=
                          kTakeUpTo * static_cast<float>(match.getBoardPoint(OWNER_RIVAL));
        return tapIfShown(findButton(child, take ? GameScene::TAG_ACCEPT : GameScene::TAG_REJECT));
    }
    // Returns true even when the button is not there yet: the round is over, so there is nothing
    // else to do in this tick.
    if (match.getActiveState() == ROUND_OVER) {
        tapIfShown(findButton(layer->getChildByName("roundTable"), GameScene::kTagContinue));
        return true;
    }
    return false;
}

bool DemoPlayer::leaveEndScreen(engine::Node* layer) {
    auto* match = static_cast<GameScene*>(layer);
    if (match->getActiveState() != MATCH_OVER) return false;
    // Several ticks can pass on one end screen; remembering the match keeps the later ones from
    // counting it again.
    if (countedEndScreen_ != match) {
        countedEndScreen_ = match;
        ++finishedMatches_;
    }
    // No button is tapped once the number is reached, so with matches_ at 3 no fourth match is
    // started from here.
    if (matches_ > 0 && finishedMatches_ >= matches_) {
        // Emptied before the call, so further ticks on this end screen do not run it a second
        // time.
        if (finished_) std::exchange(finished_, nullptr)();
        return true;
    }
    tapIfShown(findButton(layer, GameScene::TAG_PLAY_AGAIN));
    return true;
}

bool DemoPlayer::playTurn(GameScene& match) {
    switch (match.getActiveState()) {
        case ROUND_START:
            return tapIfShown(match.getRollButton());
        case USER_TURN: {
            const int own = match.getBoardPoint(OWNER_USER);
            const int other = match.getBoardPoint(OWNER_RIVAL);
            // With counts of 80 against 100 the demo offers, with 90 it does not. When the double
            // button cannot be tapped, the turn goes on to the roll.
            if (static_cast<float>(own) < kOfferBelow * static_cast<float>(other) &&
                tapIfShown(match.getDoubleButton())) {
                return true;
            }
            return tapIfShown(match.getRollButton());
        }
        case USER_MOVING:
        case USER_OPENING_MOVE:
            // With no legal move left, the turn only waits to be confirmed.
            if (match.getLegalMoves().empty()) return tapIfShown(match.getConfirmButton());
            return playStep(match);
        default:
            return false;
    }
}

// Plays one step only; the rest of the move is chosen afresh at later ticks from the table and
// dice as they then stand. `legal` must not be empty, which playTurn has checked.
bool DemoPlayer::playStep(GameScene& match) {
    const table::board_container& table = match.getTable();
    const std::vector<BackgammonMove>& legal = match.getLegalMoves();
    AIAgent& agent = match.getAgent();
    const auto candidates =
        agent.rollDiceOverForPlayer(match.getDice(), match.getPlayableDice(), table);
    const BackgammonMove chosen = agent.getActionConsideringIncludedRules(
        candidates, table.get_board_map(), table.get_hit_map(), table.get_collect_map(),
        match.getDice(), OWNER_USER);
    BackgammonMove::Step step =
        chosen.steps.empty() ? legal.front().steps.front() : firstStepOnTable(chosen);
    // The agent's choice is translated to the table's numbering before it is compared; one the
    // match does not allow gives way to the first legal step.
    if (!isLegalFirstStep(legal, step)) step = legal.front().steps.front();

    const auto source = static_cast<std::size_t>(step[0]);
    // A negative index becomes a huge one in the cast, so this one comparison covers both ends.
    if (source >= table.stacks.size() || table.stacks[source].empty()) return false;
    auto* checker = dynamic_cast<Checker3D*>(table.stacks[source].back());
    if (!checker) return false;

    const Mover mover;
    // Asks which step a tap on this checker would play. With dice 6 and 3, a tap may stand for the
    // 6 while the chosen step uses the 3; then only a drag says which is meant.
    const BackgammonMove::Step tapped = mover.move(step[0], match.getDice(), legal);
    if (tapped[0] == step[0] && tapped[1] == step[1]) {
        tapOn(checker);
    } else {
        const engine::Sprite* target =
            match.getPointHighlights()[static_cast<std::size_t>(step[1])];
        dragTo(checker, worldCentreOf(target), kDragMoves);
    }
    return true;
}

}  // namespace app
