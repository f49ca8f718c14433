/*
 * Shows a row of tab buttons and, below it, the page of the chosen tab. createScene loads the
 * sprite sheet and builds the screen, and the destructor removes the sheet again. init draws the
 * fixed parts and then calls loadTab, which each tab button also calls after setting currentTab.
 * Pages are children found by name: loadTab hides the ones that exist, then shows the current one,
 * asking createPage for it if it isn't there yet.
 */
#include "shell/help_scene.h"

#include <algorithm>

#include "model/stat_data.h"
#include "model/user_info.h"
#include "navigation/scene_factory.h"
#include "platform/engine/actions_interval.h"
#include "platform/engine/draw_node.h"
#include "platform/engine/label.h"
#include "platform/engine/scene.h"
#include "platform/engine/sprite.h"
#include "platform/engine/sprite_frame_cache.h"
#include "platform/engine/ui/button.h"
#include "services/localization.h"
#include "shell/help_tabs.h"
#include "widgets/color.h"
#include "widgets/fit.h"
#include "widgets/info_bar/avatar.h"
#include "widgets/label_factory.h"
#include "widgets/screen_kit/back_controls.h"
#include "widgets/screen_kit/click_sound.h"
#include "widgets/screen_kit/screen_scene.h"
#include "widgets/titled_button.h"
#include "widgets/ui_utils.h"

namespace {

constexpr float kCameraHeight = 100;
constexpr engine::Color4B kTitleShadow{0, 0, 0, 100};
// White leaves the icon's colours as they are, while the grey below darkens the other tabs to
// about 78 percent.
constexpr engine::Color3B kCurrentTabTint{255, 255, 255};
constexpr engine::Color3B kOtherTabTint{200, 200, 200};
constexpr std::uint8_t kPageShadeAlpha = 40;
constexpr std::size_t kBadgeColumns = 4;
// Of the screen's height: the page hangs from 0.6 and stops short of the
// bottom edge.
constexpr float kPageMaxHeight = 0.57f;

// A line of text of that height, narrowed to maxWidth when it is longer.
engine::Label* addText(engine::Node* parent, const std::string& text, const engine::Vec2& anchor,
                       float fx, float fy, float height, float maxWidth) {
    // The height is applied first, because only then is it known whether the text is too wide. At
    // a maxWidth of 150, a label that comes out 200 wide is brought down to 150, and one of 120 is
    // left alone.
    auto* label = ui_utils::create_regular_label(text, 20);
    ui_utils::place(label, anchor, fx, fy, parent->getContentSize());
    ui_utils::scale_to_height(label, height);
    if (ui_utils::scaled_size(label).width > maxWidth) ui_utils::scale_to_width(label, maxWidth);
    parent->addChild(label);
    return label;
}

// The node stays at the parent's origin and the dot is drawn at an offset inside it, so fx, fy and
// radius are all in the parent's own units.
void addDot(engine::Node* parent, float fx, float fy, float radius, const engine::Color4B& colour) {
    auto* dot = engine::DrawNode::create();
    dot->drawDot(ui_utils::get_proportional_position(fx, fy, parent->getContentSize()), radius,
                 engine::Color4F(colour));
    parent->addChild(dot);
}

}  // namespace

engine::Scene* HelpScene::createScene(std::size_t tab) {
    // The tab bar takes its picture from this sheet, so it must be loaded before create runs. Code
    // that calls create directly has to load it itself.
    engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile(SHEET);
    HelpScene* screen = create(tab);
    if (!screen) return nullptr;
    return screen_kit::scene_with_screen(screen, kCameraHeight, true);
}

HelpScene* HelpScene::create(std::size_t tab) {
    auto* created = new (std::nothrow) HelpScene();
    return engine::handOver(created, created && created->init(tab));
}

HelpScene::~HelpScene() {
    engine::SpriteFrameCache::getInstance().removeSpriteFramesFromFile(SHEET);
}

// Used both to name a page and to find it again, which is what lets loadTab reuse pages; tab 3
// gives "page3".
std::string HelpScene::pageName(std::size_t tab) {
    return "page" + std::to_string(tab);
}

bool HelpScene::init(std::size_t tab) {
    if (!TarnBaseLayer::init()) return false;
    // An index past the end opens the last tab: 20 becomes 10. Later lookups in titles and TABS
    // rely on this bound.
    currentTab = std::min(tab, help_tabs::kTabCount - 1);
    // Filled in the order of TABS and before loadTab, which reads titles[currentTab].
    for (const auto& entry : help_tabs::TABS) titles.push_back(Localization::localize(entry.title));

    screen_kit::add_back_key(this, [] {
        navigation::SceneFactory::getInstance().replaceScene(navigation::Destination::MENU);
    });
    const engine::Size size = getContentSize();
    auto* background = engine::Sprite::create("settings/ayarlar_bg.png");
    background->setPosition(ui_utils::get_proportional_position(0.5f, 0.5f, size));
    ui_utils::scale_to_cover(background, size);
    addChild(background);

    drawTitle();
    // Has to come before loadTab, which enables and tints the buttons collected here.
    drawTabBar();
    screen_kit::add_back_button(this, [](engine::Button*) {
        screen_kit::play_click();
        navigation::SceneFactory::getInstance().replaceScene(navigation::Destination::MENU);
    });
    loadTab();
    drawCreditLine();
    return true;
}

void HelpScene::drawTitle() {
    auto* title = ui_utils::create_label(Localization::localize("TIPS"), 50);
    title->setPosition(ui_utils::get_proportional_position(0.5f, 0.94f, getContentSize()));
    ui_utils::scale_to_height(title, 0.08f * contentRect.size.height);
    title->enableShadow(kTitleShadow, engine::Size(3, -3), 3);
    addChild(title);
}

void HelpScene::drawTabBar() {
    const engine::Size size = getContentSize();
    auto* bar = engine::Sprite::createWithSpriteFrameName("button_arkasi.png");
    bar->setPosition(ui_utils::get_proportional_position(0.5f, 0.8f, size));
    ui_utils::scale_to_width(bar, size.width);
    addChild(bar);

    const engine::Size barSize = bar->getContentSize();
    for (std::size_t i = 0; i < help_tabs::kTabCount; ++i) {
        auto* button = ui_utils::create_picture_button(help_tabs::TABS[i].icon);
        // The tag carries the tab's index to the click handler, which reads it back into
        // currentTab.
        button->setTag(static_cast<int>(i));
        // The integer half of 11 is 5, so offsets run from -5 to 5 and the sixth button sits in
        // the middle of the bar. Buttons are one bar height apart. With an even number of tabs the
        // row would sit half a step to the left.
        const float offset = static_cast<float>(i) - static_cast<float>(help_tabs::kTabCount / 2);
        button->setPosition(barSize.width / 2 + offset * barSize.height, barSize.height / 2);
        button->addClickEventListener([this](engine::Button* pressed) {
            // Must be set before loadTab, which takes the page to show from currentTab alone.
            currentTab = static_cast<std::size_t>(pressed->getTag());
            loadTab();
            screen_kit::play_click();
        });
        bar->addChild(button);
        tabButtons.push_back(button);
    }
}

void HelpScene::drawCreditLine() {
    auto* credit = addText(this, Localization::localize("REFERENCE"), ui_utils::kAnchorBottomRight,
                           0.99f, 0.01f, 0.03f * contentRect.size.height, contentRect.size.width);
    credit->enableItalics();
    credit->setOpacity(200);
}

void HelpScene::loadTab() {
    for (std::size_t i = 0; i < help_tabs::kTabCount; ++i) {
        // Pages that haven't been built yet give null here and are passed over.
        if (engine::Node* page = getChildByName(pageName(i))) page->setVisible(false);
    }
    for (std::size_t i = 0; i < tabButtons.size(); ++i) {
        const bool current = i == currentTab;
        // The current tab's button is disabled, so pressing it again doesn't reload the page
        // already shown.
        tabButtons[i]->setEnabled(!current);
        tabButtons[i]->runAction(
            engine::TintTo::create(0, current ? kCurrentTabTint : kOtherTabTint));
    }

    // One label serves all tabs: it is made on the first call and found by name afterwards. The
    // cast relies on no other child bearing kTitleName.
    auto* title = static_cast<engine::Label*>(getChildByName(kTitleName));
    if (!title) {
        title = ui_utils::create_label(titles[currentTab], 30);
        title->setName(kTitleName);
        title->setPosition(ui_utils::get_proportional_position(0.5f, 0.68f, getContentSize()));
        title->enableShadow(kTitleShadow, engine::Size(2, -2), 3);
        addChild(title);
    }
    title->setString(titles[currentTab]);
    // Scaled again after each change of text, so every title comes out at the same share of the
    // height.
    ui_utils::scale_to_height(title, 0.09f * contentRect.size.height);

    engine::Node* page = getChildByName(pageName(currentTab));
    // createPage also adds the page under its name, so the lookup above finds it next time.
    if (!page) page = createPage(currentTab);
    page->setVisible(true);
}

engine::Node* HelpScene::createPage(std::size_t tab) {
    const float width = contentRect.size.width;
    auto* page = engine::Node::create();
    page->setName(pageName(tab));
    // On screens wider than 1.75 : 1 the page would reach below the bottom
    // edge; it keeps to the space under its top.
    const float height = std::min(0.3f * width, kPageMaxHeight * getContentSize().height);
    // With a content width of 1600 and a screen height of 1000, the height is min(480, 570) = 480.
    // At a width of 2000 it is min(600, 570) = 570, and the page, hung from 600, ends at 30.
    page->setContentSize(engine::Size(0.8f * width, height));
    ui_utils::place(page, ui_utils::kAnchorMiddleTop, 0.5f, 0.6f, getContentSize());
    auto* shade =
        engine::LayerColor::create(engine::Color4B{0, 0, 0, kPageShadeAlpha},
                                   page->getContentSize().width, page->getContentSize().height);
    // Added before the texts so that it lies behind them.
    page->addChild(shade);
    // The badge tab's definition is null, so it must not reach drawDefinition, which passes that
    // key to Localization.
    if (tab == help_tabs::kBadgeTab) {
        drawBadgeTable(page);
    } else {
        drawDefinition(page, tab);
    }
    addChild(page);
    return page;
}

void HelpScene::drawDefinition(engine::Node* page, std::size_t tab) {
    const help_tabs::tab& entry = help_tabs::TABS[tab];
    const engine::Size size = page->getContentSize();
    // The text wraps inside a box of 0.88 by 0.9 of the page. The font size comes from the tab's
    // entry and isn't adapted to the text, so a longer definition needs a smaller fontSize in
    // TABS.
    auto* text = engine::Label::createWithTTF(
        Localization::localize(entry.definition), ui_utils::getRegularFontFile(), entry.fontSize,
        engine::Size(0.88f * size.width, 0.9f * size.height), engine::TextHAlignment::CENTER,
        engine::TextVAlignment::CENTER);
    text->setTextColor(color::bet_text());
    text->setAnchorPoint(ui_utils::kAnchorCenter);
    text->setPosition(ui_utils::get_proportional_position(0.5f, 0.5f, size));
    page->addChild(text);
}

void HelpScene::drawBadgeTable(engine::Node* page) {
    const engine::Size size = page->getContentSize();
    // On a page 1000 wide the radius is 15, the text height 30, a column's text at most 150 and a
    // legend's at most 260.
    const float radius = 0.015f * size.width;
    // The badge table's texts are twice the dots' radius high so that they
    // can be read on a phone; each keeps to the room before the next column.
    const float textHeight = 0.03f * size.width;
    const float columnText = 0.15f * size.width;
    const float legendText = 0.26f * size.width;
    const model::user_info player;
    for (std::size_t j = 0; j < kBadgeColumns; ++j) {
        // Each column is a quarter of the page. In the first, the dot is at 0.07 and the text runs
        // from 0.09 to 0.24 at most, clear of the next column's dot at 0.32.
        const float x = 0.25f * static_cast<float>(j);
        // The player's own avatar appears in every column; only the third argument changes, from 1
        // to 4.
        auto* avatar = info_bar::Avatar::create(player.avatar_name(), player.level,
                                                static_cast<int>(j) + 1, true);
        ui_utils::place(avatar, ui_utils::kAnchorCenter, x + 0.125f, 0.7f, size);
        ui_utils::scale_to_width(avatar, 0.15f * size.width);
        page->addChild(avatar);

        addDot(page, x + 0.07f, 0.4f, radius, color::stat_total_color());
        // The first column has its own text for the upper row; the other three share RANGE_2.
        addText(page, Localization::localize(j == 0 ? "RANGE_1" : "RANGE_2"),
                ui_utils::kAnchorMiddleLeft, x + 0.09f, 0.4f, textHeight, columnText);
        addDot(page, x + 0.07f, 0.3f, radius, color::stat_win_color());
        addText(page, help_tabs::kWinRanges[j], ui_utils::kAnchorMiddleLeft, x + 0.09f, 0.3f,
                textHeight, columnText);
    }
    // The legend repeats the dot colours of the two rows above. Its first text ends at 0.06 + 0.26
    // = 0.32 at most, just short of the second dot, whose left edge is at 0.34 - 0.015 = 0.325.
    addDot(page, 0.04f, 0.06f, radius, color::stat_total_color());
    addText(page, Localization::localize("REQ_GAME"), ui_utils::kAnchorMiddleLeft, 0.06f, 0.05f,
            textHeight, legendText)
        ->enableItalics();
    addDot(page, 0.34f, 0.06f, radius, color::stat_win_color());
    addText(page, Localization::localize("WIN_PERCENT"), ui_utils::kAnchorMiddleLeft, 0.36f, 0.05f,
            textHeight, legendText)
        ->enableItalics();
}
