/*
 * Shows the player's statistics as pages on one panel: a table of counters, a circle of matches
 * won, and a table of rates and dice figures. init stores the record, then draws the title, the
 * panel with its frame and circle, and the page control. Arrows go through step and showPage to
 * showPages, which brings the pages, arrows and dots in line with the current page. The two tables
 * are built from the stored record when first shown and afterwards only hidden or shown. A button
 * at the top opens the list of recorded matches over it all.
 */
#include "economy/statistics/statistics_screen.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "economy/statistics/figure_texts.h"
#include "economy/statistics/recent_matches_popup.h"
#include "economy/statistics/stat_box.h"
#include "model/dice_fairness.h"
#include "model/match_record_documents.h"
#include "model/win_rate.h"
#include "platform/engine/draw_node.h"
#include "platform/engine/label.h"
#include "platform/engine/sprite.h"
#include "platform/engine/sprite_frame_cache.h"
#include "platform/engine/ui/button.h"
#include "services/localization.h"
#include "widgets/color.h"
#include "widgets/fit.h"
#include "widgets/label_factory.h"
#include "widgets/reading_order.h"
#include "widgets/screen_kit/back_controls.h"
#include "widgets/screen_kit/click_sound.h"
#include "widgets/screen_kit/popup_frame.h"
#include "widgets/titled_button.h"

namespace {

constexpr const char* kSheet = "statistics.plist";
// Both pages of rows share one row height: the counters' nine rows fill it.
constexpr int kRows = 9;
// One ninth of the page's height for each row, whichever table it is in.
constexpr float kRowShare = 1.0f / kRows;
constexpr float kRowTextShare = 0.75f;
// The page control: an arrow on the panel's felt on each side of the frame,
// a dot for each page centred below the panel.
constexpr float kArrowHeight = 0.1f;  // of the panel's height
constexpr float kArrowX = 0.066f;     // of the panel's width, from its side
constexpr float kDotsBelow = 0.019f;  // of the layer's height, under the panel
constexpr float kDotRadius = 0.009f;  // of the layer's height
constexpr float kDotSpacing = 0.04f;  // of the layer's height, centre to centre
constexpr int kDotSegments = 32;
constexpr std::uint8_t kOtherDotAlpha = 80;
// An arrow that leads nowhere stays visible but faint.
constexpr std::uint8_t kIdleArrowOpacity = 90;

}  // namespace

StatisticsScreen* StatisticsScreen::create(model::stat_data stats) {
    // Loaded before init, which asks for sprite frames by name.
    engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile(kSheet);
    auto* created = new (std::nothrow) StatisticsScreen();
    // Once the screen exists its destructor releases the sheet. If the allocation fails no
    // destructor runs, so the sheet is released here.
    if (!created) engine::SpriteFrameCache::getInstance().removeSpriteFramesFromFile(kSheet);
    return engine::handOver(created, created && created->init(stats));
}

StatisticsScreen::~StatisticsScreen() {
    engine::SpriteFrameCache::getInstance().removeSpriteFramesFromFile(kSheet);
}

bool StatisticsScreen::init(const model::stat_data& record) {
    if (!TarnBaseLayer::init()) return false;
    // Must be stored before drawPanel, which takes the circle's counts from it and may build a
    // table from it straight away.
    stats = record;
    popup_frame::dim_and_capture(this);
    drawTitle();
    drawPanel();
    auto* back = screen_kit::add_back_button(this, [this](engine::Button* pressed) {
        // onClick is looked up at the press, so it can be set after create; while it is empty a
        // press does nothing.
        if (onClick) onClick(pressed);
    });
    if (back) back->setTag(kBackTag);
    addRecentMatchesButton();
    return true;
}

// Top right, opposite the way back: the recorded matches, each opening its
// review.
void StatisticsScreen::addRecentMatchesButton() {
    auto* button = ui_utils::create_titled_button("button_oyun1.png",
                                                  Localization::localize("RECENT_MATCHES"), 24);
    if (!button) return;
    button->setName(kRecentButtonName);
    ui_utils::scale_to_width(button, 0.18f * getContentSize().width);
    ui_utils::place(button, ui_utils::kAnchorTopRight, 0.99f, 0.99f, getContentSize());
    button->addClickEventListener([this](engine::Button*) {
        screen_kit::play_click();
        // One list at a time: a second press finds the open one by name. The list changes its name
        // when it closes, so it can then be opened again.
        if (getChildByName(RecentMatchesPopup::NAME)) return;
        // The records are read at each press, not when the screen is built. The list goes in at
        // height 10, above the title, arrows and dots at 1.
        if (auto* list = RecentMatchesPopup::create(model::match_record::read_finished_records())) {
            addChild(list, 10);
        }
    });
    addChild(button, 1);
}

void StatisticsScreen::drawTitle() {
    auto* title = ui_utils::create_label(Localization::localize("STATISTICS"), 70);
    if (!title) return;
    title->enableShadow(engine::Color4B{0, 0, 0, 100}, engine::Size(0, -5), 5);
    ui_utils::scale_to_height(title, 0.12f * contentRect.size.height);
    // A long translation that is still too wide at the wanted height is shrunk to 0.8 of the
    // layer's width.
    if (ui_utils::scaled_size(title).width > 0.8f * getContentSize().width) {
        ui_utils::scale_to_width(title, 0.8f * getContentSize().width);
    }
    ui_utils::place(title, ui_utils::kAnchorMiddleBottom, 0.5f, 0.87f, getContentSize());
    addChild(title, 1);
}

// Builds from the outside in. The frame and the circle are children of the panel, while the tables
// later become children of the frame, so without a frame there are no tables but the circle still
// works. The page control comes last because it ends in showPages, which needs the frame and the
// circle in place.
void StatisticsScreen::drawPanel() {
    auto* panel = engine::Sprite::createWithSpriteFrameName("bg_istatistik.png");
    if (!panel) return;
    panel->setName("bg");
    ui_utils::scale_to_height(panel, 0.7f * contentRect.size.height);
    ui_utils::place(panel, ui_utils::kAnchorCenter, 0.5f, 0.44f, getContentSize());
    addChild(panel);
    const engine::Size area = panel->getContentSize();

    frame = engine::Sprite::createWithSpriteFrameName("bg_cerceve.png");
    if (frame) {
        frame->setName("bgx");
        ui_utils::scale_to_width(frame, 0.8f * area.width);
        ui_utils::place(frame, ui_utils::kAnchorCenter, 0.5f, 0.5f, area);
        panel->addChild(frame);
    }

    statBox = StatBox::create(stats.win, stats.game);
    if (statBox) {
        statBox->setName("statBox");
        ui_utils::scale_to_height(statBox, 0.7f * area.height);
        ui_utils::place(statBox, ui_utils::kAnchorCenter, 0.5f, 0.5f, area);
        // Height 1 puts the circle in front of the frame.
        panel->addChild(statBox, 1);
    }

    drawPageControl(panel);
}

void StatisticsScreen::drawPageControl(engine::Node* panel) {
    // The arrows and dots are added to the layer, not to the panel. The panel's bounding box is in
    // the layer's coordinates, so it can be used directly once the panel is scaled and placed.
    const engine::Rect box = panel->getBoundingBox();
    const engine::Size layer = getContentSize();
    // Forward is the way the player reads: to the right, or to the left in
    // a right-to-left language.
    const bool forwardIsLeft = ui_utils::reads_right_to_left();
    auto addArrow = [&](const char* name, bool atLeft, int by) -> engine::Button* {
        auto* arrow = ui_utils::create_picture_button("button_sag_sol.png");
        if (!arrow) return nullptr;
        arrow->setName(name);
        ui_utils::scale_to_height(arrow, kArrowHeight * box.size.height);
        const float offset = kArrowX * box.size.width;
        arrow->setAnchorPoint(ui_utils::kAnchorCenter);
        arrow->setPosition(atLeft ? box.getMinX() + offset : box.getMaxX() - offset, box.getMidY());
        // One picture serves both sides, turned half round at the left.
        if (atLeft) arrow->setRotation(180);
        // The listener outlives this function, so it copies the step instead of sharing the
        // lambda's references.
        arrow->addClickEventListener([this, by](engine::Button*) {
            screen_kit::play_click();
            step(by);
        });
        addChild(arrow, 1);
        return arrow;
    };
    // The reading direction swaps the sides but not the steps: previous is always -1, standing at
    // the left when reading left to right and at the right otherwise.
    previous = addArrow(kPreviousName, !forwardIsLeft, -1);
    next = addArrow(kNextName, forwardIsLeft, 1);

    dots = engine::DrawNode::create();
    if (dots) {
        dots->setName(kPageDotsName);
        // The node's origin is the middle of the row of dots, so showPages can place them evenly
        // around x = 0.
        dots->setPosition(box.getMidX(), box.getMinY() - kDotsBelow * layer.height);
        addChild(dots, 1);
    }
    // Builds and shows the starting page and sets the arrows and dots for it.
    showPages();
}

void StatisticsScreen::step(int by) {
    // Worked out as a signed int, so that going back from page 0 gives -1 and is refused before
    // the cast to Page.
    const int to = static_cast<int>(page) + by;
    if (to < 0 || to >= PAGES) return;
    showPage(static_cast<Page>(to));
}

void StatisticsScreen::showPage(Page shown) {
    page = shown;
    showPages();
}

void StatisticsScreen::toggleStats() {
    // From the counters to the circle; from any other page, the figures included, to the counters.
    showPage(page == Page::counters ? Page::circle : Page::counters);
}

// Brings everything on screen in line with the current page; calling it again for the same page
// changes nothing. A table is built when its page is first shown and found by name after that, so
// it is not built twice. Members that could not be created are null and are skipped.
void StatisticsScreen::showPages() {
    if (frame && page == Page::counters && !frame->getChildByName(kDetailName)) buildDetail();
    if (frame && page == Page::figures && !frame->getChildByName(kFiguresName)) buildFigures();
    if (frame) {
        if (engine::Node* detail = frame->getChildByName(kDetailName)) {
            detail->setVisible(page == Page::counters);
        }
        if (engine::Node* figures = frame->getChildByName(kFiguresName)) {
            figures->setVisible(page == Page::figures);
        }
    }
    if (statBox) statBox->setVisible(page == Page::circle);

    // The arrow that would step past the first or the last page is dimmed
    // and does not react.
    const int at = static_cast<int>(page);
    for (auto [arrow, open] : {std::pair{previous, at > 0}, std::pair{next, at < PAGES - 1}}) {
        if (!arrow) continue;
        // The first page turns off the previous arrow and the last page the next one, so an
        // enabled arrow always has a page to go to.
        arrow->setEnabled(open);
        arrow->setOpacity(open ? 255 : kIdleArrowOpacity);
    }
    if (!dots) return;
    // The draw node keeps what was drawn before, so the old dots must go before the new ones are
    // added.
    dots->clear();
    const float spacing = kDotSpacing * getContentSize().height;
    const float radius = kDotRadius * getContentSize().height;
    const engine::Color4B lit = color::bet_text();
    for (int i = 0; i < PAGES; ++i) {
        // The first page's dot on the side the player starts reading from.
        const int place = ui_utils::reads_right_to_left() ? PAGES - 1 - i : i;
        // Centres the row on the node's origin: with three pages, places 0, 1 and 2 lie at -1, 0
        // and 1 times the spacing.
        const float x = (static_cast<float>(place) - (PAGES - 1) / 2.0f) * spacing;
        engine::Color4B shade = lit;
        // The current page's dot keeps its full colour; the others are the same colour made faint.
        if (i != at) shade.a = kOtherDotAlpha;
        dots->drawSolidCircle({x, 0}, radius, kDotSegments, engine::Color4F(shade));
    }
}

namespace {

// A page of rows inside the frame's border.
engine::Node* add_page(engine::Sprite* frame, const char* name) {
    const engine::Size area = frame->getContentSize();
    auto* view = engine::Node::create();
    view->setName(name);
    // Leaves 3 % of the frame free on each side, so the rows stay off its border.
    view->setContentSize({0.94f * area.width, 0.94f * area.height});
    ui_utils::place(view, ui_utils::kAnchorCenter, 0.5f, 0.5f, area);
    frame->addChild(view, 1);
    return view;
}

// Row `index` of a page: its text on the left, its value on the right.
void add_row(engine::Node* view, int index, const std::string& text, const std::string& shown) {
    const engine::Size size = view->getContentSize();
    // The middle of the row, counted from the top: row 0 lies at 1 - 1/18, about 0.944 of the
    // height, and row 8 at about 0.056.
    const float fy = 1 - (kRowShare * static_cast<float>(index) + kRowShare / 2);
    auto* row = engine::Sprite::createWithSpriteFrameName("satir.png");
    // Without the strip the row has no box to place its texts by, so they are left out too.
    if (!row) return;
    row->setName("row_" + std::to_string(index));
    // Odd rows are almost transparent, which gives the table its stripes.
    row->setOpacity(index % 2 == 0 ? 255 : 10);
    ui_utils::scale_to_size(row, {size.width, kRowShare * size.height});
    ui_utils::place(row, ui_utils::kAnchorCenter, 0.5f, fy, size);
    view->addChild(row);

    // The texts sit on the view, not on the row, so the faint rows do not
    // fade them.
    const engine::Rect box = row->getBoundingBox();
    // Large enough to read on a phone; the table's own 0.4 of the row
    // comes out under 12 pixels on a 720-pixel-high screen.
    const float textHeight = kRowTextShare * box.size.height;
    auto* label = ui_utils::create_regular_label(text, 30);
    label->setAlignment(engine::TextHAlignment::LEFT);
    ui_utils::scale_to_height(label, textHeight);
    // Reserves room for the value: 0.2 of the row for a short one such as "125", 0.5 for a longer
    // one such as a level's line. With the margins of 0.05 the two texts can meet but not overlap:
    // for a long value the label ends at 0.05 + 0.45 = 0.5, where the value's 0.45 up to 0.95
    // begins. The length is counted in bytes, so a "·" counts as two in UTF-8.
    const float valueWidth = shown.size() > 8 ? 0.5f : 0.2f;
    if (ui_utils::scaled_size(label).width > (0.95f - valueWidth) * box.size.width) {
        ui_utils::scale_to_width(label, (0.95f - valueWidth) * box.size.width);
    }
    label->setAnchorPoint(ui_utils::kAnchorMiddleLeft);
    label->setPosition(box.getMinX() + 0.05f * box.size.width, box.getMidY());
    view->addChild(label, 1);

    // A heading row has a label and no value.
    if (shown.empty()) return;
    auto* value = ui_utils::create_label(shown, 30);
    ui_utils::scale_to_height(value, textHeight);
    if (ui_utils::scaled_size(value).width > (valueWidth - 0.05f) * box.size.width) {
        ui_utils::scale_to_width(value, (valueWidth - 0.05f) * box.size.width);
    }
    value->setAnchorPoint(ui_utils::kAnchorMiddleRight);
    value->setPosition(box.getMinX() + 0.95f * box.size.width, box.getMidY());
    view->addChild(value, 1);
}

// The luck row: the games reviewed and the player's average luck in them;
// before the first reviewed game, that there is none yet.
std::pair<std::string, std::string> luck_row(const model::stat_data& stats) {
    // Returns before the average is asked for, so it is not taken over zero games.
    if (stats.reviewed_games <= 0) {
        return {Localization::localize("FIGURES_LUCK"),
                Localization::localize("FIGURES_LUCK_NONE")};
    }
    return {
        Localization::localize("FIGURES_LUCK_REVIEWED", std::to_string(stats.reviewed_games)),
        Localization::localize("FIGURES_LUCK_PER_GAME",
                               figure_texts::signed_equity(model::average_reviewed_luck(stats)))};
}

const char* verdict_key(const model::dice_fairness& dice) {
    // Too few rolls comes first: the unusual flag is not looked at until there are enough of them.
    if (dice.too_few) return "DICE_TOO_FEW";
    return dice.unusual ? "DICE_UNUSUAL" : "DICE_FAIR";
}

}  // namespace

void StatisticsScreen::buildDetail() {
    // add_page uses the frame without a check; showPages calls this only when there is one.
    engine::Node* view = add_page(frame, kDetailName);
    // Keys and values are matched by position, so a counter added to or moved in one array must be
    // added or moved in the other, and kRows must equal their length.
    const char* keys[kRows] = {"NO_OF_GAMES", "NO_OF_WINS",      "STANDARD_WINS",
                               "GAMMON_WINS", "BACKGAMMON_WINS", "STANDARD_LOSE",
                               "GAMMON_LOSE", "BACKGAMMON_LOSE", "HINTS_USED"};
    const int values[kRows] = {stats.game,    stats.win,     stats.s_win,
                               stats.g_win,   stats.b_win,   stats.s_loose,
                               stats.g_loose, stats.b_loose, stats.hints_used};
    for (int i = 0; i < kRows; ++i) {
        add_row(view, i, Localization::localize(keys[i]), std::to_string(values[i]));
    }
}

void StatisticsScreen::buildFigures() {
    engine::Node* view = add_page(frame, kFiguresName);
    // The page takes five rows besides the levels: the heading, faces, doubles, verdict and luck.
    // With nine places, up to four levels fit; a tenth row would lie below the page's bottom edge.
    int row = 0;
    add_row(view, row++, Localization::localize("FIGURES_HEADER"), "");
    for (std::size_t level = 0; level < static_cast<std::size_t>(model::stat_data::kLevels);
         ++level) {
        // The rate is over single games; the matches won and played go into the same line as bare
        // counts.
        const model::win_rate games =
            model::rate_of(stats.level_game_wins[level], stats.level_games[level]);
        add_row(view, row++, Localization::localize("FIGURES_LEVEL", std::to_string(level + 1)),
                figure_texts::level_line(stats.level_match_wins[level], stats.level_matches[level],
                                         games));
    }
    std::array<int, 6> faces{};
    std::copy_n(stats.die_faces.begin(), faces.size(), faces.begin());
    // One judgement supplies the next three rows, so the shares shown and the verdict rest on the
    // same counts.
    const model::dice_fairness dice = model::judge_dice(faces, stats.doubles, stats.rolls);
    add_row(view, row++, Localization::localize("FIGURES_FACES"), figure_texts::faces_line(dice));
    add_row(view, row++, Localization::localize("FIGURES_DOUBLES"),
            figure_texts::share_with_decimal(dice.doubles_share) + " · " +
                Localization::localize("FIGURES_ROLLS", std::to_string(stats.rolls)));
    add_row(view, row++, Localization::localize("FIGURES_VERDICT"),
            Localization::localize(verdict_key(dice)));
    const auto [luckLabel, luckValue] = luck_row(stats);
    add_row(view, row, luckLabel, luckValue);
}
