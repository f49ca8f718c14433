/*
 * Shows recorded matches as pages of tappable rows over the screen that opened it. init stores the
 * list newest first, builds the panel, an empty row holder and the two page buttons, then calls
 * showPage, which clears and refills the holder on each page turn. A row's index in the reversed
 * list is both its name and the number handed to the review scene. Rows are thus thrown away and
 * rebuilt, while the frame and the page buttons stay for the popup's life.
 */
#include "economy/statistics/recent_matches_popup.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <new>
#include <utility>

#include "navigation/scene_factory.h"
#include "platform/engine/label.h"
#include "platform/engine/layer.h"
#include "platform/engine/sprite.h"
#include "platform/engine/ui/button.h"
#include "services/localization.h"
#include "widgets/color.h"
#include "widgets/fit.h"
#include "widgets/label_factory.h"
#include "widgets/reading_order.h"
#include "widgets/screen_kit/back_controls.h"
#include "widgets/screen_kit/click_sound.h"
#include "widgets/screen_kit/page_arrow.h"
#include "widgets/screen_kit/popup_frame.h"
#include "widgets/screen_kit/screen_title.h"

namespace {

constexpr float kPanelY = 0.44f;
constexpr float kPanelHeight = 0.7f;
// The rows fill the frame's inside; the page buttons stand below them.
constexpr float kRowsBottom = 0.14f;
constexpr float kRowsTop = 0.95f;
constexpr float kRowWidth = 0.9f;
constexpr float kRowTextShare = 0.9f;
// Over the statistics, whose title and panel would show through the usual
// dimming.
constexpr std::uint8_t kDimming = 248;
constexpr float kPageButtonSize = 0.09f;
constexpr engine::Color4B kRowShade{0, 0, 0, 64};

// The match's final score, the player's first.
std::array<int, 2> final_score(const model::match_record::record& match) {
    // Without games there is no last game to read, and back() on an empty vector would be
    // undefined.
    if (match.games.empty()) return {0, 0};
    const model::match_record::game& last = match.games.back();
    std::array<int, 2> score = last.score;
    // The last game's points are added to the score stored with it: 5-3 with 2 points to winner 0
    // becomes 7-3. The winner is used as an index, so values other than 0 and 1 must not get past
    // this test.
    if (last.finished() && (last.winner == 0 || last.winner == 1)) {
        score[static_cast<std::size_t>(last.winner)] += last.points;
    }
    return score;
}

}  // namespace

RecentMatchesPopup* RecentMatchesPopup::create(std::vector<model::match_record::record> matches) {
    auto* popup = new (std::nothrow) RecentMatchesPopup();
    return engine::handOver(popup, popup && popup->init(std::move(matches)));
}

std::string RecentMatchesPopup::rowText(const model::match_record::record& match) {
    const std::time_t ended = match.finished_at;
    std::tm local{};
    localtime_r(&ended, &local);
    char when[80];
    std::snprintf(when, sizeof when, "%04d-%02d-%02d %02d:%02d", local.tm_year + 1900,
                  local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min);
    const std::array<int, 2> score = final_score(match);
    const std::string result = std::to_string(score[0]) + "-" + std::to_string(score[1]);
    // A forfeited match reads as lost, even if the player is recorded as its winner.
    const bool won = match.winner == model::match_record::kPlayer && !match.forfeited;
    const std::string separator = "  ·  ";
    return std::string(when) + separator +
           Localization::localize("FIGURES_LEVEL", std::to_string(match.level + 1)) + separator +
           Localization::localize("RECENT_POINTS", std::to_string(match.length)) + separator +
           Localization::localize(won ? "RECENT_WON" : "RECENT_LOST", result);
}

bool RecentMatchesPopup::init(std::vector<model::match_record::record> matches) {
    if (!TarnBaseLayer::init()) return false;
    setName(NAME);
    matches_ = std::move(matches);
    // From here on index 0 is the newest match; the row names and the review's argument rely on
    // this order.
    std::reverse(matches_.begin(), matches_.end());
    popup_frame::dim_and_capture(this);
    // Set after the shared dimming, so that this value is the one that stays.
    setOpacity(kDimming);
    screen_kit::add_title(this, "RECENT_MATCHES", 0.9f);
    screen_kit::add_back_button(this, [this](engine::Button*) {
        screen_kit::play_click();
        close();
    });

    auto* panel = engine::Sprite::createWithSpriteFrameName("bg_istatistik.png");
    if (!panel) return false;
    ui_utils::scale_to_height(panel, kPanelHeight * contentRect.size.height);
    ui_utils::place(panel, ui_utils::kAnchorCenter, 0.5f, kPanelY, getContentSize());
    addChild(panel);
    // The rows stand inside the frame, as the statistics' own pages do.
    auto* frame = engine::Sprite::createWithSpriteFrameName("bg_cerceve.png");
    if (!frame) return false;
    ui_utils::scale_to_width(frame, 0.8f * panel->getContentSize().width);
    ui_utils::place(frame, ui_utils::kAnchorCenter, 0.5f, 0.5f, panel->getContentSize());
    panel->addChild(frame);
    rows_ = engine::Node::create();
    rows_->setContentSize(frame->getContentSize());
    frame->addChild(rows_, 1);
    // The buttons need rows_ sized and already inside the frame, because they are measured by it
    // and added to its parent. Both must exist before showPage, which sets their visibility.
    previous_ = addPageButton(kPreviousPage, false);
    next_ = addPageButton(kNextPage, true);
    showPage(0);
    return true;
}

std::size_t RecentMatchesPopup::getPageCount() const {
    // Rounds up: 17 matches at 8 a page give (17 + 7) / 8 = 3. The minimum of 1 keeps
    // getPageCount() - 1 from wrapping below zero for an empty list.
    return std::max<std::size_t>(1, (matches_.size() + kRowsPerPage - 1) / kRowsPerPage);
}

// A triangle pointing the way it turns the page, left or right as read.
engine::Button* RecentMatchesPopup::addPageButton(const char* name, bool forward) {
    const engine::Size area = rows_->getContentSize();
    auto* button = screen_kit::create_page_arrow(name, forward != ui_utils::reads_right_to_left(),
                                                 kPageButtonSize * area.height);
    // Comparing the two flags gives the side: forward stands at the right, 0.62, when reading left
    // to right, and at the left, 0.38, when reading right to left.
    const float x = (forward != ui_utils::reads_right_to_left()) ? 0.62f : 0.38f;
    ui_utils::place(button, ui_utils::kAnchorCenter, x, kRowsBottom / 2, area);
    button->addClickEventListener([this, forward](engine::Button*) {
        screen_kit::play_click();
        // The limits are tested before the page number changes; page_ is unsigned, so 0 - 1 would
        // become a huge number.
        if (forward && page_ + 1 < getPageCount()) showPage(page_ + 1);
        if (!forward && page_ > 0) showPage(page_ - 1);
    });
    // Added to the frame and not to rows_, whose children are removed at every page turn.
    rows_->getParent()->addChild(button, 2);
    return button;
}

void RecentMatchesPopup::showPage(std::size_t page) {
    // A page past the end shows the last one instead.
    page_ = std::min(page, getPageCount() - 1);
    rows_->removeAllChildren();
    const engine::Size area = rows_->getContentSize();
    // Eight rows share 0.95 - 0.14 = 0.81 of the height, about 0.101 each.
    const float rowHeight = (kRowsTop - kRowsBottom) * area.height / kRowsPerPage;
    const float rowWidth = kRowWidth * area.width;
    const float left = (1 - kRowWidth) / 2 * area.width;
    if (matches_.empty()) {
        auto* none = ui_utils::create_regular_label(Localization::localize("RECENT_NONE"), 30);
        ui_utils::scale_to_height(none, kRowTextShare * rowHeight);
        ui_utils::place(none, ui_utils::kAnchorCenter, 0.5f, 0.55f, area);
        rows_->addChild(none);
    }
    const std::size_t first = page_ * kRowsPerPage;
    // The last page may be short: with 17 matches page 2 runs from 16 to 17, a single row. An
    // empty list gives 0 to 0, so the loop adds nothing beside the notice.
    const std::size_t last = std::min(matches_.size(), first + kRowsPerPage);
    for (std::size_t i = first; i < last; ++i) {
        // Rows hang by their top left corner, so this is the row's upper edge, counted downwards
        // from kRowsTop.
        const float top = kRowsTop * area.height - static_cast<float>(i - first) * rowHeight;
        auto* row = engine::Button::create();
        row->setName(kRowPrefix + std::to_string(i));
        row->setContentSize({rowWidth, 0.9f * rowHeight});
        row->setAnchorPoint(ui_utils::kAnchorTopLeft);
        row->setPosition(left, top);
        // Every other row is shaded, counted from the top of the page.
        if ((i - first) % 2 == 0) {
            row->addChild(engine::LayerColor::create(kRowShade, rowWidth, 0.9f * rowHeight));
        }
        auto* text = ui_utils::create_regular_label(rowText(matches_[i]), 30);
        text->setTextColor(color::bet_text());
        ui_utils::scale_to_height(text, kRowTextShare * rowHeight);
        // The text is sized by height first and shrunk again only if that makes it too wide for
        // the row.
        if (ui_utils::scaled_size(text).width > 0.94f * rowWidth) {
            ui_utils::scale_to_width(text, 0.94f * rowWidth);
        }
        ui_utils::place(text, ui_utils::kAnchorCenter, 0.5f, 0.5f, row->getContentSize());
        row->addChild(text);
        // Copied into the listener by value, since the loop variable is gone when the row is
        // tapped.
        const int fromNewest = static_cast<int>(i);
        row->addClickEventListener([fromNewest](engine::Button*) {
            screen_kit::play_click();
            navigation::SceneFactory::getInstance().replaceScene(navigation::Destination::REVIEW,
                                                                 fromNewest);
        });
        rows_->addChild(row);
    }
    const bool paged = getPageCount() > 1;
    previous_->setVisible(paged && page_ > 0);
    next_->setVisible(paged && page_ + 1 < getPageCount());
}

void RecentMatchesPopup::close() {
    // Gives up the name first, so a lookup by NAME no longer finds this popup. The removal comes
    // last because it may release the popup.
    setName("tempname");
    removeFromParent();
}
