#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "widgets/tarn_base_layer.h"

namespace engine {
class Button;
class Node;
class Scene;
}  // namespace engine

// The help screen: the success badges and ten terms of backgammon, one tab
// each. A page is built the first time its tab is shown and kept.
class HelpScene : public TarnBaseLayer {
  public:
    static constexpr const char* SHEET = "help.plist";
    static constexpr const char* kTitleName = "issue_title";

    static engine::Scene* createScene(std::size_t tab);
    static HelpScene* create(std::size_t tab);
    using TarnBaseLayer::init;
    bool init(std::size_t tab);

    // Shows the page of currentTab, building it on first use.
    void loadTab();

    // The node name of a tab's page.
    static std::string pageName(std::size_t tab);

    std::size_t getCurrentTab() const { return currentTab; }
    const std::vector<engine::Button*>& getTabButtons() const { return tabButtons; }

  protected:
    HelpScene() = default;
    ~HelpScene() override;

  private:
    void drawTabBar();
    void drawTitle();
    void drawCreditLine();
    engine::Node* createPage(std::size_t tab);
    void drawDefinition(engine::Node* page, std::size_t tab);
    void drawBadgeTable(engine::Node* page);

    std::vector<std::string> titles;
    std::vector<engine::Button*> tabButtons;
    std::size_t currentTab = 0;
};
