#pragma once

#include <vector>

#include "model/market_object.h"
#include "model/market_objects.h"
#include "model/user_info.h"
#include "widgets/tarn_base_layer.h"

namespace engine {
class Button;
class Scene;
class ScrollView;
class Sprite;
}  // namespace engine

namespace info_bar {
class ChipBar;
}  // namespace info_bar

// Where the player spends credits on dice sets, checker sets and boards: one
// tab per catalogue title, each a scrolling row of cards that show whether an
// item is locked by level, its price, or that it is owned. A price opens the
// confirmation, or the notice that the credits do not suffice.
class MarketScene : public TarnBaseLayer {
  public:
    static constexpr int kBackTag = 15;
    static constexpr const char* kPopupName = "marketPopup";

    // The market opened at the tab; a tab the catalogue does not have opens
    // the first one.
    static engine::Scene* createScene(unsigned int tab);
    static MarketScene* create(unsigned int tab);
    using TarnBaseLayer::init;
    bool init(unsigned int tab);

    // Builds the tab bar once, marks the current tab and shows its page.
    void drawTabs();
    // Shows the page of the current tab, building it on first use.
    void loadScroll();

    unsigned int getCurrentTab() const { return currentTab; }
    // The page of the current tab; null before it is built.
    engine::ScrollView* currentPage() const;

    // A rewarded video pays this much; the chip bar's "+" plays one.
    static constexpr long kVideoCredits = 1000;

    void onEnter() override;
    void onExit() override;

  protected:
    MarketScene() = default;
    ~MarketScene() override;

  private:
    void drawBackground();
    void drawPanel();
    void drawBars();
    void watchForCredits();
    void placeTab(std::size_t index);
    void tabPressed(int tag);
    void requestPurchase(const model::market_object& item);
    void confirmPurchase(const model::market_object& item);
    void showNoMoney();
    bool openPopup(TarnBaseLayer* popup);
    void popupClosed();
    void goBack();
    // The panel's box in the layer.
    engine::Rect panelBox() const;

    model::market_objects catalogue;
    model::user_info profile;
    unsigned int currentTab = 0;
    std::vector<engine::Sprite*> tabBackgrounds;
    engine::Sprite* panel = nullptr;
    engine::Sprite* band = nullptr;
    info_bar::ChipBar* chipBar = nullptr;
    bool popupOpen = false;
    bool leaving = false;
};
