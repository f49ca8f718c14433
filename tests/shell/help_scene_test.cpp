/*
 * Opens the help scene at a chosen tab, switches tabs by tapping, and checks which pages exist,
 * which one is visible and how the player gets back to the menu. Pages are looked up by name among
 * the scene's children. A page is built when its tab is first shown and is then hidden rather than
 * removed, so presence and visibility are checked separately.
 */
#include "shell/help_scene.h"

#include <gtest/gtest.h>

#include "platform/engine/director.h"
#include "platform/engine/label.h"
#include "platform/engine/scene.h"
#include "platform/engine/ui/button.h"
#include "services/localization.h"
#include "shell/help_tabs.h"
#include "shell/shell_fixture.h"
#include "shell/startup_layout.h"

namespace {

// Adds help-specific lookups to the shell fixture, which supplies the running scene and the
// touches.
class HelpSceneTest : public shell_test::ShellTest {
  protected:
    // The help layer is a direct child of the running scene, so it is searched for by type; null
    // means it was not found, and callers assert on that.
    HelpScene* open(std::size_t tab) {
        show(HelpScene::createScene(tab));
        for (engine::Node* child : running()->getChildren()) {
            if (auto* help = dynamic_cast<HelpScene*>(child)) return help;
        }
        return nullptr;
    }
    // Counts hidden pages too. Each tab adds at most one, so a page rebuilt under the same name
    // would not raise the count.
    std::size_t pagesBuilt(const HelpScene* help) const {
        std::size_t count = 0;
        for (std::size_t i = 0; i < help_tabs::kTabCount; ++i) {
            count += help->getChildByName(HelpScene::pageName(i)) ? 1 : 0;
        }
        return count;
    }
};

TEST_F(HelpSceneTest, EveryTabShowsItsOwnPageAndTitle) {
    HelpScene* help = open(0);
    ASSERT_NE(help, nullptr);
    ASSERT_EQ(help->getTabButtons().size(), help_tabs::kTabCount);
    for (std::size_t tab = 0; tab < help_tabs::kTabCount; ++tab) {
        engine::Button* button = help->getTabButtons()[tab];
        EXPECT_TRUE(onScreen(button)) << tab;
        // Tab 0 is already open, and its button is disabled while it is shown.
        if (tab != 0) tap(button);
        EXPECT_EQ(help->getCurrentTab(), tab);
        // A missing title stays null through the cast, so the assertion below still catches it.
        auto* title = static_cast<engine::Label*>(help->getChildByName(HelpScene::kTitleName));
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->getString(), Localization::localize(help_tabs::TABS[tab].title));
        for (std::size_t other = 0; other < help_tabs::kTabCount; ++other) {
            engine::Node* page = help->getChildByName(HelpScene::pageName(other));
            if (other == tab) {
                ASSERT_NE(page, nullptr);
                EXPECT_TRUE(page->isVisible());
                EXPECT_TRUE(onScreen(page));
            } else if (page) {
                // Tabs not visited yet have no page at all, which is why a null page is accepted
                // here.
                EXPECT_FALSE(page->isVisible());
            }
            // Only the shown tab's button is disabled.
            EXPECT_EQ(help->getTabButtons()[other]->isEnabled(), other != tab);
        }
    }
    EXPECT_EQ(pagesBuilt(help), help_tabs::kTabCount);
}

TEST_F(HelpSceneTest, PagesStayOnWideAndSquareScreens) {
    for (const engine::Size frame : {engine::Size(2340, 1080), engine::Size(1024, 768)}) {
        // The frame size is set first, then the layout is applied, and only then is the scene
        // built, so that its pages are laid out for the new shape.
        engine::Director::getInstance().setFrameSize(frame.width, frame.height);
        shell::apply_startup_layout();
        for (const std::size_t tab : {help_tabs::kBadgeTab, std::size_t{3}}) {
            HelpScene* help = open(tab);
            ASSERT_NE(help, nullptr);
            engine::Node* page = help->getChildByName(HelpScene::pageName(tab));
            ASSERT_NE(page, nullptr);
            EXPECT_TRUE(onScreen(page)) << frame.width << "x" << frame.height << " tab " << tab;
            for (engine::Node* part : page->getChildren()) EXPECT_TRUE(onScreen(part));
        }
    }
}

TEST_F(HelpSceneTest, SwitchingBackAndForthBuildsEachPageOnce) {
    HelpScene* help = open(3);
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->getCurrentTab(), 3u);
    engine::Node* doubling = help->getChildByName(HelpScene::pageName(3));
    for (int i = 0; i < 3; ++i) {
        tap(help->getTabButtons()[5]);
        tap(help->getTabButtons()[3]);
    }
    // Six taps between tabs 3 and 5 leave two pages. The pointer comparison that follows adds what
    // the count cannot show: page 3 is still the same node.
    EXPECT_EQ(pagesBuilt(help), 2u);
    EXPECT_EQ(help->getChildByName(HelpScene::pageName(3)), doubling);
    // The shown tab's button does not react.
    tap(help->getTabButtons()[3]);
    EXPECT_EQ(help->getCurrentTab(), 3u);
}

TEST_F(HelpSceneTest, BackKeyAndBackButtonLeadToTheMenu) {
    open(0);
    pressBack();
    EXPECT_NE(find("menuScene"), nullptr);
    // The back key has already left the help scene, so the button needs a newly opened one.
    HelpScene* help = open(0);
    ASSERT_NE(help, nullptr);
    // The back arrow is the only button outside the tab bar.
    engine::Button* back = nullptr;
    for (engine::Node* child : help->getChildren()) {
        if (auto* button = dynamic_cast<engine::Button*>(child)) back = button;
    }
    ASSERT_NE(back, nullptr);
    tap(back);
    EXPECT_NE(find("menuScene"), nullptr);
}

}  // namespace
