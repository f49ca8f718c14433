#include "coach/review_scene.h"

#include <algorithm>
#include <new>
#include <utility>

#include "coach/match_export.h"
#include "coach/review_board.h"
#include "coach/review_texts.h"
#include "model/match_record_documents.h"
#include "navigation/scene_factory.h"
#include "platform/engine/label.h"
#include "platform/engine/layer.h"
#include "platform/engine/progress_timer.h"
#include "platform/engine/sprite.h"
#include "platform/engine/ui/button.h"
#include "review/match_reviews.h"
#include "services/localization.h"
#include "table/board_picture.h"
#include "widgets/board_arrows.h"
#include "widgets/color.h"
#include "widgets/fit.h"
#include "widgets/info_bar/bar_parts.h"
#include "widgets/label_factory.h"
#include "widgets/reading_order.h"
#include "widgets/screen_kit/back_controls.h"
#include "widgets/screen_kit/click_sound.h"
#include "widgets/screen_kit/page_arrow.h"
#include "widgets/screen_kit/screen_scene.h"
#include "widgets/screen_kit/screen_title.h"
#include "widgets/titled_button.h"

namespace {

namespace mr = model::match_record;

constexpr const char* kLookForReview = "lookForReview";
constexpr float kCameraHeight = 300;
constexpr float kTitleY = 0.94f;
// Shares of the content rectangle: the board on the left under the title,
// the decision's lines under it, the figures and the list on the right.
constexpr float MARGIN = 0.02f;
constexpr float kBoardWidth = 0.57f;
constexpr float kBoardTop = 0.84f;
constexpr float kBoardMostHeight = 0.52f;
constexpr float kRowHeight = 0.048f;
constexpr float kLineText = 0.8f;
constexpr float kDetailLineMost = 0.055f;
constexpr float kSelectorHeight = 0.07f;
constexpr float kExportWidth = 0.15f;
constexpr float kMessageHeight = 0.03f;
// The two figure columns, shares of the column's width.
constexpr float kYouX = 0.68f;
constexpr float kComputerX = 0.89f;
constexpr float kValueWidth = 0.2f;
constexpr std::size_t kFigureRows = 7;
constexpr float kNoteRows = 1.8f;
constexpr std::size_t kFewestListRows = 5;

constexpr engine::Color4B kShade{0, 0, 0, 90};
constexpr engine::Color4B kEvenRow{0, 0, 0, 70};
constexpr engine::Color4B kOddRow{0, 0, 0, 25};
constexpr engine::Color4B kShownRow{255, 255, 255, 60};
constexpr engine::Color4B kDoubtful{255, 221, 87, 255};
constexpr engine::Color4B kBad{255, 153, 51, 255};
constexpr engine::Color4B kVeryBad{255, 96, 96, 255};
constexpr engine::Color4B kUnjudged{175, 175, 175, 255};
constexpr engine::Color4B kBestText{120, 235, 130, 255};
constexpr engine::Color4B kPlayedText{255, 214, 90, 255};

// The colour of a decision's quality; of the double missed before a roll
// with `missedDouble`.
engine::Color4B quality_colour(const analysis::ReviewedAction& action, bool missedDouble) {
    if (!missedDouble && !action.judged) return kUnjudged;
    switch (missedDouble ? analysis::qualityOfLoss(action.missedLoss) : action.quality) {
        case analysis::DecisionQuality::Doubtful:
            return kDoubtful;
        case analysis::DecisionQuality::Bad:
            return kBad;
        case analysis::DecisionQuality::VeryBad:
            return kVeryBad;
        case analysis::DecisionQuality::Good:
            break;
    }
    return color::bet_text();
}

// A share of a box's width from its reading start: from the left, or from
// the right in a language read right to left.
float from_reading_start(float share) {
    return ui_utils::reads_right_to_left() ? 1 - share : share;
}

engine::LayerColor* add_shade(engine::Node* parent, const engine::Rect& box,
                              const engine::Color4B& colour) {
    auto* shade = engine::LayerColor::create(colour, box.size.width, box.size.height);
    shade->setPosition(box.origin);
    parent->addChild(shade);
    return shade;
}

}  // namespace

engine::Scene* ReviewScene::createScene(int fromNewest) {
    ReviewScene* screen = create(fromNewest);
    if (!screen) return nullptr;
    return screen_kit::scene_with_screen(screen, kCameraHeight, true);
}

ReviewScene* ReviewScene::create(int fromNewest) {
    auto* screen = new (std::nothrow) ReviewScene();
    return engine::handOver(screen, screen && screen->init(fromNewest));
}

bool ReviewScene::init(int fromNewest) {
    if (!TarnBaseLayer::init()) return false;
    setName(NAME);
    const std::vector<mr::record> finished = mr::read_finished_records();
    if (fromNewest >= 0 && static_cast<std::size_t>(fromNewest) < finished.size()) {
        match_ = finished[finished.size() - 1 - static_cast<std::size_t>(fromNewest)];
    }
    buildFrame();
    buildBoard();
    buildScopeSelector();
    buildExport();
    if (!match_) {
        showMessage(Localization::localize("REVIEW_NONE"));
        return true;
    }
    // The first position of the match while its figures are awaited.
    const analysis::MatchReview replayed = analysis::replay_match(*match_);
    if (!replayed.games.empty() && !replayed.games.front().actions.empty()) {
        board_->showPosition(ReviewBoard::stacksOf(replayed.games.front().actions.front().position),
                             mr::kPlayer, {0, 0});
    }
    review::MatchReviews* reviews = review::MatchReviews::installed();
    if (reviews && reviews->status(*match_).state == review::MatchReviews::State::Done) {
        if (std::optional<analysis::MatchReview> kept = reviews->review(*match_)) {
            showReview(std::move(*kept));
            return true;
        }
    }
    waitForReview();
    return true;
}

void ReviewScene::leave() {
    navigation::SceneFactory::getInstance().replaceScene(navigation::Destination::MENU);
}

void ReviewScene::buildFrame() {
    const engine::Size size = getContentSize();
    if (auto* background = engine::Sprite::create("settings/ayarlar_bg.png")) {
        background->setPosition(ui_utils::get_proportional_position(0.5f, 0.5f, size));
        ui_utils::scale_to_cover(background, size);
        addChild(background);
    }
    screen_kit::add_title(this, "REVIEW_TITLE", kTitleY);
    screen_kit::add_back_button(this, [this](engine::Button*) {
        screen_kit::play_click();
        leave();
    });
    screen_kit::add_back_key(this, [this] { leave(); });

    // As wide as the content rectangle, as high as the screen: a screen
    // higher than wide enough keeps the room for the lists.
    area_ = {contentRect.getMinX(), 0, contentRect.size.width, size.height};
    const engine::Rect& area = area_;
    const float margin = MARGIN * area.size.width;
    rowHeight_ = kRowHeight * area.size.height;
    board_ = ReviewBoard::create();
    const engine::Size picture =
        board_ ? board_->getContentSize()
               : engine::Size(table::picture::kPictureWidth, table::picture::kPictureHeight);
    const float aspect = picture.width > 0 ? picture.height / picture.width : 0.5625f;
    const float boardWidth =
        std::min(kBoardWidth * area.size.width, kBoardMostHeight * area.size.height / aspect);
    const float boardHeight = boardWidth * aspect;
    const float top = area.getMinY() + kBoardTop * area.size.height;
    boardArea_ = {area.getMinX() + margin, top - boardHeight, boardWidth, boardHeight};
    detailArea_ = {boardArea_.getMinX(), area.getMinY() + margin, boardWidth,
                   boardArea_.getMinY() - margin - (area.getMinY() + margin)};
    const float columnLeft = boardArea_.getMaxX() + 2 * margin;
    columnArea_ = {columnLeft, area.getMinY() + margin, area.getMaxX() - margin - columnLeft,
                   top - (area.getMinY() + margin)};

    add_shade(this, columnArea_, kShade);
    add_shade(this, detailArea_, kShade);
    detail_ = engine::Node::create();
    detail_->setName(DETAIL);
    addChild(detail_, 1);
}

void ReviewScene::buildBoard() {
    if (!board_) return;
    board_->setAnchorPoint(ui_utils::kAnchorBottomLeft);
    ui_utils::scale_to_width(board_, boardArea_.size.width);
    board_->setPosition(boardArea_.origin);
    addChild(board_);
}

void ReviewScene::buildScopeSelector() {
    const float y = columnArea_.getMaxY() - 0.5f * kSelectorHeight * area_.size.height;
    const float side = 0.8f * kSelectorHeight * area_.size.height;
    const bool rightToLeft = ui_utils::reads_right_to_left();
    previousScope_ = screen_kit::create_page_arrow(kPreviousScope, rightToLeft, side);
    nextScope_ = screen_kit::create_page_arrow(kNextScope, !rightToLeft, side);
    const float inset = 0.06f * columnArea_.size.width;
    previousScope_->setPosition(
        rightToLeft ? columnArea_.getMaxX() - inset : columnArea_.getMinX() + inset, y);
    nextScope_->setPosition(
        rightToLeft ? columnArea_.getMinX() + inset : columnArea_.getMaxX() - inset, y);
    previousScope_->addClickEventListener([this](engine::Button*) {
        screen_kit::play_click();
        showScope(scope_ - 1);
    });
    nextScope_->addClickEventListener([this](engine::Button*) {
        screen_kit::play_click();
        showScope(scope_ + 1);
    });
    for (engine::Button* button : {previousScope_, nextScope_}) {
        button->setVisible(false);
        addChild(button, 2);
    }
    scopeTitle_ = ui_utils::create_label(" ", 40);
    scopeTitle_->setPosition(columnArea_.getMidX(), y);
    addChild(scopeTitle_, 2);
}

void ReviewScene::buildExport() {
    auto* button = ui_utils::create_titled_button("button_oyun1.png",
                                                  Localization::localize("REVIEW_EXPORT"), 24);
    if (!button) return;
    button->setName(kExportButton);
    const engine::Size size = getContentSize();
    ui_utils::scale_to_width(button, kExportWidth * area_.size.width);
    button->setAnchorPoint(ui_utils::kAnchorTopRight);
    button->setPosition(area_.getMaxX() - MARGIN * area_.size.width,
                        size.height - 0.01f * size.height);
    button->setVisible(match_.has_value());
    button->addClickEventListener([this](engine::Button*) {
        screen_kit::play_click();
        exportMatch();
    });
    addChild(button, 2);
    message_ = ui_utils::create_regular_label(" ", 30);
    message_->setName(kExportMessage);
    message_->setAnchorPoint(ui_utils::kAnchorMiddleRight);
    message_->setPosition(
        button->getBoundingBox().getMaxX(),
        button->getBoundingBox().getMinY() - 0.6f * kMessageHeight * area_.size.height);
    message_->setVisible(false);
    addChild(message_, 2);
}

void ReviewScene::exportMatch() {
    if (!match_ || !message_) return;
    const std::optional<std::string> written = match_export::write(*match_);
    message_->setString(written ? Localization::localize("REVIEW_EXPORTED", *written)
                                : Localization::localize("REVIEW_EXPORT_FAILED"));
    ui_utils::scale_to_height(message_, kMessageHeight * area_.size.height);
    const float widest = columnArea_.getMaxX() - area_.getMinX() - 0.3f * area_.size.width;
    if (ui_utils::scaled_size(message_).width > widest) ui_utils::scale_to_width(message_, widest);
    message_->setVisible(true);
}

void ReviewScene::showMessage(const std::string& text) {
    addLine(this, text, columnArea_.getMinX() + 0.05f * columnArea_.size.width,
            columnArea_.getMidY(), 1.2f * rowHeight_, 0.9f * columnArea_.size.width, false);
}

engine::Label* ReviewScene::addLine(engine::Node* parent, const std::string& text, float x, float y,
                                    float height, float width, bool bold) {
    engine::Label* label =
        bold ? ui_utils::create_label(text, 36) : ui_utils::create_regular_label(text, 36);
    if (!label) return nullptr;
    ui_utils::scale_to_height(label, kLineText * height);
    if (ui_utils::scaled_size(label).width > width) ui_utils::scale_to_width(label, width);
    // A line starts where its language starts reading.
    const bool rightToLeft = ui_utils::reads_right_to_left();
    label->setAnchorPoint(rightToLeft ? ui_utils::kAnchorMiddleRight : ui_utils::kAnchorMiddleLeft);
    label->setPosition(rightToLeft ? x + width : x, y);
    parent->addChild(label, 1);
    return label;
}

void ReviewScene::waitForReview() {
    review::MatchReviews* reviews = review::MatchReviews::installed();
    if (!reviews) {
        showMessage(Localization::localize("REVIEW_NONE"));
        return;
    }
    reviews->start();
    reviews->prioritise(*match_);

    progress_ = engine::Node::create();
    progress_->setName(PROGRESS);
    addChild(progress_, 2);
    const engine::Vec2 middle{columnArea_.getMidX(), columnArea_.getMidY()};
    if (engine::Label* running =
            ui_utils::create_label(Localization::localize("REVIEW_RUNNING"), 36)) {
        ui_utils::scale_to_height(running, 1.1f * kLineText * rowHeight_);
        if (ui_utils::scaled_size(running).width > 0.9f * columnArea_.size.width) {
            ui_utils::scale_to_width(running, 0.9f * columnArea_.size.width);
        }
        running->setPosition(middle.x, middle.y + 1.5f * rowHeight_);
        progress_->addChild(running);
    }
    // The level bar's pictures: its rounded background from a tenth of the
    // bar's width on, the fill over it and the share done in the middle.
    auto* bar = engine::Node::create();
    bar->setContentSize({0.8f * columnArea_.size.width, rowHeight_});
    engine::Sprite* background = info_bar::bar_parts::add_background(bar);
    progressFill_ = info_bar::bar_parts::create_fill("bar_seviye_dolum.png");
    if (background && progressFill_) {
        const float height = ui_utils::scaled_size(background).height;
        ui_utils::place(progressFill_, ui_utils::kAnchorMiddleLeft, 0.1f, 0.5f,
                        bar->getContentSize());
        ui_utils::scale_to_height(progressFill_, height);
        progressFill_->setPercentage(0);
        bar->addChild(progressFill_);
        progressText_ = ui_utils::create_label("0 %", 30);
        ui_utils::scale_to_height(progressText_, 0.6f * height);
        ui_utils::place(progressText_, ui_utils::kAnchorCenter, 0.55f, 0.5f, bar->getContentSize());
        bar->addChild(progressText_, 1);
        if (height > 1.2f * rowHeight_) bar->setScale(1.2f * rowHeight_ / height);
    }
    bar->setAnchorPoint({0.55f, 0.5f});
    bar->setPosition(middle);
    progress_->addChild(bar);

    // Looked for once a frame only while it is awaited.
    schedule([this](float) { lookForReview(); }, 0, kLookForReview);
}

void ReviewScene::lookForReview() {
    review::MatchReviews* reviews = review::MatchReviews::installed();
    if (!reviews || !match_) {
        unschedule(kLookForReview);
        return;
    }
    reviews->poll();
    const review::MatchReviews::Status status = reviews->status(*match_);
    if (status.state == review::MatchReviews::State::Done) {
        unschedule(kLookForReview);
        if (std::optional<analysis::MatchReview> kept = reviews->review(*match_)) {
            progress_->removeFromParent();
            progress_ = nullptr;
            showReview(std::move(*kept));
        }
        return;
    }
    if (!reviews->busy()) {
        // Nothing is coming: the review stopped.
        unschedule(kLookForReview);
        if (progress_) progress_->removeFromParent();
        progress_ = nullptr;
        showMessage(Localization::localize("REVIEW_NONE"));
        return;
    }
    const float percent = static_cast<float>(100.0 * status.progress);
    if (progressFill_) progressFill_->setPercentage(percent);
    if (progressText_) {
        progressText_->setString(std::to_string(static_cast<int>(percent)) + " %");
    }
}

void ReviewScene::showReview(analysis::MatchReview review) {
    review_ = std::move(review);
    figures_ = engine::Node::create();
    figures_->setName(FIGURES);
    addChild(figures_, 2);
    list_ = engine::Node::create();
    list_->setName(LIST);
    addChild(list_, 2);
    showScope(kWholeMatch);
    if (!listed_.empty()) {
        showAction(listed_.front());
    } else if (!review_->games.empty() && !review_->games.front().actions.empty()) {
        showAction({0, 0});
    }
}

void ReviewScene::showScope(int scope) {
    if (!review_) return;
    const int games = static_cast<int>(review_->games.size());
    scope_ = std::clamp(scope, kWholeMatch, games - 1);
    scopeTitle_->setString(scope_ == kWholeMatch
                               ? Localization::localize("REVIEW_WHOLE_MATCH")
                               : Localization::localize("REVIEW_GAME", std::to_string(scope_ + 1)));
    ui_utils::scale_to_height(scopeTitle_, kLineText * kSelectorHeight * area_.size.height);
    if (ui_utils::scaled_size(scopeTitle_).width > 0.7f * columnArea_.size.width) {
        ui_utils::scale_to_width(scopeTitle_, 0.7f * columnArea_.size.width);
    }
    previousScope_->setVisible(scope_ > kWholeMatch);
    nextScope_->setVisible(scope_ < games - 1);
    scopeActions_.clear();
    if (scope_ == kWholeMatch) {
        scopeActions_ = review_->worst;
    } else {
        const auto game = static_cast<std::size_t>(scope_);
        for (std::size_t i = 0; i < review_->games[game].actions.size(); ++i) {
            // A double missed before a roll is a decision of its own, listed
            // before the roll's play.
            if (review_->games[game].actions[i].missedDouble) {
                scopeActions_.push_back({game, i, true});
            }
            scopeActions_.push_back({game, i});
        }
    }
    showFigures();
    page_ = 0;
    showList();
}

void ReviewScene::showFigures() {
    figures_->removeAllChildren();
    const auto& sides = scope_ == kWholeMatch
                            ? review_->sides
                            : review_->games[static_cast<std::size_t>(scope_)].sides;
    struct Row {
        const char* key;
        engine::Color4B colour;
        std::string you;
        std::string computer;
    };
    const analysis::SideSummary& you = sides[mr::kPlayer];
    const analysis::SideSummary& computer = sides[mr::kComputer];
    const std::array<Row, kFigureRows> rows = {{
        {nullptr, color::title_color(), review_texts::side_name(mr::kPlayer),
         review_texts::side_name(mr::kComputer)},
        {"REVIEW_DECISIONS", color::bet_text(), std::to_string(you.decisions),
         std::to_string(computer.decisions)},
        {"REVIEW_ERROR_RATE", color::bet_text(), review_texts::error_rate(you),
         review_texts::error_rate(computer)},
        {"REVIEW_DOUBTFUL", kDoubtful, std::to_string(you.doubtful),
         std::to_string(computer.doubtful)},
        {"REVIEW_BAD", kBad, std::to_string(you.bad), std::to_string(computer.bad)},
        {"REVIEW_VERY_BAD", kVeryBad, std::to_string(you.veryBad),
         std::to_string(computer.veryBad)},
        {"REVIEW_LUCK", color::bet_text(), review_texts::luck(you), review_texts::luck(computer)},
    }};
    const float left = columnArea_.getMinX();
    const float width = columnArea_.size.width;
    float top = columnArea_.getMaxY() - kSelectorHeight * area_.size.height;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Row& row = rows[i];
        const float y = top - (static_cast<float>(i) + 0.5f) * rowHeight_;
        if (i > 0) {
            add_shade(figures_, {left, y - 0.5f * rowHeight_, width, rowHeight_},
                      i % 2 == 1 ? kEvenRow : kOddRow);
        }
        if (row.key) {
            // The name of the figure takes the row up to the first value.
            const float share = kYouX - kValueWidth / 2 - 0.06f;
            const float start = ui_utils::reads_right_to_left() ? 1 - 0.04f - share : 0.04f;
            if (engine::Label* label =
                    addLine(figures_, Localization::localize(row.key), left + start * width, y,
                            rowHeight_, share * width, false)) {
                label->setTextColor(row.colour);
            }
        }
        const std::pair<float, const std::string*> values[2] = {{kYouX, &row.you},
                                                                {kComputerX, &row.computer}};
        for (const auto& [x, text] : values) {
            engine::Label* value = ui_utils::create_label(*text, 36);
            ui_utils::scale_to_height(value, kLineText * rowHeight_);
            if (ui_utils::scaled_size(value).width > kValueWidth * width) {
                ui_utils::scale_to_width(value, kValueWidth * width);
            }
            value->setTextColor(row.key ? color::bet_text() : row.colour);
            value->setPosition(left + from_reading_start(x) * width, y);
            figures_->addChild(value, 1);
        }
    }
    // The thresholds the counts use, under the table.
    top -= static_cast<float>(rows.size()) * rowHeight_;
    // Lines of about 0.55 of a row, as many as the text needs, at most two.
    constexpr float noteFont = 24;
    const float noteScale = 0.55f * rowHeight_ / (1.35f * noteFont);
    auto* note = engine::Label::createWithTTF(
        Localization::localize("REVIEW_THRESHOLDS"), ui_utils::getRegularFontFile(), noteFont,
        engine::Size(0.92f * width / noteScale, 0), engine::TextHAlignment::CENTER);
    // The list starts under the note, however many lines it took.
    listTop_ = top - kNoteRows * rowHeight_;
    if (note) {
        note->setScale(noteScale);
        const float most = kNoteRows * rowHeight_;
        if (ui_utils::scaled_size(note).height > most) ui_utils::scale_to_height(note, most);
        note->setAnchorPoint(ui_utils::kAnchorMiddleTop);
        note->setPosition(columnArea_.getMidX(), top - 0.15f * rowHeight_);
        note->setOpacity(210);
        figures_->addChild(note, 1);
        listTop_ = note->getBoundingBox().getMinY() - 0.3f * rowHeight_;
    }
}

void ReviewScene::showList() {
    const float listTop = listTop_;
    const float rows = (listTop - columnArea_.getMinY()) / rowHeight_ - 1;
    rowsPerPage_ = std::max(kFewestListRows, static_cast<std::size_t>(std::max(rows, 0.0f)));
    showListPage(page_);
}

void ReviewScene::showListPage(std::size_t page) {
    list_->removeAllChildren();
    listed_.clear();
    const std::size_t pages =
        std::max<std::size_t>(1, (scopeActions_.size() + rowsPerPage_ - 1) / rowsPerPage_);
    page_ = std::min(page, pages - 1);
    const float left = columnArea_.getMinX();
    const float width = columnArea_.size.width;
    const float top = listTop_;

    // The heading, with the page arrows beside it when the list is long.
    const std::string heading =
        scope_ == kWholeMatch
            ? Localization::localize(scopeActions_.empty() ? "REVIEW_NO_LOSS" : "REVIEW_WORST")
            : Localization::localize("REVIEW_MOVES", std::to_string(scope_ + 1));
    const float headingStart = ui_utils::reads_right_to_left() ? 0.24f : 0.04f;
    if (engine::Label* title =
            addLine(list_, heading, left + headingStart * width, top - 0.5f * rowHeight_,
                    1.1f * rowHeight_, 0.72f * width, true)) {
        title->setTextColor(color::title_color());
    }
    if (pages > 1) {
        const bool rightToLeft = ui_utils::reads_right_to_left();
        const float side = 0.9f * rowHeight_;
        const float y = top - 0.5f * rowHeight_;
        engine::Button* previous = screen_kit::create_page_arrow(kPreviousPage, rightToLeft, side);
        engine::Button* next = screen_kit::create_page_arrow(kNextPage, !rightToLeft, side);
        previous->setPosition(left + from_reading_start(0.83f) * width, y);
        next->setPosition(left + from_reading_start(0.95f) * width, y);
        previous->setVisible(page_ > 0);
        next->setVisible(page_ + 1 < pages);
        previous->addClickEventListener([this](engine::Button*) {
            screen_kit::play_click();
            showListPage(page_ - 1);
        });
        next->addClickEventListener([this](engine::Button*) {
            screen_kit::play_click();
            showListPage(page_ + 1);
        });
        list_->addChild(previous, 2);
        list_->addChild(next, 2);
    }

    const std::size_t first = page_ * rowsPerPage_;
    const std::size_t last = std::min(scopeActions_.size(), first + rowsPerPage_);
    for (std::size_t i = first; i < last; ++i) {
        const analysis::ActionRef ref = scopeActions_[i];
        const analysis::ReviewedAction& action = review_->at(ref);
        const std::size_t row = i - first;
        auto* entry = engine::Button::create();
        entry->setName(kRowPrefix + std::to_string(row));
        entry->setContentSize({width, rowHeight_});
        entry->setAnchorPoint(ui_utils::kAnchorBottomLeft);
        entry->setPosition(left, top - static_cast<float>(row + 2) * rowHeight_);
        const bool shownNow = shown_ && *shown_ == ref;
        add_shade(entry, {0, 0, width, rowHeight_},
                  shownNow ? kShownRow : (row % 2 == 0 ? kEvenRow : kOddRow));
        const std::string text =
            scope_ == kWholeMatch
                ? review_texts::worst_line(action, ref.game + 1, ref.action + 1, ref.missedDouble)
                : review_texts::move_line(action, ref.action + 1, ref.missedDouble);
        if (engine::Label* label = addLine(entry, text, 0.04f * width, 0.5f * rowHeight_,
                                           rowHeight_, 0.92f * width, false)) {
            label->setTextColor(quality_colour(action, ref.missedDouble));
        }
        entry->addClickEventListener([this, ref](engine::Button*) {
            screen_kit::play_click();
            showAction(ref);
        });
        list_->addChild(entry, 1);
        listed_.push_back(ref);
    }
}

void ReviewScene::showAction(const analysis::ActionRef& ref) {
    if (!review_ || ref.game >= review_->games.size() ||
        ref.action >= review_->games[ref.game].actions.size()) {
        return;
    }
    shown_ = ref;
    const analysis::ReviewedAction& action = review_->at(ref);
    // A missed double shows the position before the roll, as a cube action.
    const bool roll = action.kind == mr::action_kind::roll && !ref.missedDouble;
    if (board_) {
        board_->showPosition(ReviewBoard::stacksOf(action.position), action.side,
                             roll ? action.dice : std::array<int, 2>{0, 0});
        board_->clearArrows();
        if (roll) {
            const bool differs = action.judged && action.bestMove.steps != action.playedMove.steps;
            if (differs) board_->addArrows(action.playedMove, action.side, board_arrows::OTHER);
            board_->addArrows(action.bestMove, action.side, board_arrows::BEST);
        }
    }

    detail_->removeAllChildren();
    const float line =
        std::min(kDetailLineMost * area_.size.height, detailArea_.size.height / 4.4f);
    const float x = detailArea_.getMinX() + 0.03f * detailArea_.size.width;
    const float width = 0.94f * detailArea_.size.width;
    const float top = detailArea_.getMaxY() - 0.2f * line;
    const auto y = [top, line](int index) {
        return top - (static_cast<float>(index) + 0.5f) * line;
    };
    if (engine::Label* heading = addLine(
            detail_, review_texts::heading(action, ref.game + 1, ref.action + 1, ref.missedDouble),
            x, y(0), 1.1f * line, width, true)) {
        heading->setTextColor(color::title_color());
    }
    if (engine::Label* best = addLine(detail_, review_texts::best_line(action, ref.missedDouble), x,
                                      y(1), line, width, false)) {
        best->setTextColor(kBestText);
    }
    if (engine::Label* played =
            addLine(detail_, review_texts::played_line(action, ref.missedDouble), x, y(2), line,
                    width, false)) {
        played->setTextColor(review_->lossOf(ref) > 0 && (ref.missedDouble || action.judged)
                                 ? quality_colour(action, ref.missedDouble)
                                 : kPlayedText);
    }
    addLine(detail_, review_texts::ids_line(action), x, y(3), 0.85f * line, width, false);
    if (list_) showListPage(page_);
}
