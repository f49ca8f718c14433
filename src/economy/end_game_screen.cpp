/*
 * Settles a finished match and then presents it. init pays first and keeps the result in payout,
 * build lays out the panel and its children in the panel's own units, and runSequence replays the
 * won rounds from payout before it shows the unlocks and enables the buttons. Only the panel, MENU
 * and PLAY are required; the other widgets may be null, and the code that updates them later
 * checks for that.
 */
#include "economy/end_game_screen.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <limits>
#include <new>
#include <string>

#include "economy/card_grid.h"
#include "economy/eg_component.h"
#include "economy/market_bar.h"
#include "model/convert.h"
#include "navigation/scene_factory.h"
#include "platform/engine/actions_instant.h"
#include "platform/engine/actions_interval.h"
#include "platform/engine/director.h"
#include "platform/engine/label.h"
#include "platform/engine/sprite.h"
#include "platform/engine/ui/button.h"
#include "services/localization.h"
#include "services/tpm.h"
#include "widgets/color.h"
#include "widgets/fit.h"
#include "widgets/info_bar/ig_player_bar.h"
#include "widgets/info_bar/level_bar.h"
#include "widgets/label_factory.h"
#include "widgets/screen_kit/click_sound.h"
#include "widgets/screen_kit/popup_frame.h"
#include "widgets/titled_button.h"

namespace {

constexpr float kPanelHeightShare = 0.85f;
constexpr float kGlowScreenHeights = 1.3f;
constexpr float kUserColumn = 0.21f;
constexpr float kOpponentColumn = 0.79f;
// Dims a button that is still disabled; setEnabled and the opacity are changed together wherever a
// button changes state.
constexpr std::uint8_t kWaitingOpacity = 100;
constexpr std::uint8_t kReadyOpacity = 255;
constexpr unsigned short kPopupCameraMask = 4;
constexpr float kCardDepth = 100;
constexpr engine::Color4B kBlack{0, 0, 0, 255};
// The buttons beside the panel: a quarter of the screen's width where the
// screen is wide enough, else as wide as the strip between the panel and
// the screen's edge allows.
constexpr float kButtonScreenShare = 0.25f;
// A share of the panel's width, while the edge margin below is a share of the screen's width.
constexpr float kButtonPanelGap = 0.02f;
constexpr float kButtonEdgeMargin = 0.01f;
// On a screen narrower than the panel's art allows for, the buttons keep
// this much of its width and overlap the panel's corners.
constexpr float kSmallestButtonShare = 0.12f;
// The factor captions and their values, each kept inside its own band of
// the lower panel (centre and greatest height, fractions of its height;
// greatest width, a fraction of its width).
constexpr float kCaptionY = 0.37f;
constexpr float kCaptionHeight = 0.2f;
constexpr float kValueY = 0.17f;
constexpr float kValueHeight = 0.15f;
constexpr float kFactorWidth = 0.45f;
// The unlocked cards fill the strip beside the panel, above MENU: these
// margins (shares of the panel's height) keep them off the screen's edge,
// the panel and the button, and leave the heading its band on top.
constexpr float kStripMargin = 0.02f;
constexpr float kHeadingBand = 0.12f;
constexpr float kCardGap = 0.08f;

// Shrinks the node, never enlarges it, until it fits the box.
void shrink_to_fit(engine::Node* node, const engine::Size& box) {
    // The size measured already includes the current scale, so the factor multiplies that scale
    // instead of replacing it. A node of 200 by 50 in a box of 100 by 40 gets min(1, 0.5, 0.8) =
    // 0.5 and ends at 100 by 25. An empty node is left alone, which avoids dividing by zero.
    const engine::Size size = ui_utils::scaled_size(node);
    if (size.width <= 0 || size.height <= 0) return;
    const float shrink = std::min({1.0f, box.width / size.width, box.height / size.height});
    node->setScale(node->getScale() * shrink);
}

std::string factor_text(float factor) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1fx XP", static_cast<double>(factor));
    return text;
}

// A larger amount stops at the greatest int instead of wrapping: with a 32-bit int, 3000000000
// becomes 2147483647. Only the logged figure is limited this way, not the payout.
int clamp_to_int(std::uint64_t value) {
    return static_cast<int>(std::min<std::uint64_t>(value, std::numeric_limits<int>::max()));
}

}  // namespace

// Call this once per match, because each creation that gets past the base layer's init calls
// pay_match. A null result can still follow a payment, when the panel, MENU or PLAY could not be
// made.
EndGameScreen* EndGameScreen::create(std::pair<int, int> score,
                                     std::vector<model::round_result> results,
                                     std::vector<model::user_gen_info> players, unsigned long bet) {
    auto* screen = new (std::nothrow) EndGameScreen();
    return engine::handOver(screen, screen && screen->init(score, results, players, bet));
}

bool EndGameScreen::init(std::pair<int, int> score, const std::vector<model::round_result>& results,
                         const std::vector<model::user_gen_info>& players, unsigned long bet) {
    if (!TarnBaseLayer::init()) return false;
    // The user has to be strictly ahead; an equal score takes the losing path.
    won = score.first > score.second;
    // The payout comes first: whatever of the screen cannot be drawn, the
    // match's earnings are the player's.
    payout = model::pay_match(won, bet, results, profileBefore.level);
    if (won) tpm::logSource("chip", clamp_to_int(payout.winnings), "game", "win");
    if (!build(score, results, players, bet)) return false;
    // The experience of the lost rounds arrives as one optional step and is shown at once, ahead
    // of the timed won rounds. It has to follow build: before that the bar and the tile are null,
    // and the gain would be counted without being shown.
    if (payout.lost_rounds) showExperience(*payout.lost_rounds);
    runSequence();
    return true;
}

// The order of the calls matters: the review button takes its scale and place from PLAY, and the
// strip for the unlocked cards is later measured from MENU. Returns false only when the panel,
// MENU or PLAY is missing.
bool EndGameScreen::build(std::pair<int, int> score,
                          const std::vector<model::round_result>& results,
                          const std::vector<model::user_gen_info>& players, unsigned long bet) {
    popup_frame::dim_and_capture(this);
    if (auto* glow = popup_frame::add_picture(
            this, won ? "end_bgs/win_light.png" : "end_bgs/lose_light.png", 1.0f)) {
        // Replaces the picture's first size with 1.3 times the visible height, which makes the
        // glow taller than the screen.
        ui_utils::scale_to_height(
            glow, kGlowScreenHeights * engine::Director::getInstance().getVisibleSize().height);
    }
    panel = popup_frame::add_picture(this, won ? "end_bgs/win_bg.png" : "end_bgs/lose_bg.png",
                                     kPanelHeightShare);
    if (!panel) return false;
    panel->setName("bg");

    addTitle(panel);
    addPlayers(panel, players);
    addScore(panel, score);
    addLowerPanel(panel, results, bet);
    // The anchors face the panel: MENU has its right edge at -0.02 of the panel's width, PLAY its
    // left edge at 1.02, so each stands just outside its side.
    menuButton = addButton(panel, "button_oyun2.png", "MENU", TAG_MENU,
                           ui_utils::kAnchorBottomRight, -kButtonPanelGap);
    playButton = addButton(panel, "button_oyun1.png", "PLAY", TAG_PLAY, ui_utils::kAnchorBottomLeft,
                           1 + kButtonPanelGap);
    reviewButton = addReviewButton(panel);
    return menuButton && playButton;
}

// Above PLAY, in the strip right of the panel that the unlocked cards leave
// free.
engine::Button* EndGameScreen::addReviewButton(engine::Node* bg) {
    auto* button =
        ui_utils::create_titled_button("button_oyun2.png", Localization::localize("REVIEW"), 24);
    // PLAY has to exist already. A null result only leaves the screen without this button, since
    // build does not count it as a failure.
    if (!button || !playButton) return nullptr;
    button->setTag(TAG_REVIEW);
    button->setScale(playButton->getScale());
    // The bounding box is in the coordinates of the parent, the panel, which is also this button's
    // parent, so it can be used for the position without conversion.
    const engine::Rect play = playButton->getBoundingBox();
    button->setAnchorPoint(ui_utils::kAnchorBottomLeft);
    button->setPosition(play.getMinX(),
                        play.getMaxY() + kButtonPanelGap * bg->getContentSize().height);
    button->setEnabled(false);
    button->setOpacity(kWaitingOpacity);
    button->addClickEventListener([](engine::Button*) {
        screen_kit::play_click();
        navigation::SceneFactory::getInstance().replaceScene(navigation::Destination::REVIEW, 0);
    });
    bg->addChild(button);
    return button;
}

void EndGameScreen::addTitle(engine::Node* bg) {
    auto* title = engine::Label::createWithTTF(Localization::localize(won ? "EG_WIN" : "EG_LOSE"),
                                               ui_utils::getFontFile(), 100, engine::Size(),
                                               engine::TextHAlignment::CENTER);
    if (!title) return;
    title->enableShadow(kBlack, engine::Size(4, -4));
    title->setTextColor(won ? engine::Color4B{247, 202, 72, 255}
                            : engine::Color4B{237, 118, 107, 255});
    ui_utils::scale_to_height(title, 0.12f * bg->getContentSize().height);
    ui_utils::place(title, ui_utils::kAnchorCenter, 0.5f, 1.02f, bg->getContentSize());
    bg->addChild(title);
    // Each letter is animated on its own with a delay that grows with its index, so the effect
    // runs along the word once. An index without a letter sprite is skipped but still takes its
    // share of the delay.
    for (int i = 0; i < title->getStringLength(); ++i) {
        engine::Sprite* letter = title->getLetter(i);
        if (!letter) continue;
        if (won) {
            // The fourth letter (i = 3) starts after 0.45 s, dims to 100 within 0.25 s and is back
            // at full opacity 0.45 s later.
            letter->runAction(engine::Sequence::create(engine::DelayTime::create(0.15f * i),
                                                       engine::FadeTo::create(0.25f, 100),
                                                       engine::FadeTo::create(0.45f, 255)));
        } else {
            // Each letter hops up by 0.4 of its own height and back in 0.5 s; neighbours start
            // 0.05 s apart, so their hops overlap.
            auto* rise = engine::MoveBy::create(
                0.25f, engine::Vec2(0, 0.4f * letter->getContentSize().height));
            letter->runAction(engine::Sequence::create(engine::DelayTime::create(0.05f * i), rise,
                                                       rise->reverse()));
        }
    }
}

void EndGameScreen::addPlayers(engine::Node* bg, const std::vector<model::user_gen_info>& players) {
    const engine::Size& area = bg->getContentSize();
    if (auto* light = engine::Sprite::createWithSpriteFrameName("isik.png")) {
        ui_utils::scale_to_height(light, 0.45f * area.height);
        ui_utils::place(light, ui_utils::kAnchorCenter, won ? kUserColumn : 0.8f, 0.71f, area);
        bg->addChild(light);
    }
    const std::array<float, 2> columns{kUserColumn, kOpponentColumn};
    // Both limits are needed: players beyond the second are ignored, and a shorter list leaves a
    // column empty. Index 0 has to be the user, because that bar is the one kept for level
    // updates.
    for (std::size_t i = 0; i < players.size() && i < columns.size(); ++i) {
        const model::user_gen_info& player = players[i];
        auto* bar =
            info_bar::IGPlayerBar::create(player.avatar, player.badge, player.level, i == 0);
        if (!bar) continue;
        ui_utils::scale_to_height(bar, 0.3f * area.height);
        ui_utils::place(bar, ui_utils::kAnchorCenter, columns[i], 0.7f, area);
        bg->addChild(bar);
        if (i == 0) userBar = bar;
    }
    // Starts at the standing from before the match, although the payment has already been made, so
    // that the steps shown later have somewhere to animate from.
    levelBar = info_bar::LevelBar::create(profileBefore.level_info());
    if (levelBar) {
        ui_utils::scale_to_width(levelBar, 0.3f * area.width);
        ui_utils::place(levelBar, ui_utils::kAnchorCenter, kUserColumn, 0.52f, area);
        bg->addChild(levelBar);
    }
    // The crown goes to the winner's column. It is placed at 1.1, above the panel's top edge, and
    // drops to 0.89 in one second; MoveTo starts from wherever the node stands, so the placing has
    // to come first. The order of 1 draws it over the panel's other children.
    if (auto* crown = engine::Sprite::createWithSpriteFrameName("tac.png")) {
        const float x = won ? kUserColumn : kOpponentColumn;
        ui_utils::scale_to_width(crown, 0.18f * area.width);
        ui_utils::place(crown, ui_utils::kAnchorCenter, x, 1.1f, area);
        crown->runAction(
            engine::MoveTo::create(1.0f, ui_utils::get_proportional_position(x, 0.89f, area)));
        bg->addChild(crown, 1);
    }
}

void EndGameScreen::addScore(engine::Node* bg, std::pair<int, int> score) {
    char text[32];
    // Two 32-bit ints take at most 11 characters each, which with the hyphen and the closing zero
    // makes 24, so the buffer is large enough.
    std::snprintf(text, sizeof text, "%d-%d", score.first, score.second);
    auto* label = ui_utils::create_label(text, 50);
    if (!label) return;
    // The width is fixed, so a longer score such as "10-12" comes out lower than "5-3".
    ui_utils::scale_to_width(label, 0.23f * bg->getContentSize().width);
    ui_utils::place(label, ui_utils::kAnchorCenter, 0.5f, 0.68f, bg->getContentSize());
    bg->addChild(label);
}

void EndGameScreen::addLowerPanel(engine::Node* bg, const std::vector<model::round_result>& results,
                                  unsigned long bet) {
    auto* lower = engine::Sprite::create("end_bgs/yazilar_bg.png");
    // Without this picture there is no experience tile either; experienceTile stays null, which
    // showExperience allows for.
    if (!lower) return;
    ui_utils::scale_to_height(lower, 0.44f * bg->getContentSize().height);
    ui_utils::place(lower, ui_utils::kAnchorCenter, 0.5f, 0.24f, bg->getContentSize());
    bg->addChild(lower);
    const engine::Size& area = lower->getContentSize();

    // The sign is part of the text: a win shows what match_winnings makes of the bet, a loss shows
    // the bet itself.
    const std::string gold = won ? "+" + convert::format_chip(model::match_winnings(bet))
                                 : "-" + convert::format_chip(bet);
    // Tiles are 0.4 of the width and centred at 0.25 and 0.75, so they cover 0.05 to 0.45 and 0.55
    // to 0.95 and leave a gap of 0.1 between them. Widening them past 0.5 would make them overlap.
    const auto addTile = [&](const std::string& value, const char* icon, const char* title,
                             float fx) {
        auto* tile = EGComponent::create(value, icon, Localization::localize(title));
        if (!tile) return tile;
        ui_utils::scale_to_width(tile, 0.4f * area.width);
        ui_utils::place(tile, ui_utils::kAnchorCenter, fx, 0.75f, area);
        lower->addChild(tile);
        return tile;
    };
    addTile(gold, "icon_altin.png", "GOLD", 0.25f);
    // Starts at "0" and is kept, because showExperience rewrites it with the running total.
    experienceTile = addTile("0", "icon_seviye.png", "EXPERIENCE", 0.75f);

    // Without rounds (never so for a finished match) both factors read 1.
    const float roomFactor = results.empty() ? 1.0f : results.front().room_factor;
    // Captions reach from 0.27 to 0.47 of the height and values from 0.095 to 0.245, so the bands
    // stay apart whatever the length of a translation. Text is only ever shrunk into its band, so
    // short words keep their natural size.
    const auto addFactor = [&](const char* key, float factor, float fx) {
        if (auto* caption = ui_utils::create_regular_label(Localization::localize(key), 30)) {
            caption->setTextColor(color::title_color());
            shrink_to_fit(caption, {kFactorWidth * area.width, kCaptionHeight * area.height});
            ui_utils::place(caption, ui_utils::kAnchorCenter, fx, kCaptionY, area);
            lower->addChild(caption);
        }
        if (auto* value = ui_utils::create_label(factor_text(factor), 24)) {
            value->setTextColor(color::bet_text());
            shrink_to_fit(value, {kFactorWidth * area.width, kValueHeight * area.height});
            ui_utils::place(value, ui_utils::kAnchorCenter, fx, kValueY, area);
            lower->addChild(value);
        }
    };
    // The room factor is read from the first round and stands for the whole match, while the
    // doubling factor is an average over the rounds.
    addFactor("ROOM_FACTOR", roomFactor, 0.25f);
    addFactor("DOUBLING_FACTOR", model::average_doubling(results), 0.75f);
}

engine::Button* EndGameScreen::addButton(engine::Node* bg, const char* picture, const char* title,
                                         int tag, const engine::Vec2& anchor, float fx) {
    auto* button = ui_utils::create_titled_button(picture, Localization::localize(title), 24);
    if (!button) return nullptr;
    button->setTag(tag);
    // In the panel's own units: the panel stands in the middle of the
    // screen, the strip beside it is what is left of the screen's width.
    const float screenWidth = ui_utils::visible_width() / bg->getScale();
    const float panelWidth = bg->getContentSize().width;
    // With a screen 2000 units wide and a panel of 1200, the strip is 400 - 24 - 20 = 356, which
    // is under a quarter of the screen (500) and becomes the button's width. At 3000 the strip is
    // 846 and the quarter, 750, wins. At 1300 only 13 is left, so the floor of 0.12 gives 156 and
    // the button overlaps the panel.
    const float strip = 0.5f * (screenWidth - panelWidth) - kButtonPanelGap * panelWidth -
                        kButtonEdgeMargin * screenWidth;
    ui_utils::scale_to_width(button, std::max(kSmallestButtonShare * screenWidth,
                                              std::min(kButtonScreenShare * screenWidth, strip)));
    ui_utils::place(button, anchor, fx, -0.01f, bg->getContentSize());
    // Stays disabled until releaseButtons, the last step of the sequence.
    button->setEnabled(false);
    button->setOpacity(kWaitingOpacity);
    // onClick is looked up at the moment of the click, so the owner can set it after create has
    // returned; while it is empty a click does nothing.
    button->addClickEventListener([this](engine::Button* pressed) {
        if (onClick) onClick(pressed);
    });
    bg->addChild(button);
    return button;
}

// The two parts of a step are used differently: gain is added to the total, while standing is the
// complete state to move the bar to. Gains of 30 and then 20 read "+30" and "+50".
void EndGameScreen::showExperience(const model::experience_step& step) {
    gainedExperience += step.gain;
    if (levelBar) levelBar->animateToInfo(step.standing);
    if (userBar) userBar->updateLevel(step.standing.level);
    if (experienceTile) experienceTile->updateValue("+" + std::to_string(gainedExperience));
}

// One won round every 0.7 s, then the unlocks and the buttons.
void EndGameScreen::runSequence() {
    // With three won rounds the steps run at 0, 0.7 and 1.4 s, the unlocks at 2.2 s and the
    // buttons at 2.3 s. With none, the unlocks come after 0.1 s and the buttons after 0.2 s.
    std::vector<engine::FiniteTimeAction*> sequence;
    for (const model::experience_step& step : payout.won_rounds) {
        // The step is captured by value, so the delayed call has its own copy. The 0.7 s that
        // follow leave room for the tile's pulse of 0.6 s to finish before the next value.
        sequence.push_back(engine::CallFunc::create([this, step] { showExperience(step); }));
        sequence.push_back(engine::DelayTime::create(kExperienceStepSeconds));
    }
    sequence.push_back(engine::DelayTime::create(kUnlockPauseSeconds));
    sequence.push_back(engine::CallFunc::create([this] { showNewlyAvailables(); }));
    sequence.push_back(engine::DelayTime::create(kUnlockPauseSeconds));
    sequence.push_back(engine::CallFunc::create([this] { releaseButtons(); }));
    runAction(engine::Sequence::create(sequence));
}

void EndGameScreen::showNewlyAvailables() {
    if (unlocksShown || !panel) return;
    // Set before the checks below, so a call that finds nothing to show, or no room for it, also
    // counts as the one showing.
    unlocksShown = true;
    const std::vector<model::market_object>& unlocked = payout.unlocked;
    if (unlocked.empty()) return;
    const engine::Rect strip = unlockStrip();
    // On a narrow screen the margins can use up the whole strip. Then neither cards nor heading
    // are drawn, though the items are still listed in payout.unlocked.
    if (strip.size.width <= 0 || strip.size.height <= 0) return;
    const float margin = kStripMargin * panel->getContentSize().height;
    const float headingHeight = kHeadingBand * panel->getContentSize().height;
    // The origin is the lower left corner, so lowering the height alone takes the heading's band
    // off the top.
    const engine::Rect cardArea(strip.origin,
                                engine::Size(strip.size.width, strip.size.height - headingHeight));

    std::vector<MarketBar*> cards;
    const std::size_t shown = std::min<std::size_t>(unlocked.size(), kMostShownItems);
    for (std::size_t i = 0; i < shown; ++i) {
        // A card that cannot be made is dropped, and the layout below therefore counts the cards
        // made, not the items.
        if (auto* card = MarketBar::create(unlocked[i], true, false)) cards.push_back(card);
    }
    if (!cards.empty()) {
        // The first card's proportions stand for all of them, since the grid works with a single
        // ratio of height to width.
        const engine::Size natural = cards.front()->getContentSize();
        const card_grid::Layout layout =
            card_grid::arrange(static_cast<int>(cards.size()), cardArea,
                               natural.height / natural.width, kCardGap, true);
        for (std::size_t i = 0; i < cards.size(); ++i) {
            MarketBar* card = cards[i];
            ui_utils::scale_to_width(card, layout.cardWidth);
            card->setAnchorPoint(ui_utils::kAnchorCenter);
            // The centres come from a rectangle in the panel's units, so the cards have to be
            // children of the panel for them to fit.
            card->setPosition(layout.centres[i]);
            // Above the panel and everything on it, the item above its box.
            card->setDrawDepth(kCardDepth);
            panel->addChild(card);
            card->setCameraMask(kPopupCameraMask);
        }
    }
    // The number in the heading counts all unlocked items, not the cards: nine items give six
    // cards under a heading that is passed 9.
    auto* heading = engine::Label::createWithTTF(
        Localization::localize(unlocked.size() == 1 ? "NEW_ITEM" : "NEW_ITEMS",
                               std::to_string(unlocked.size())),
        ui_utils::getFontFile(), 35, engine::Size(), engine::TextHAlignment::CENTER);
    if (!heading) return;
    heading->setTextColor(color::bet_text());
    // The band is 0.12 of the panel's height and the text gets 0.10 of it. As the heading hangs
    // from the top, the remaining 0.02 separates it from the cards.
    shrink_to_fit(heading, {strip.size.width, headingHeight - margin});
    heading->setAnchorPoint(ui_utils::kAnchorMiddleTop);
    heading->setPosition(strip.getMidX(), strip.getMaxY());
    panel->addChild(heading);
    heading->setCameraMask(kPopupCameraMask);
}

// The free part of the screen left of the panel and above MENU, in the
// panel's own units.
engine::Rect EndGameScreen::unlockStrip() const {
    const auto& director = engine::Director::getInstance();
    const engine::Vec2 origin = director.getVisibleOrigin();
    const engine::Size visible = director.getVisibleSize();
    const float margin = kStripMargin * panel->getContentSize().height;
    // The corners go from this screen's coordinates to the world and then into the panel's, which
    // takes the panel's scale and position into account. The panel must not be null;
    // showNewlyAvailables checks that before it calls.
    const engine::Vec2 screenLow = panel->convertToNodeSpace(convertToWorldSpace(origin));
    const engine::Vec2 screenHigh = panel->convertToNodeSpace(
        convertToWorldSpace({origin.x + visible.width, origin.y + visible.height}));
    const float left = screenLow.x + margin;
    // The panel's left edge is x = 0 in its own units, so the strip lies at negative x. With a
    // margin of 20 and the screen's edge at -400 it runs from -380 to -20, 360 wide; with the edge
    // at -30 the width is -10, which the caller rejects.
    const float right = -margin;
    const float bottom =
        (menuButton ? menuButton->getBoundingBox().getMaxY() : screenLow.y) + margin;
    const float top = screenHigh.y - margin;
    return {left, bottom, right - left, top - bottom};
}

void EndGameScreen::releaseButtons() {
    // MENU and PLAY need no null check, because init starts the sequence only after build has
    // found both.
    menuButton->setEnabled(true);
    menuButton->setOpacity(kReadyOpacity);
    if (reviewButton) {
        reviewButton->setEnabled(true);
        reviewButton->setOpacity(kReadyOpacity);
    }
    // When the next match cannot be afforded, PLAY stays dimmed and disabled, and MENU and the
    // review button remain the ways on.
    if (payout.next_match_affordable) {
        playButton->setEnabled(true);
        playButton->setOpacity(kReadyOpacity);
    }
}
