/*
 * Offers a hint button, passes the question to a hint service and shows the answer on the board as
 * a list of plays with arrows or as a line of cube advice. offer stores a question and shows the
 * button; a tap runs ask, which starts a check that calls lookForAnswer until the service has a
 * result or stops waiting. showAnswer then hides the button and fills answer_ and arrows_, which
 * clearAnswer empties again. withdraw returns the panel to its idle state, and both build and
 * offer go through it.
 */
#include "match/panels/hint_panel.h"

#include <algorithm>
#include <utility>

#include "match/panels/hint_texts.h"
#include "platform/engine/draw_node.h"
#include "platform/engine/label.h"
#include "platform/engine/ui/button.h"
#include "services/localization.h"
#include "services/sound_player.h"
#include "table/board_geometry.h"
#include "table/owner_id.h"
#include "widgets/board_arrows.h"
#include "widgets/fit.h"
#include "widgets/label_factory.h"
#include "widgets/titled_button.h"

namespace {

// The same key starts and stops the repeated check, so unschedule finds the one ask started.
constexpr const char* kAnswerCheck = "hintAnswerCheck";
// Over the checkers (1), the dice (2) and the highlights (10), under the
// match's messages (15).
constexpr float kHintGlobalZ = 12;
constexpr float kFontSize = 36;
// Shares of the board's size.
// The button stands where the table's own buttons and dice leave room: in
// the player's turn right of his dice, before a roll over the bar between
// ROLL and DOUBLE, at the computer's double right of its offer.
constexpr float kButtonX = 0.84f;
constexpr float kButtonXBeforeRoll = 0.453f;
// The take advice runs along the board's bottom edge, under the offer.
constexpr float kTakeAdviceY = 0.03f;
constexpr float kTakeAdviceWidth = 0.9f;
constexpr float kButtonHeight = 0.075f;
// The list stands in the band between the two rows of the left half, where
// checkers rarely reach and the player's dice never stand.
constexpr float kListX = 0.25f;
// Height of the first line; each further line stands kLineGap lower, at 0.505, 0.45 and so on. The
// gap exceeds the line height by 0.005, which keeps neighbouring lines apart.
constexpr float kListTop = 0.56f;
constexpr float kLineHeight = 0.05f;
constexpr float kLineGap = 0.055f;
constexpr float kListWidth = 0.38f;
// Both arrow sizes are shares of the board's height: on a board 600 high the half width is 3.6 and
// the head 15.
constexpr float kArrowHalfWidth = 0.006f;
constexpr float kArrowHead = 0.025f;

const engine::Color4F kListShade{0.0f, 0.0f, 0.0f, 0.55f};

// Light text that reads over the board's colours.
engine::Label* outlinedLabel(const std::string& text) {
    // May return null when no label could be made, so callers test the result.
    engine::Label* label = ui_utils::create_label(text, kFontSize);
    if (label) label->enableOutline(engine::Color4B{0, 0, 0, 200}, 3);
    return label;
}

}  // namespace

// Takes over the service; the panel holds it from then on.
HintPanel* HintPanel::create(std::unique_ptr<analysis::HintService> service,
                             StackPosition stackPosition, const engine::Rect& board) {
    auto* panel = new (std::nothrow) HintPanel();
    return engine::handOver(
        panel, panel && panel->build(std::move(service), std::move(stackPosition), board));
}

bool HintPanel::build(std::unique_ptr<analysis::HintService> service, StackPosition stackPosition,
                      const engine::Rect& board) {
    // A missing service fails the build, because withdraw, ask and lookForAnswer use service_
    // without testing it.
    if (!engine::Node::init() || !service) return false;
    setName(NAME);
    service_ = std::move(service);
    stackPosition_ = std::move(stackPosition);
    board_ = board;

    button_ = ui_utils::create_picture_button("button_roll.png");
    // A plain button stands in when the picture button cannot be made, since the code below uses
    // button_ without a test.
    if (!button_) button_ = engine::Button::create();
    button_->setName(BUTTON);
    ui_utils::scale_to_height(button_, kButtonHeight * board.size.height);
    if (engine::Label* title = ui_utils::create_label(Localization::localize("HINT"), kFontSize)) {
        const engine::Size area = button_->getContentSize();
        // The title takes half the button's height and is then narrowed if it passes 85% of the
        // width: on a button of 200 by 80 it is 40 high and at most 170 wide.
        ui_utils::scale_to_height(title, 0.5f * area.height);
        if (title->getBoundingBox().size.width > 0.85f * area.width) {
            ui_utils::scale_to_width(title, 0.85f * area.width);
        }
        title->setPosition({area.width / 2, area.height / 2});
        button_->addChild(title);
    }
    button_->addTouchEventListener([this](engine::Button*, engine::Button::TouchEventType type) {
        // Only the end of a touch asks; the other touch events are ignored.
        if (type != engine::Button::TouchEventType::ENDED) return;
        SoundPlayer::playSoundEffect(SOUND_CLICK1, 0.5f, false, 1.0f);
        ask();
    });
    button_->setGlobalZOrder(kHintGlobalZ);
    addChild(button_);

    arrows_ = engine::DrawNode::create();
    arrows_->setName(ARROWS);
    arrows_->setGlobalZOrder(kHintGlobalZ);
    addChild(arrows_);
    answer_ = engine::Node::create();
    addChild(answer_);
    // Has to come after the button, the arrows and the answer node exist, since it touches all
    // three. It leaves the panel hidden until the first offer.
    withdraw();
    return true;
}

void HintPanel::offer(analysis::HintQuestion question) {
    // Must precede the assignment, because withdraw resets question_. It also drops an earlier
    // question still being worked on.
    withdraw();
    question_ = std::move(question);
    // Play and Take share the right-hand place, only Double uses the other. On a board starting at
    // 100 and 1000 wide, the button stands at x 940 or 553.
    const float x =
        question_->kind == analysis::HintQuestion::Kind::Double ? kButtonXBeforeRoll : kButtonX;
    button_->setPosition({board_.getMinX() + x * board_.size.width, board_.getMidY()});
    button_->setVisible(true);
    button_->setEnabled(true);
}

// Cancels the work and stops the check along with clearing the display, so that an answer to the
// old question does not appear over a changed position. It can be called when nothing is offered.
void HintPanel::withdraw() {
    service_->cancel();
    unschedule(kAnswerCheck);
    question_.reset();
    button_->setVisible(false);
    button_->setEnabled(false);
    clearAnswer();
}

// Leaves question_ in place: ask calls this just before it sends that question, and the answer
// needs its side later.
void HintPanel::clearAnswer() {
    plays_.clear();
    shownPlay_.reset();
    arrowsShown_.clear();
    arrows_->clear();
    answer_->removeAllChildren();
}

void HintPanel::ask() {
    // A second tap while the service is still working is ignored, so one question is neither sent
    // nor reported as used twice.
    if (!question_ || service_->waiting()) return;
    clearAnswer();
    service_->ask(*question_);
    // Reported when the question is sent, before it is known whether an answer will come.
    if (onHintUsed) onHintUsed();
    // Looked for once a frame only while the worker has it.
    schedule([this](float) { lookForAnswer(); }, 0, kAnswerCheck);
    // Looks at once instead of waiting for the next frame. The check is already scheduled by now,
    // so an answer found here can also stop it.
    lookForAnswer();
}

void HintPanel::lookForAnswer() {
    std::optional<analysis::HintAnswer> answer = service_->collect();
    if (!answer) {
        // No answer while the service is waiting means try again next frame. No answer and no
        // waiting means none will come: the check stops, and the button, still visible, can ask
        // again.
        if (!service_->waiting()) unschedule(kAnswerCheck);
        return;
    }
    unschedule(kAnswerCheck);
    showAnswer(std::move(*answer));
}

void HintPanel::showAnswer(analysis::HintAnswer answer) {
    // The button goes only once an answer is there, and it returns with the next offer. question_
    // stays, because the list and the arrows read its side.
    button_->setVisible(false);
    button_->setEnabled(false);
    if (answer.kind != analysis::HintQuestion::Kind::Play) {
        showCubeAdvice(answer);
        return;
    }
    plays_ = std::move(answer.plays);
    // An empty list shows nothing; listPlays reads the first play and must not run without one.
    if (plays_.empty()) return;
    listPlays();
    // The first play's arrows appear without a tap.
    showPlay(0);
}

engine::Label* HintPanel::addText(const std::string& text, const engine::Vec2& at, float height,
                                  float widthShare) {
    engine::Label* label = outlinedLabel(text);
    if (!label) return nullptr;
    // Sets the height first, then limits the width: with a share of 0.38 on a board 1000 wide, a
    // label wider than 380 is scaled to 380.
    ui_utils::scale_to_height(label, height);
    const float widest = widthShare * board_.size.width;
    if (label->getBoundingBox().size.width > widest) ui_utils::scale_to_width(label, widest);
    label->setPosition(at);
    label->setGlobalZOrder(kHintGlobalZ);
    // Hangs under answer_, so clearAnswer removes it with the rest of the answer.
    answer_->addChild(label);
    return label;
}

void HintPanel::listPlays() {
    const int side = question_ ? question_->side : OWNER_USER;
    // Losses are measured against the first play, so plays_ is expected to come best first; that
    // first line then shows no loss of its own.
    const double best = plays_.front().equity;
    // Fewer plays than kListedPlays simply make a shorter list.
    const std::size_t listed = std::min(kListedPlays, plays_.size());
    for (std::size_t i = 0; i < listed; ++i) {
        const std::string line = hint_texts::play_line(
            i + 1, plays_[i].move, side, hint_texts::loss_millis(best, plays_[i].equity));
        engine::Label* text = outlinedLabel(line);
        // A line whose label cannot be made is skipped, and its place in the list stays empty; the
        // others keep their number and height.
        if (!text) continue;
        text->setName(kPlayText);
        // A button of the text's size: the whole line takes the tap.
        auto* entry = engine::Button::create();
        // The name carries the index from zero, while the text shown counts from one.
        entry->setName(kPlayPrefix + std::to_string(i));
        entry->setContentSize(text->getContentSize());
        text->setPosition({text->getContentSize().width / 2, text->getContentSize().height / 2});
        text->setGlobalZOrder(kHintGlobalZ);
        entry->addChild(text);
        ui_utils::scale_to_height(entry, kLineHeight * board_.size.height);
        if (entry->getBoundingBox().size.width > kListWidth * board_.size.width) {
            ui_utils::scale_to_width(entry, kListWidth * board_.size.width);
        }
        entry->setPosition({board_.getMinX() + kListX * board_.size.width,
                            board_.getMinY() + (kListTop - kLineGap * static_cast<float>(i)) *
                                                   board_.size.height});
        entry->setGlobalZOrder(kHintGlobalZ);
        entry->addTouchEventListener(
            [this, i](engine::Button*, engine::Button::TouchEventType type) {
                // The index stays valid while the entry exists, because clearAnswer drops the
                // plays and removes the entries together.
                if (type == engine::Button::TouchEventType::ENDED) showPlay(i);
            });
        answer_->addChild(entry);
    }
    // A shade under the lines keeps them readable over any board.
    auto* shade = engine::DrawNode::create();
    const float left = board_.getMinX() + (kListX - kListWidth / 2) * board_.size.width;
    const float right = board_.getMinX() + (kListX + kListWidth / 2) * board_.size.width;
    // The extra height above the first line holds the unit heading. With three lines the shade
    // runs from 0.4225 to 0.6425 of the board's height, and the heading stands at 0.615.
    const float top = board_.getMinY() + (kListTop + 1.5f * kLineGap) * board_.size.height;
    const float bottom =
        board_.getMinY() +
        (kListTop - kLineGap * (static_cast<float>(listed) - 0.5f)) * board_.size.height;
    const engine::Vec2 corners[4] = {{left, bottom}, {right, bottom}, {right, top}, {left, top}};
    shade->drawSolidPoly(corners, 4, kListShade);
    shade->setGlobalZOrder(kHintGlobalZ);
    // The shade is added after the lines and shares their global order, so the local order of -1
    // is what puts it behind them.
    answer_->addChild(shade, -1);
    addText(Localization::localize("HINT_LOSS_UNIT"),
            {board_.getMinX() + kListX * board_.size.width,
             board_.getMinY() + (kListTop + kLineGap) * board_.size.height},
            0.8f * kLineHeight * board_.size.height, kListWidth);
}

void HintPanel::showPlay(std::size_t index) {
    // An index outside the list leaves the arrows already shown as they are.
    if (index >= plays_.size()) return;
    const int side = question_ ? question_->side : OWNER_USER;
    shownPlay_ = index;
    // The arrows of the play shown before go first, so tapping another line replaces them instead
    // of adding to them.
    arrows_->clear();
    const float halfWidth = kArrowHalfWidth * board_.size.height;
    const float head = kArrowHead * board_.size.height;
    arrowsShown_.clear();
    for (const BackgammonMove::Step& step : plays_[index].move.steps) {
        // The first two numbers of a step are its source and target as places of the moving side.
        // stack_of_place turns them into board stacks, and stackPosition_ turns those into points
        // on the screen, so a step reads correctly for either side.
        const Arrow arrow{stackPosition_(table::geometry::stack_of_place(side, step[0])),
                          stackPosition_(table::geometry::stack_of_place(side, step[1]))};
        board_arrows::draw(arrows_, arrow.from, arrow.to, halfWidth, head,
                           index == 0 ? board_arrows::BEST : board_arrows::OTHER);
        // Kept in step with what is drawn, one entry for each step of the shown play.
        arrowsShown_.push_back(arrow);
    }
}

void HintPanel::showCubeAdvice(const analysis::HintAnswer& answer) {
    const bool taking = answer.kind == analysis::HintQuestion::Kind::Take;
    // Reached only for answers that are not plays, so whatever is not a take is worded as advice
    // on doubling.
    const std::string advice = taking ? hint_texts::take_advice(answer.cube, answer.atScore)
                                      : hint_texts::double_advice(answer.cube, answer.atScore);
    const engine::Vec2 at =
        taking
            ? engine::Vec2{board_.getMidX(), board_.getMinY() + kTakeAdviceY * board_.size.height}
            : engine::Vec2{board_.getMinX() + kListX * board_.size.width,
                           board_.getMinY() + kListTop * board_.size.height};
    // The take advice may use 90% of the board's width along its edge; the doubling advice stands
    // where the list would and keeps to the list's 38%.
    if (engine::Label* label = addText(advice, at, kLineHeight * board_.size.height,
                                       taking ? kTakeAdviceWidth : kListWidth)) {
        label->setName(kCubeAdvice);
    }
}
