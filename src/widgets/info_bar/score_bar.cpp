/*
 * Shows two scores on two plates and switches their format on a tap. The scores, the finish point
 * and the format are kept in fields; a new score or a tap changes the fields and then calls
 * drawScores. That method writes both labels, so they share one format and one height. init
 * creates the labels before the first drawing, which uses them unchecked.
 */
#include "widgets/info_bar/score_bar.h"

#include <string>

#include "platform/engine/label.h"
#include "platform/engine/sprite.h"
#include "widgets/fit.h"
#include "widgets/label_factory.h"
#include "widgets/touch_handler.h"

namespace info_bar {
namespace {

constexpr engine::Color4B kScoreColour{183, 177, 175, 255};
constexpr float kPlainHeight = 0.4f;
constexpr float kFinishPointHeight = 0.34f;

engine::Sprite* addPlate(engine::Node* bar, const engine::Vec2& anchor, float fy) {
    const engine::Size size = bar->getContentSize();
    auto* plate = engine::Sprite::createWithSpriteFrameName("score_back.png");
    ui_utils::place(plate, anchor, 0.5f, fy, size);
    // Each plate takes 0.44 of the height. In a bar 200 high the lower one covers 0 to 88 and the
    // upper one 112 to 200, with 24 free between them.
    ui_utils::scale_to_size(plate, {size.width, 0.44f * size.height});
    bar->addChild(plate);
    return plate;
}

engine::Label* addScore(engine::Node* bar, const std::string& name, float fy) {
    auto* score = ui_utils::create_label("", 30);
    score->setName(name);
    score->setTextColor(kScoreColour);
    ui_utils::place(score, ui_utils::kAnchorCenter, 0.5f, fy, bar->getContentSize());
    // Above the plates, which are added at the default order 0.
    bar->addChild(score, 1);
    return score;
}

}  // namespace

ScoreBar* ScoreBar::create(std::int32_t playerScore, std::int32_t computerScore,
                           std::int32_t finishPoint, const engine::Size& size) {
    auto* created = new (std::nothrow) ScoreBar();
    return engine::handOver(
        created, created && created->init(playerScore, computerScore, finishPoint, size));
}

bool ScoreBar::init(std::int32_t playerScore, std::int32_t computerScore, std::int32_t finishPoint,
                    const engine::Size& size) {
    if (!Node::init()) return false;
    setContentSize(size);
    playerScore_ = playerScore;
    computerScore_ = computerScore;
    finishPoint_ = finishPoint;
    addPlate(this, ui_utils::kAnchorMiddleTop, 1.0f);
    addPlate(this, ui_utils::kAnchorMiddleBottom, 0);
    // Half a plate is 0.22 of the height, so 0.78 and 0.22 are the centres of the upper and the
    // lower plate.
    computerText_ = addScore(this, "aiScore", 0.78f);
    playerText_ = addScore(this, "playerScore", 0.22f);
    drawScores();
    addTouchHandler();
    return true;
}

void ScoreBar::updateScores(std::int32_t playerScore, std::int32_t computerScore) {
    playerScore_ = playerScore;
    computerScore_ = computerScore;
    drawScores();
}

void ScoreBar::toggleScoreFormat() {
    // Just the format changes; the scores are drawn again from the fields, so toggling twice
    // restores the same texts.
    finishPointFormat_ = !finishPointFormat_;
    drawScores();
}

void ScoreBar::drawScores() {
    // The longer "score/finish point" text gets a smaller height: 68 instead of 80 in a bar 200
    // high.
    const float height =
        (finishPointFormat_ ? kFinishPointHeight : kPlainHeight) * getContentSize().height;
    const auto text = [this](std::int32_t score) {
        // A score of 45 with a finish point of 101 reads "45/101" in this format and "45" in the
        // plain one.
        return finishPointFormat_ ? std::to_string(score) + "/" + std::to_string(finishPoint_)
                                  : std::to_string(score);
    };
    playerText_->setString(text(playerScore_));
    computerText_->setString(text(computerScore_));
    // Scaled at every redraw, because the height depends on the format, which may have changed
    // since the last one.
    ui_utils::scale_to_height(playerText_, height);
    ui_utils::scale_to_height(computerText_, height);
}

void ScoreBar::addTouchHandler() {
    ui_utils::add_tap_handler(this, [this](const engine::Vec2& local) {
        const engine::Size& size = getContentSize();
        // The point is compared with a rectangle starting at 0, 0, so it has to be in the bar's
        // own coordinates; taps outside the bar leave the format alone.
        if (engine::Rect(0, 0, size.width, size.height).containsPoint(local)) toggleScoreFormat();
    });
}

}  // namespace info_bar
