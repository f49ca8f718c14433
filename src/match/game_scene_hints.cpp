// The coach's hints at the table: which question the player may ask in the
// state shown, and where the hint's arrows point.

#include <memory>

#include "analysis/coach_evaluator.h"
#include "analysis/hint_service.h"
#include "match/game_scene.h"
#include "match/panels/hint_panel.h"

namespace {

// The top level's table is played without the coach.
constexpr int kHintedLevels = 2;
// Where along a place's column an arrow starts or ends, from the board's
// edge.
constexpr float kArrowDepth = 0.3f;

}  // namespace

void GameScene::addHintPanel() {
    if (prefs.hints_off || rivalLevel >= kHintedLevels) return;
    const std::string networkPath = AIAgent::checkpointNetworkPath(CHECKPOINT);
    auto service = std::make_unique<analysis::HintService>(
        [networkPath] { return analysis::coachEvaluator(networkPath); },
        analysis::makeBackgroundRunner());
    hintPanel = HintPanel::create(
        std::move(service),
        [this](unsigned stack) {
            const engine::Rect area = placeArea(stack);
            const float depth = kArrowDepth * area.size.height;
            return engine::Vec2(area.getMidX(), table::geometry::grows_upwards(stack)
                                                    ? area.getMinY() + depth
                                                    : area.getMaxY() - depth);
        },
        boardRect);
    if (!hintPanel) return;
    hintPanel->onHintUsed = [this] { stats.hint_used(); };
    addChild(hintPanel);
}

// The question of a double the computer offers: the hint stands over the
// offer, which takes every touch of the table.
void GameScene::offerTakeHint() {
    if (!hintPanel) return;
    analysis::HintQuestion question = hintQuestion();
    question.kind = analysis::HintQuestion::Kind::Take;
    // The computer redoubles a cube it owns.
    question.owner = match.lastDoubledPlayer == match_rules::kUserDoubled
                         ? analysis::CubeOwner::Doubler
                         : analysis::CubeOwner::Centred;
    hintPanel->offer(std::move(question));
    hintPanel->setLocalZOrder(kPopupZOrder + 1);
    hintPanel->setCameraMask(kPopupCameraMask, true);
}

analysis::HintQuestion GameScene::hintQuestion() const {
    analysis::HintQuestion question;
    question.side = OWNER_USER;
    question.position.loadPosition(table.get_board_map(), table.get_hit_map(),
                                   table.get_collect_map());
    question.score =
        analysis::MatchScore{match.settings.finish_point - match.overallScore1,
                             match.settings.finish_point - match.overallScore2,
                             !match.settings.crawford_active, 1 << match.doublingDiceFace};
    return question;
}

void GameScene::offerHint(GAME_STATE shown) {
    if (!hintPanel) return;
    // Back on the table, under every popup.
    hintPanel->setLocalZOrder(0);
    hintPanel->setCameraMask(kTableCameraMask, true);
    analysis::HintQuestion question = hintQuestion();
    const bool moving =
        shown == match.activeState && (shown == USER_MOVING || shown == USER_OPENING_MOVE);
    if (moving && match.no_die_played() && !legalMoves.empty()) {
        question.kind = analysis::HintQuestion::Kind::Play;
        question.roll = match.roll();
        hintPanel->offer(std::move(question));
    } else if (shown == USER_TURN && match.activeState == USER_TURN &&
               match_rules::user_may_double(match.doublingAllowed, match.lastDoubledPlayer,
                                            match.settings.doubling_active,
                                            match.doublingDiceFace)) {
        question.kind = analysis::HintQuestion::Kind::Double;
        question.owner = match.lastDoubledPlayer == match_rules::kRivalDoubled
                             ? analysis::CubeOwner::Doubler
                             : analysis::CubeOwner::Centred;
        hintPanel->offer(std::move(question));
    } else {
        hintPanel->withdraw();
    }
}
