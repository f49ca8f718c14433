/*
 * Lays out the end-of-round popup: a title, a bar for each player, four rows of paired numbers and
 * a button to go on. All parts are children of the popup picture and are placed by fractions of
 * its size. The players' bars and the numbers share two column positions, so each bar stands above
 * its own player's values. The table does not act on the button itself but passes the press to
 * onClick.
 */
#include "economy/round_table.h"

#include <array>
#include <new>
#include <string>

#include "platform/engine/label.h"
#include "platform/engine/sprite.h"
#include "platform/engine/ui/button.h"
#include "services/localization.h"
#include "widgets/fit.h"
#include "widgets/info_bar/ig_player_bar.h"
#include "widgets/label_factory.h"
#include "widgets/screen_kit/popup_frame.h"
#include "widgets/titled_button.h"

namespace {

constexpr float kPopupHeightShare = 0.7f;
// Centres of the two columns as fractions of the popup's width; addPlayers and addRows both use
// them.
constexpr float kUserColumn = 0.565f;
constexpr float kOpponentColumn = 0.81f;
// Rows large enough to read on a phone (the table's own shares of 0.05 and
// 0.08 of the popup come out under 12 pixels on a 720-pixel-high screen);
// a caption is kept within its column left of the players'.
constexpr float kRowHeightShare = 0.075f;
// The last row's numbers are a third taller than the others.
constexpr float kOverallHeightShare = 0.1f;
constexpr float kCaptionWidthShare = 0.3f;
constexpr engine::Color3B kContinueTitleColor{97, 55, 47};

// The localisation key of a row's caption, and the row's height as a fraction of the popup
// measured from the bottom.
struct row {
    const char* key;
    float fy;
};
// The order is a contract with the caller: scores[0] fills the first row and scores[3] the last.
// The last entry is treated as the overall row, so a new row belongs before it, with its score at
// the same index.
constexpr std::array<row, 4> kRows{{
    {"EG_ROUND_SCORE", 0.48f},
    {"EG_DICE_TOTAL", 0.38f},
    {"EG_DOUBLES", 0.28f},
    {"EG_OVERALL", 0.165f},
}};

}  // namespace

RoundTable* RoundTable::create(std::vector<std::pair<int, int>> scores,
                               std::vector<model::user_gen_info> players) {
    auto* table = new (std::nothrow) RoundTable();
    // init copies what it needs into labels and bars, so the two vectors need not outlive this
    // call.
    return engine::handOver(table, table && table->init(scores, players));
}

bool RoundTable::init(const std::vector<std::pair<int, int>>& scores,
                      const std::vector<model::user_gen_info>& players) {
    if (!TarnBaseLayer::init()) return false;
    popup_frame::dim_and_capture(this);
    setName(NAME);
    auto* popup = popup_frame::add_picture(this, "bgs/round_popup.png", kPopupHeightShare);
    if (!popup) return false;
    const engine::Size& area = popup->getContentSize();

    if (auto* dice = engine::Sprite::createWithSpriteFrameName("zarlar.png")) {
        ui_utils::scale_to_height(dice, 0.25f * area.height);
        // Its top edge lies at 1.04, so the picture sticks out above the popup by 0.04 of the
        // popup's height.
        ui_utils::place(dice, ui_utils::kAnchorTopLeft, 0.02f, 1.04f, area);
        popup->addChild(dice);
    }
    addTitle(popup);
    addPlayers(popup, players);
    addRows(popup, scores);
    // The table fails without its button, since the layer takes all touches and the player would
    // have no way on. A missing title, bar or row is tolerated.
    return addContinueButton(popup);
}

void RoundTable::addTitle(engine::Node* popup) {
    auto* title = ui_utils::create_label(Localization::localize("EG_ROUND_OVER"), 50);
    if (!title) return;
    title->enableShadow(engine::Color4B{0, 0, 0, 255}, engine::Size(2, -2));
    ui_utils::scale_to_height(title, 0.08f * popup->getContentSize().height);
    ui_utils::place(title, ui_utils::kAnchorMiddleBottom, 0.5f, 0.86f, popup->getContentSize());
    popup->addChild(title);
}

void RoundTable::addPlayers(engine::Node* popup, const std::vector<model::user_gen_info>& players) {
    const std::array<float, 2> columns{kUserColumn, kOpponentColumn};
    // Stops at the shorter of the two lists: a single player leaves the second column without a
    // bar, and a third one is ignored. The first player is taken as the user.
    for (std::size_t i = 0; i < players.size() && i < columns.size(); ++i) {
        const model::user_gen_info& player = players[i];
        auto* bar =
            info_bar::IGPlayerBar::create(player.avatar, player.badge, player.level, i == 0);
        if (!bar) continue;
        ui_utils::scale_to_width(bar, 0.12f * popup->getContentSize().width);
        ui_utils::place(bar, ui_utils::kAnchorCenter, columns[i], 0.66f, popup->getContentSize());
        popup->addChild(bar);
    }
}

// A row the match did not hand over reads 0 : 0.
void RoundTable::addRows(engine::Node* popup, const std::vector<std::pair<int, int>>& scores) {
    const engine::Size& area = popup->getContentSize();
    for (std::size_t i = 0; i < kRows.size(); ++i) {
        const bool overall = i + 1 == kRows.size();
        if (auto* caption = ui_utils::create_label(Localization::localize(kRows[i].key), 40)) {
            // Sized by height first, then held to a width if needed. On a popup 1000 by 600 a
            // caption is made 45 high, and one that comes out 400 wide is brought down to 300.
            ui_utils::scale_to_height(caption, kRowHeightShare * area.height);
            if (ui_utils::scaled_size(caption).width > kCaptionWidthShare * area.width) {
                ui_utils::scale_to_width(caption, kCaptionWidthShare * area.width);
            }
            // The right edge is fixed at 0.34 and the width is at most 0.3, so a caption starts no
            // further left than 0.04 and ends before the user's column at 0.565.
            ui_utils::place(caption, ui_utils::kAnchorMiddleRight, 0.34f, kRows[i].fy, area);
            popup->addChild(caption);
        }
        // The index is checked first, so a short list is not read past its end. Entries beyond the
        // four rows are not shown.
        const std::pair<int, int> values = i < scores.size() ? scores[i] : std::pair<int, int>{};
        for (const auto& [value, column] :
             {std::pair{values.first, kUserColumn}, std::pair{values.second, kOpponentColumn}}) {
            auto* number = ui_utils::create_label(std::to_string(value), 30);
            if (!number) continue;
            if (overall) number->enableOutline(engine::Color4B{0, 0, 0, 255}, 2);
            ui_utils::scale_to_height(
                number, (overall ? kOverallHeightShare : kRowHeightShare) * area.height);
            ui_utils::place(number, ui_utils::kAnchorCenter, column, kRows[i].fy, area);
            popup->addChild(number);
        }
    }
}

bool RoundTable::addContinueButton(engine::Node* popup) {
    auto* button =
        ui_utils::create_titled_button("button_oyun2.png", Localization::localize("CONTINUE"), 20);
    if (!button) return false;
    button->setTag(kTagContinue);
    button->setTitleColor(kContinueTitleColor);
    ui_utils::scale_to_width(button, 0.33f * popup->getContentSize().width);
    // Hung by its top edge at -0.02, so the button lies wholly below the popup picture.
    ui_utils::place(button, ui_utils::kAnchorMiddleTop, 0.5f, -0.02f, popup->getContentSize());
    // onClick is looked up at the press, so it can be set after create; while it is empty the
    // press does nothing. The handler receives the button and can tell it by kTagContinue. Closing
    // the table is left to the handler.
    button->addClickEventListener([this](engine::Button* pressed) {
        if (onClick) onClick(pressed);
    });
    popup->addChild(button);
    return true;
}
