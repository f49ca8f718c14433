/*
 * Builds the screen where credits buy catalogue items and carries a purchase from the pressed card
 * to the saved result. The panel is drawn before the bars, tabs and pages because all of them are
 * placed from its box. A tab press changes currentTab, and drawTabs and loadScroll bring the
 * picture into line with it; a page is built on its first visit and then kept as a hidden child
 * found by name. A pressed price runs through requestPurchase, a popup and confirmPurchase, which
 * checks once more, saves, and drops the page so that it is rebuilt. While popupOpen or leaving is
 * set, presses on tabs and prices are ignored.
 */
#include "economy/market/market_scene.h"

#include <algorithm>
#include <string>

#include "economy/market/buy_item_popup.h"
#include "economy/market_bar.h"
#include "economy/screen_parts/economy_links.h"
#include "economy/screen_parts/screen_frame.h"
#include "model/storage/document_batch.h"
#include "model/user_assets.h"
#include "navigation/scene_factory.h"
#include "platform/engine/actions_interval.h"
#include "platform/engine/director.h"
#include "platform/engine/label.h"
#include "platform/engine/scene.h"
#include "platform/engine/sprite.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/scroll_view.h"
#include "platform/services/log.h"
#include "services/ad_manager.h"
#include "services/localization.h"
#include "services/tpm.h"
#include "widgets/fit.h"
#include "widgets/info_bar/chip_bar.h"
#include "widgets/info_bar/level_bar.h"
#include "widgets/screen_kit/back_controls.h"
#include "widgets/screen_kit/card_row.h"
#include "widgets/screen_kit/click_sound.h"
#include "widgets/screen_kit/screen_title.h"
#include "widgets/titled_button.h"

namespace {

constexpr const char* kActiveTab = "button.aktif_market.png";
constexpr const char* kPassiveTab = "button_pasif_market.png";
constexpr float kTabWidth = 0.15485f;
// Centre-to-centre distance as a fraction of the panel's width. It is less than kTabWidth, so
// neighbouring tabs overlap by 0.012 of that width.
constexpr float kTabSpacing = 0.14285f;
constexpr float kTabHeight = 0.97f;
// The current tab stands 0.01 of the panel's height above the others.
constexpr float kCurrentTabHeight = 0.98f;
constexpr float kTitleHeight = 0.86f;
constexpr float kCardHeight = 0.95f;
constexpr int kPageDepth = 100;
// Equal to kPageDepth, so depth alone does not lift a popup over the cards; the current page is
// hidden before a popup opens.
constexpr int kPopupDepth = 100;
// The cards scroll inside the panel's frame: the band less the frame's
// border on either side (fractions of the band's width).
constexpr float kFrameBorder = 0.03f;

// The name is the link to a page already built: tab 2 is stored as "page_2". loadScroll and
// currentPage must both go through here, or a built page would not be found and a second one would
// be made.
std::string page_name(unsigned int tab) {
    return "page_" + std::to_string(tab);
}

bool is_available(const std::vector<model::market_object>& available,
                  const model::market_object& item) {
    // An item is identified by its type and asset_id together; price and level play no part in the
    // match.
    return std::any_of(available.begin(), available.end(), [&](const model::market_object& a) {
        return a.type == item.type && a.asset_id == item.asset_id;
    });
}

engine::Vec2 point_in(const engine::Rect& box, float fx, float fy) {
    return ui_utils::get_proportional_position(fx, fy, box);
}

}  // namespace

engine::Scene* MarketScene::createScene(unsigned int tab) {
    // The sheets come first because init makes the awning and the tabs from sprite frame names.
    // The destructor releases them.
    screen_frame::load_market_sheets();
    MarketScene* screen = create(tab);
    if (!screen) return nullptr;
    screen->setName("marketScene");
    return screen_frame::scene_with(screen);
}

MarketScene* MarketScene::create(unsigned int tab) {
    auto* created = new (std::nothrow) MarketScene();
    // A failed allocation gives null here, and the && keeps init from being called on it.
    return engine::handOver(created, created && created->init(tab));
}

MarketScene::~MarketScene() {
    // The listener holds a bare pointer to the chip bar, so it is cleared before the bar goes away
    // with the other children.
    profile.credits_listener = nullptr;
    screen_frame::release_market_sheets();
}

bool MarketScene::init(unsigned int tab) {
    if (!TarnBaseLayer::init()) return false;
    // With three titles, a request for tab 5 becomes tab 0. This has to be settled before drawTabs
    // uses currentTab as an index.
    currentTab = tab < catalogue.titles.size() ? tab : 0;
    screen_kit::add_back_key(this, [this] { goBack(); });
    // Has to run before drawTabs, since loadScroll compares each item with catalogue.available to
    // decide whether its card is locked.
    catalogue.update_newly_availables(profile.level);

    drawBackground();
    drawPanel();
    drawBars();
    auto* back = screen_kit::add_back_button(this, [this](engine::Button*) {
        screen_kit::play_click();
        goBack();
    });
    if (back) back->setTag(kBackTag);
    drawTabs();
    return true;
}

void MarketScene::drawBackground() {
    const engine::Size size = getContentSize();
    if (auto* background = engine::Sprite::create("bgs/bg.png")) {
        ui_utils::scale_to_cover(background, size);
        ui_utils::place(background, ui_utils::kAnchorCenter, 0.5f, 0.5f, size);
        addChild(background, -1);
    }
    if (auto* awning = engine::Sprite::createWithSpriteFrameName("tente.png")) {
        ui_utils::scale_to_width(awning, 0.8f * size.width);
        ui_utils::place(awning, ui_utils::kAnchorMiddleTop, 0.5f, 1, size);
        addChild(awning);
        // The awning starts flush with the top edge and slides up by 0.4 of its displayed height
        // within a second: one 200 units high moves 80 and leaves 120 in view.
        const float rise = 0.4f * ui_utils::scaled_size(awning).height;
        awning->runAction(engine::MoveBy::create(1, engine::Vec2(0, rise)));
    }
    screen_kit::add_title(this, "MARKET", kTitleHeight);
}

void MarketScene::drawPanel() {
    const float screenHeight = getContentSize().height;
    panel = engine::Sprite::create("bgs/market_bg.png");
    if (!panel) return;
    panel->setName("mbg");
    // On a layer 1000 high the room below the title is 800 and the panel takes min(660, 800) =
    // 660. Half of the 140 left over is 70, less 70 gives a raise of 0, so the panel stands on the
    // bottom edge. The max keeps it from sinking below that edge if the shares change.
    const float titleRoom = (kTitleHeight - 0.06f) * screenHeight;
    const float height = std::min(0.66f * screenHeight, titleRoom);
    ui_utils::scale_to_height(panel, height);
    const float raise = std::max(0.0f, (titleRoom - height) / 2 - 0.07f * screenHeight);
    panel->setAnchorPoint(ui_utils::kAnchorMiddleBottom);
    panel->setPosition(0.5f * getContentSize().width, raise);
    addChild(panel);

    band = engine::Sprite::create("bgs/bg_koyu.png");
    // The market still works without the band or the panel: loadScroll and panelBox fall back to
    // other boxes.
    if (!band) return;
    band->setName("scrollbg");
    // The band is a child of the panel, so it is measured in the panel's unscaled size and takes
    // on the panel's scale when drawn.
    ui_utils::scale_to_width(band, panel->getContentSize().width);
    ui_utils::place(band, ui_utils::kAnchorCenter, 0.5f, 0.5f, panel->getContentSize());
    panel->addChild(band);
}

engine::Rect MarketScene::panelBox() const {
    // Without a panel the whole layer serves as the box, so bars, tabs and pages still get usable
    // positions.
    if (!panel) return {engine::Vec2(), getContentSize()};
    return panel->getBoundingBox();
}

void MarketScene::drawBars() {
    const engine::Rect box = panelBox();
    chipBar = info_bar::ChipBar::create(profile.credits);
    if (chipBar) {
        chipBar->setName("chipBar");
        ui_utils::scale_to_height(chipBar, 0.12f * box.size.height);
        // The chip bar ends at 0.48 of the panel's width and the level bar starts at 0.52. Each
        // grows outwards from there, so a longer number does not close the gap in the middle.
        chipBar->setAnchorPoint(ui_utils::kAnchorBottomRight);
        chipBar->setPosition(point_in(box, 0.48f, 0.02f));
        addChild(chipBar, 1);
        profile.credits_listener = [bar = chipBar](unsigned long credits) {
            bar->updateCredits(credits);
        };
        chipBar->onClick = [this](engine::Button*) {
            screen_kit::play_click();
            watchForCredits();
        };
        // A video may have been loaded before this screen set its onLoad handler, so the state is
        // asked for once here.
        chipBar->setBuyAvailable(tpm::isRewardedAvailable());
    }
    if (auto* levelBar = info_bar::LevelBar::create(profile.level_info())) {
        levelBar->setName("levelBar");
        ui_utils::scale_to_height(levelBar, 0.12f * box.size.height);
        levelBar->setAnchorPoint(ui_utils::kAnchorBottomLeft);
        levelBar->setPosition(point_in(box, 0.52f, 0.02f));
        addChild(levelBar, 1);
    }
}

// The "+" beside the credits: more credits for a rewarded video, as the
// menu's watch-and-earn gives.
void MarketScene::watchForCredits() {
    if (!tpm::isRewardedAvailable()) return;
    // The reward arrives later, so the handler makes a new user_info at that moment instead of
    // adding to a balance read when the button was pressed.
    AdManager::getInstance().onReward = [this] {
        model::user_info account;
        account.update_credits(kVideoCredits);
        tpm::logSource("chip", static_cast<int>(kVideoCredits), "rewarded_ad", "market");
        if (chipBar) chipBar->updateCredits(account.credits);
    };
    tpm::showRewardedAd();
    // Stays off until onLoad reports another video.
    if (chipBar) chipBar->setBuyAvailable(false);
}

// The video callbacks reach the market only while it is on screen.
void MarketScene::onEnter() {
    TarnBaseLayer::onEnter();
    AdManager::getInstance().onLoad = [this] {
        if (chipBar) chipBar->setBuyAvailable(true);
    };
}

void MarketScene::onExit() {
    // Both handlers capture this screen, while the manager is shared and outlives it. Left in
    // place, they would run on a screen that is gone.
    AdManager::getInstance().onLoad = nullptr;
    AdManager::getInstance().onReward = nullptr;
    TarnBaseLayer::onExit();
}

void MarketScene::drawTabs() {
    const engine::Rect box = panelBox();
    // Later calls skip the building and just restyle the tabs that exist.
    if (tabBackgrounds.empty()) {
        for (std::size_t i = 0; i < catalogue.titles.size(); ++i) {
            auto* background = engine::Sprite::createWithSpriteFrameName(
                i == currentTab ? kActiveTab : kPassiveTab);
            if (!background) continue;
            background->setName("tab_" + std::to_string(i));
            ui_utils::scale_to_width(background, kTabWidth * box.size.width);
            addChild(background, 2);
            tabBackgrounds.push_back(background);
            auto* button = ui_utils::create_titled_button(
                "button_oyun1.png", Localization::localize(catalogue.titles[i]), 24);
            if (!button) continue;
            // The tag carries the tab's index to tabPressed.
            button->setTag(static_cast<int>(i));
            ui_utils::scale_to_width(button, 0.9f * background->getContentSize().width);
            ui_utils::place(button, ui_utils::kAnchorCenter, 0.5f, 0.5f,
                            background->getContentSize());
            button->addClickEventListener(
                [this](engine::Button* pressed) { tabPressed(pressed->getTag()); });
            background->addChild(button);
        }
    }
    // All tabs are placed again, not just the new one, so that the former current tab goes back to
    // its passive look and height.
    for (std::size_t i = 0; i < tabBackgrounds.size(); ++i) placeTab(i);
    loadScroll();
}

void MarketScene::placeTab(std::size_t index) {
    engine::Sprite* background = tabBackgrounds[index];
    const bool current = index == currentTab;
    background->setSpriteFrame(current ? kActiveTab : kPassiveTab);
    const engine::Rect box = panelBox();
    // Spreads the tabs evenly about the panel's middle. With three tabs the offsets are -0.14285,
    // 0 and 0.14285; with two they are -0.071425 and 0.071425.
    const float offset =
        (static_cast<float>(index) - static_cast<float>(tabBackgrounds.size() - 1) / 2) *
        kTabSpacing;
    background->setAnchorPoint(ui_utils::kAnchorMiddleBottom);
    background->setPosition(point_in(box, 0.5f + offset, current ? kCurrentTabHeight : kTabHeight));
}

void MarketScene::tabPressed(int tag) {
    // A negative tag is refused before the cast below, which would turn it into a huge index.
    if (popupOpen || leaving || tag < 0) return;
    screen_kit::play_click();
    currentTab = static_cast<unsigned int>(tag);
    drawTabs();
}

engine::ScrollView* MarketScene::currentPage() const {
    // Looked up by name on each call instead of being stored, so no pointer goes stale when
    // confirmPurchase removes a page. The cast gives null for a missing child as well.
    return dynamic_cast<engine::ScrollView*>(getChildByName(page_name(currentTab)));
}

void MarketScene::loadScroll() {
    for (std::size_t i = 0; i < catalogue.titles.size(); ++i) {
        if (engine::Node* page = getChildByName(page_name(static_cast<unsigned int>(i)))) {
            page->setVisible(false);
        }
    }
    // A title without a group of items leaves the panel empty.
    if (currentTab >= catalogue.groups.size()) return;
    // A page built earlier comes back as it was, with the prices and owned marks of that time.
    // Whatever changes what a card shows must drop the page first, as confirmPurchase does.
    if (engine::ScrollView* page = currentPage()) {
        page->setVisible(true);
        return;
    }
    // The page covers the dark band of the panel as it is displayed, inside
    // the frame; without the panel's art, as wide as the screen.
    engine::Rect bandBox = band ? screen_frame::box_on_screen(band) : panelBox();
    if (bandBox.size.width <= 0) {
        bandBox.origin.x = 0;
        bandBox.size.width = getContentSize().width;
    }
    // A band 1000 wide gives a border of 30, so the view is 940 wide and starts 30 in from the
    // band's left edge.
    const float border = kFrameBorder * bandBox.size.width;
    engine::ScrollView* page =
        card_row::create_view(engine::Size(bandBox.size.width - 2 * border, bandBox.size.height));
    if (!page) return;
    page->setName(page_name(currentTab));
    page->setPosition(bandBox.origin.x + border, bandBox.origin.y);

    // Read when the page is built, so the cards show what the player owns at that moment.
    const model::user_assets owned;
    std::vector<engine::Node*> cards;
    for (const model::market_object& item : catalogue.groups[currentTab]) {
        MarketBar* card = MarketBar::create(item, is_available(catalogue.available, item),
                                            owned.object_purchased(item.type, item.asset_id));
        if (!card) continue;
        card->onSelect = [this](model::market_object chosen) { requestPurchase(chosen); };
        cards.push_back(card);
    }
    card_row::fill(page, cards, kCardHeight, false);
    addChild(page, kPageDepth);
}

bool MarketScene::openPopup(TarnBaseLayer* popup) {
    // A popup that could not be made leaves popupOpen unset. The caller must then call
    // popupClosed, because the page may already be hidden.
    if (!popup) return false;
    popupOpen = true;
    popup->setName(kPopupName);
    addChild(popup, kPopupDepth);
    // The popup arrives with its children already built, so the layer's camera mask is applied to
    // them too.
    popup->setCameraMask(getCameraMask(), true);
    return true;
}

void MarketScene::popupClosed() {
    popupOpen = false;
    // Brings back the page that was hidden for the popup, or builds it if it is gone.
    loadScroll();
}

void MarketScene::requestPurchase(const model::market_object& item) {
    if (popupOpen || leaving) return;
    screen_kit::play_click();
    if (engine::ScrollView* page = currentPage()) page->setVisible(false);
    const model::user_info account;
    // The price is raised to at least 0 before the cast; as an unsigned number, -1 would become
    // 4294967295. Credits equal to the price are enough: 500 buys an item at 500.
    if (account.credits < static_cast<std::uint32_t>(std::max(0, item.price))) {
        showNoMoney();
        return;
    }
    auto* popup = BuyItemPopup::create(item, static_cast<unsigned long>(std::max(0, item.price)));
    if (popup) {
        popup->onAnswer = [this](model::market_object chosen, int answer) {
            // Must come before confirmPurchase, which may open the no-money notice and set
            // popupOpen again. In the other order this call would clear the flag and show the page
            // while the notice is up.
            popupClosed();
            if (answer == BuyItemPopup::kAnswerBuy) confirmPurchase(chosen);
        };
    }
    if (!openPopup(popup)) popupClosed();
}

void MarketScene::showNoMoney() {
    TarnBaseLayer* notice = EconomyLinks::installed().noMoneyPopup.make([this](int answer) {
        popupClosed();
        if (answer == 0) {
            // popupClosed has just shown the page of the old tab; drawTabs hides it again and
            // shows the first tab's page.
            currentTab = 0;
            drawTabs();
        }
    });
    if (!openPopup(notice)) popupClosed();
}

// The item is checked again against what the documents say now: one already
// owned is not paid for twice, and credits spent since the price was pressed
// are not taken below what the item costs.
void MarketScene::confirmPurchase(const model::market_object& item) {
    model::user_assets owned;
    const bool alreadyOwned = owned.object_purchased(item.type, item.asset_id);
    model::user_info account;
    const auto price = static_cast<std::uint32_t>(std::max(0, item.price));
    if (!alreadyOwned) {
        if (account.credits < price) {
            // The answer to the popup has already made the page visible again through popupClosed,
            // so it is hidden once more for the notice.
            if (engine::ScrollView* page = currentPage()) page->setVisible(false);
            showNoMoney();
            return;
        }
        // The item and its price are saved together: a game stopped at any
        // moment has either both or neither.
        {
            // The batch lasts until the closing brace, so both changes have to stay inside this
            // block.
            const storage::document_batch purchase;
            owned.purchase_object(item.type, item.asset_id);
            // The price becomes a signed long before it is negated; negating the unsigned value
            // 200 would give 4294967096.
            account.update_credits(-static_cast<long>(price));
        }
        tpm::logSink("chip", static_cast<int>(price), std::to_string(item.type),
                     std::to_string(item.asset_id));
        tpm::logItemPurchase(item.type + item.asset_id);
    }
    if (chipBar) chipBar->updateCredits(account.credits);
    // Reached after a purchase and also for an item already owned. Without its page, loadScroll
    // builds a new one whose cards read ownership afresh; the old page gives up its name first so
    // that no lookup finds it.
    if (engine::ScrollView* page = currentPage()) {
        page->setName("tempname");
        page->removeFromParent();
    }
    drawTabs();
}

void MarketScene::goBack() {
    if (leaving) return;
    // Set before the scene change so that a second press does not ask for another. If the change
    // is refused, the flag is taken back and the market stays usable.
    leaving = true;
    if (!navigation::SceneFactory::getInstance().replaceScene(navigation::Destination::MENU)) {
        leaving = false;
    }
}
